/*
 * Reads just enough of a WAV or Ogg file to fill in a clip's format, channels, rate and length,
 * and builds clips from MP3 bytes by decoding them at once. LoadFile wraps the open stream in a
 * ByteSource, Parse picks a parser by the first four bytes, and the parser fills the clip or sets
 * an error text. The parsers log nothing; the two loaders write the error line and return null, so
 * a half-filled clip never gets out. The length must be right because a voice that does not loop
 * ends by it.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>

#include "engine/audio/Mp3Decoder.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Random access to the bytes of a sound file.
struct ByteSource {
    uint64_t size = 0;
    std::function<bool(uint64_t offset, unsigned char* dst, size_t n)> read;

    // Compares n with the room left instead of adding offset + n, which could wrap for a huge
    // offset taken from a broken file. With size 100, offset 90 and n 20 the room is 10, so the
    // read is refused.
    bool Read(uint64_t offset, unsigned char* dst, size_t n) const {
        if (offset > size || n > size - offset) return false;
        return read(offset, dst, n);
    }
};

// Builds the value byte by byte, so it is little-endian on any host and needs no alignment. The
// top byte is widened first because shifting an int of 128 or more by 24 would overflow.
uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint64_t U64(const unsigned char* p) { return U32(p) | (uint64_t(U32(p + 4)) << 32); }

// Walks the chunks from byte 12 until the data chunk. The format chunk must come first, since its
// byte rate turns the data size into seconds.
bool ParseWav(const ByteSource& src, AudioClip& clip, std::string& error) {
    unsigned char h[12];
    if (!src.Read(0, h, 12) || std::memcmp(h, "RIFF", 4) != 0 || std::memcmp(h + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    bool haveFmt = false;
    uint32_t byteRate = 0;
    uint64_t pos = 12;
    while (pos + 8 <= src.size) {
        unsigned char ch[8];
        if (!src.Read(pos, ch, 8)) break;
        uint64_t chunkSize = U32(ch + 4);
        uint64_t body = pos + 8;
        if (std::memcmp(ch, "fmt ", 4) == 0) {
            unsigned char f[16];
            if (chunkSize < 16 || !src.Read(body, f, 16)) {
                error = "format chunk too short";
                return false;
            }
            uint16_t tag = U16(f);
            // PCM, MS ADPCM, IEEE float, IMA ADPCM, extensible.
            if (tag != 1 && tag != 2 && tag != 3 && tag != 0x11 && tag != 0xFFFE) {
                error = Log::Cat("unsupported sample format ", tag);
                return false;
            }
            clip.channels = U16(f + 2);
            clip.frequency = static_cast<int>(U32(f + 4));
            // The length comes from the byte rate, not from the sample size, so the same division
            // serves compressed formats too. It is the divisor below, hence the zero check.
            byteRate = U32(f + 8);
            if (clip.channels <= 0 || clip.frequency <= 0 || byteRate == 0) {
                error = "format chunk has no channels, rate or byte rate";
                return false;
            }
            haveFmt = true;
        } else if (std::memcmp(ch, "data", 4) == 0) {
            if (!haveFmt) {
                error = "data chunk before the format chunk";
                return false;
            }
            // Streamed files leave the size open; count what is there.
            uint64_t avail = src.size - body;
            // At 176400 bytes per second, an open size of 0xFFFFFFFF with 88200 bytes left in the
            // file gives 0.5 s. The subtraction cannot wrap, as the loop condition keeps body
            // within the file.
            uint64_t bytes = std::min(chunkSize, avail);
            clip.length = static_cast<float>(double(bytes) / byteRate);
            clip.format = AudioClip::Format::Wav;
            return true;
        }
        // Chunks are padded to an even size and the pad byte is not counted: a chunk of 5 bytes
        // with its body at 44 is followed by one at 50.
        pos = body + chunkSize + (chunkSize & 1);
    }
    error = haveFmt ? "no data chunk" : "no format chunk";
    return false;
}

bool ParseOgg(const ByteSource& src, AudioClip& clip, std::string& error) {
    // Room for the fixed page header and the longest segment table, whose entry count is a single
    // byte.
    unsigned char page[27 + 255];
    if (!src.Read(0, page, 27) || std::memcmp(page, "OggS", 4) != 0) {
        error = "not an Ogg file";
        return false;
    }
    unsigned nseg = page[26];
    if (!src.Read(27, page + 27, nseg)) {
        error = "truncated first page";
        return false;
    }
    uint32_t serial = U32(page + 14);
    // The first packet starts right after the segment table, at byte 28 when the table has one
    // entry.
    uint64_t packet = 27 + nseg;
    unsigned char id[19];
    if (!src.Read(packet, id, 19)) {
        error = "truncated stream header";
        return false;
    }
    uint64_t preSkip = 0;
    double rate = 0;
    if (id[0] == 1 && std::memcmp(id + 1, "vorbis", 6) == 0) {
        clip.format = AudioClip::Format::OggVorbis;
        clip.channels = id[11];
        clip.frequency = static_cast<int>(U32(id + 12));
        rate = clip.frequency;
    } else if (std::memcmp(id, "OpusHead", 8) == 0) {
        clip.format = AudioClip::Format::OggOpus;
        clip.channels = id[9];
        preSkip = U16(id + 10);
        clip.frequency = 48000;  // Opus always decodes at 48 kHz
        rate = 48000;
    } else {
        error = "Ogg stream is neither Vorbis nor Opus";
        return false;
    }
    if (clip.channels <= 0 || rate <= 0) {
        error = "stream header has no channels or rate";
        return false;
    }
    // The last page of the stream carries the total sample count. A page is
    // at most 65307 bytes, so it starts in the file's tail.
    const uint64_t tailSize = std::min<uint64_t>(src.size, 65536 + 27);
    std::vector<unsigned char> tail(tailSize);
    uint64_t tailStart = src.size - tailSize;
    if (!src.Read(tailStart, tail.data(), tail.size())) {
        error = "cannot read the end of the file";
        return false;
    }
    // Scans backwards, so the first match is the last page. Starting 27 bytes before the end keeps
    // the header fields read at i + 6 and i + 14 inside the buffer. The serial check passes over
    // pages of other streams.
    for (size_t i = tail.size() >= 27 ? tail.size() - 27 + 1 : 0; i-- > 0;) {
        if (std::memcmp(&tail[i], "OggS", 4) != 0) continue;
        if (U32(&tail[i + 14]) != serial) continue;
        uint64_t granule = U64(&tail[i + 6]);
        if (granule == ~uint64_t(0)) continue;  // no packet ends on this page
        // Opus counts the samples dropped at the start in its position: 96312 with a pre-skip of
        // 312 leaves 96000, which is 2 s at 48 kHz. A position below the pre-skip gives 0 instead
        // of wrapping.
        double samples = granule > preSkip ? double(granule - preSkip) : 0.0;
        clip.length = static_cast<float>(samples / rate);
        return true;
    }
    error = "no final page with a sample position";
    return false;
}

// Goes by the content, so a file with the wrong extension still loads if it is one of the two
// kinds.
bool Parse(const ByteSource& src, AudioClip& clip, std::string& error) {
    unsigned char magic[4];
    if (!src.Read(0, magic, 4)) {
        error = "file too short";
        return false;
    }
    if (std::memcmp(magic, "RIFF", 4) == 0) return ParseWav(src, clip, error);
    if (std::memcmp(magic, "OggS", 4) == 0) return ParseOgg(src, clip, error);
    error = "not a WAV or Ogg file";
    return false;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("AudioClip: cannot open " + file);
        return nullptr;
    }
    in.seekg(0, std::ios::end);
    std::streamoff end = in.tellg();
    if (end < 0) {
        Log::Error("AudioClip: cannot read " + file);
        return nullptr;
    }
    ByteSource src;
    src.size = static_cast<uint64_t>(end);
    // Holds the stream by reference, so src must not outlive this call. The clear is needed
    // because a read that hit the end leaves flags that would make the next seek and read fail.
    src.read = [&in](uint64_t off, unsigned char* dst, size_t n) {
        in.clear();
        in.seekg(static_cast<std::streamoff>(off));
        in.read(reinterpret_cast<char*>(dst), static_cast<std::streamsize>(n));
        return static_cast<size_t>(in.gcount()) == n;
    };
    auto clip = std::make_shared<AudioClip>();
    clip->file = file;
    std::string error;
    if (!Parse(src, *clip, error)) {
        Log::Error("AudioClip: " + file + ": " + error);
        return nullptr;
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromMp3Memory(std::string_view bytes, const std::string& name) {
    static uint64_t serial = 0;
    DecodedPcm decoded;
    std::string error;
    if (!Mp3Decoder::Decode(bytes, decoded, error)) {
        Log::Error("AudioClip: " + name + " is not playable MP3 audio: " + error);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->format = Format::Pcm16;
    // The serial keeps two downloads with the same name apart. The mixer output caches decoded
    // sound by this string and would otherwise play the first one for both.
    clip->file = kMemoryPrefix + std::to_string(++serial) + ":" + name;
    clip->resourcePath = name;
    clip->frequency = decoded.frequency;
    clip->channels = decoded.channels;
    // The samples are interleaved, so 88200 of them in stereo at 44100 Hz last 1 s. This must come
    // before the vector is moved away on the next line.
    clip->length = static_cast<float>(double(decoded.samples.size()) / decoded.channels / decoded.frequency);
    clip->pcm = std::make_shared<const std::vector<int16_t>>(std::move(decoded.samples));
    return clip;
}

std::string AudioClip::name() const {
    const std::string& p = resourcePath.empty() ? file : resourcePath;
    size_t slash = p.find_last_of("/\\");
    std::string n = slash == std::string::npos ? p : p.substr(slash + 1);
    // Only a file name loses its extension; a dot in a resource path is part of the name. A
    // leading dot is kept, so ".wav" does not become empty.
    if (resourcePath.empty()) {
        size_t dot = n.rfind('.');
        if (dot != std::string::npos && dot > 0) n = n.substr(0, dot);
    }
    return n;
}

std::shared_ptr<AudioClip> ResourceLoader<AudioClip>::Load(const std::string& file, const std::string& path) {
    auto clip = AudioClip::LoadFile(file);
    if (clip) clip->resourcePath = path;
    return clip;
}

}  // namespace engine
