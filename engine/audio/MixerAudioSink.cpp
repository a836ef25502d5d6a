/*
 * Plays the voices numbered by Audio on SDL_mixer channels. Start gets the decoded chunk from a
 * cache, lets the mixer pick a free channel and records the pairing in both directions; the other
 * calls find the channel through ChannelOf and do nothing when the voice has lost it. Pauses by
 * the owner and the global pause are kept apart, so that lifting one does not undo the other. The
 * chunks belong to the sink and are freed when it closes, or earlier for clips held in memory.
 */
#include "engine/audio/MixerAudioSink.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;

void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}

// Writes a 44-byte header and the samples, low byte first. The RIFF size leaves out its own 8
// bytes, hence 36 + dataBytes. One second of mono at 22050 Hz has 44100 data bytes and a byte rate
// of 22050 * 1 * 2 = 44100.
std::string PcmAsWav(const std::vector<int16_t>& pcm, int frequency, int channels) {
    uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * sizeof(int16_t));
    std::string s = "RIFF";
    Put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);
    Put16(s, static_cast<uint16_t>(channels));
    Put32(s, static_cast<uint32_t>(frequency));
    Put32(s, static_cast<uint32_t>(frequency * channels * 2));
    Put16(s, static_cast<uint16_t>(channels * 2));
    Put16(s, 16);
    s += "data";
    Put32(s, dataBytes);
    for (int16_t v : pcm) Put16(s, static_cast<uint16_t>(v));
    return s;
}

// Maps 0..1 to the mixer's whole steps up to 128, so 0.5 becomes 64.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerAudioSink> MixerAudioSink::Open(std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        else Log::Error("Audio: " + why);
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        fail(std::string("SDL audio could not start: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_OPUS);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        fail(std::string("the mixer could not open the device: ") + Mix_GetError());
        // Undoes the steps done so far in reverse order, so a failed open leaves no audio
        // subsystem running.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioSink> sink(new MixerAudioSink());
    Mix_AllocateChannels(kInitialChannels);
    // channelVoice_ must have an entry for each mixer channel; 0 means no voice has used it, as
    // voice numbers are not 0.
    sink->channelVoice_.assign(kInitialChannels, 0);
    return sink;
}

MixerAudioSink::~MixerAudioSink() {
    // Channels are halted first so that none still plays a chunk being freed, and the chunks go
    // before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioSink::ChunkFor(const AudioClip& clip) {
    auto it = chunks_.find(clip.file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (clip.pcm) {
        // Samples in memory: a WAV image of them, which the mixer converts
        // to the device's format. Every such clip is a new sound (a speech
        // download), so the ones no channel plays any more are freed first.
        FreeIdleMemoryChunks();
        std::string wav = PcmAsWav(*clip.pcm, clip.frequency, clip.channels);
        // The 1 makes the mixer close the reader. The chunk has its own converted samples, so wav
        // may go out of scope afterwards.
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    } else {
        chunk = Mix_LoadWAV(clip.file.c_str());
    }
    if (!chunk) Log::Error("Audio: cannot decode " + clip.file + ": " + Mix_GetError());
    // The null entry also keeps later plays from decoding again and repeating the error line.
    chunks_[clip.file] = chunk;  // a failure is remembered: it plays silent
    return chunk;
}

// Chunks from files and remembered failures count as in use and stay. A freed clip that is played
// again is converted anew from its samples.
void MixerAudioSink::FreeIdleMemoryChunks() {
    int channels = static_cast<int>(channelVoice_.size());
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        bool inUse = false;
        if (it->first.rfind(AudioClip::kMemoryPrefix, 0) == 0 && it->second)
            for (int ch = 0; ch < channels && !inUse; ++ch)
                inUse = Mix_Playing(ch) && Mix_GetChunk(ch) == it->second;  // paused channels count as playing
        else
            inUse = true;
        if (inUse) {
            ++it;
            continue;
        }
        Mix_FreeChunk(it->second);
        it = chunks_.erase(it);
    }
}

int MixerAudioSink::ChannelOf(int voice) const {
    auto it = voiceChannel_.find(voice);
    if (it == voiceChannel_.end()) return -1;
    int ch = it->second;
    // The pairing holds only if both tables agree. If voice 5 ended on channel 0 and voice 9 then
    // started there, channelVoice_[0] is 9 and voice 5 gets -1, so a late Stop for 5 cannot cut
    // off 9.
    if (ch < 0 || ch >= static_cast<int>(channelVoice_.size()) || channelVoice_[ch] != voice) return -1;
    return ch;
}

void MixerAudioSink::Start(int voice, const std::shared_ptr<AudioClip>& clip, bool loop, bool oneShot, float volume,
                           bool paused) {
    if (!clip) return;
    Mix_Chunk* chunk = ChunkFor(*clip);
    if (!chunk) return;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 && static_cast<int>(channelVoice_.size()) < kMaxChannels) {
        // Every channel busy: overlapping plays get more channels.
        int n = std::min(kMaxChannels, static_cast<int>(channelVoice_.size()) * 2);
        Mix_AllocateChannels(n);
        channelVoice_.resize(n, 0);
        ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (ch < 0) {
        Log::Warning("Audio: no free channel for " + clip->file);
        return;
    }
    if (ch >= static_cast<int>(channelVoice_.size())) channelVoice_.resize(ch + 1, 0);
    channelVoice_[ch] = voice;
    voiceChannel_[voice] = ch;
    // A channel keeps the volume of the voice before it, so it is set on every start.
    Mix_Volume(ch, MixVolume(volume));
    // A voice held here is not added to pausedVoices_, which lets ResumeAll start it.
    if (paused || globallyPaused_) Mix_Pause(ch);
    // Forget voices whose channel has been taken over since.
    for (auto it = voiceChannel_.begin(); it != voiceChannel_.end();) {
        if (ChannelOf(it->first) < 0) {
            pausedVoices_.erase(it->first);
            it = voiceChannel_.erase(it);
        } else {
            ++it;
        }
    }
}

void MixerAudioSink::Stop(int voice) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_HaltChannel(ch);
    voiceChannel_.erase(voice);
    pausedVoices_.erase(voice);
}

void MixerAudioSink::Pause(int voice) {
    // The mark is set even during the global pause, when the channel is already held, so that
    // ResumeAll leaves this voice paused.
    pausedVoices_.insert(voice);
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Pause(ch);
}

void MixerAudioSink::Resume(int voice) {
    pausedVoices_.erase(voice);
    int ch = ChannelOf(voice);
    // During the global pause only the mark is removed; ResumeAll then wakes the channel.
    if (ch >= 0 && !globallyPaused_) Mix_Resume(ch);
}

void MixerAudioSink::SetVolume(int voice, float volume) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

void MixerAudioSink::PauseAll() {
    globallyPaused_ = true;
    Mix_Pause(-1);
}

void MixerAudioSink::ResumeAll() {
    globallyPaused_ = false;
    // Goes voice by voice, because resuming all channels at once would also wake those paused by
    // their owner.
    for (auto& [voice, ch] : voiceChannel_)
        if (ChannelOf(voice) >= 0 && !pausedVoices_.count(voice)) Mix_Resume(ch);
}

}  // namespace engine
