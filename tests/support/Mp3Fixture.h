#pragma once
// MP3 data for the tests: MPEG-1 layer III frames at 44.1 kHz, 128 kbit/s,
// mono, whose side information is all zero, so each decodes to 1152 samples
// of silence. Made here rather than committed as a file.
#include <string>

inline std::string SilentMp3(int frames) {
    std::string frame(417, '\0');  // 144 * 128000 / 44100, no padding
    frame[0] = static_cast<char>(0xFF);
    frame[1] = static_cast<char>(0xFB);  // MPEG-1, layer III, no CRC
    frame[2] = static_cast<char>(0x90);  // 128 kbit/s, 44.1 kHz
    frame[3] = static_cast<char>(0xC0);  // mono
    std::string out;
    for (int i = 0; i < frames; ++i) out += frame;
    return out;
}
