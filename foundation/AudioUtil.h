#pragma once
// Plays a packaged clip on the scene object "AudioPlayer", whatever the
// sound switch says.
#include <string>

class AudioUtil {
public:
    static void PlayFileResource(const std::string& file);
};
