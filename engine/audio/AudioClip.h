#pragma once
// A sound: the file it plays from and what its header says (length, sample
// rate, channels). The samples are read by the sound output when the clip is
// first played, so loading a clip (a template naming it, a music list) costs a
// header read only.
//   auto clip = Resources::Load<AudioClip>("Sound/block_click");  // .wav or .ogg
#include <cstdint>
#include <memory>
#include <string_view>
#include <string>
#include <vector>

#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"

namespace engine {

struct AudioClip : Asset {
    enum class Format { Wav, OggVorbis, OggOpus, Pcm16 };
    // How the `file` of a clip held in memory starts.
    static constexpr const char* kMemoryPrefix = "memory:";

    std::string file;  // the file on disk; for a clip in memory a unique name
    Format format = Format::Wav;
    float length = 0;  // seconds
    int frequency = 0;  // samples per second
    int channels = 0;
    // Format::Pcm16 only: the decoded samples, interleaved.
    std::shared_ptr<const std::vector<int16_t>> pcm;

    // Reads the header of a .wav (PCM or float) or .ogg (Vorbis or Opus)
    // file. Null, with an error line naming the file and the fault, when the
    // file is missing, unreadable or not a sound this engine plays.
    static std::shared_ptr<AudioClip> LoadFile(const std::string& file);
    // An MP3 stream held in memory (a download), decoded at once. `name` is
    // what the sound record shows (its resource path). Null, with an error
    // line naming it and the fault, for bytes that are not MP3 audio.
    static std::shared_ptr<AudioClip> FromMp3Memory(std::string_view bytes, const std::string& name);
    // The clip's name: the last part of its resource path (or file name).
    std::string name() const;
};

template <>
struct ResourceLoader<AudioClip> {
    static std::vector<std::string> Extensions() { return {".wav", ".ogg"}; }
    static std::shared_ptr<AudioClip> Load(const std::string& file, const std::string& path);
};

}  // namespace engine
