#pragma once
// MP3 (MPEG audio layers I to III) decoding from memory, on libmpg123: the
// whole stream becomes interleaved signed 16-bit samples. Used for sound the
// app receives over the network (speech), which never touches the disk.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DecodedPcm {
    std::vector<int16_t> samples;  // interleaved
    int frequency = 0;
    int channels = 0;
};

class Mp3Decoder {
public:
    // False with the reason in `error` when the bytes hold no MPEG audio
    // frame, change format midway or break off with a decoding error.
    static bool Decode(std::string_view bytes, DecodedPcm& out, std::string& error);
};

}  // namespace engine
