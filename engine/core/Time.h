#pragma once
// Frame time as the game reads it. Scaled values follow the time scale;
// unscaled and real ones do not.
namespace engine {

class Time {
public:
    static float deltaTime();          // scaled seconds of the current frame
    static float unscaledDeltaTime();  // seconds of the current frame
    static float timeScale();
    static void SetTimeScale(float s);
    static double time();               // scaled seconds since start
    static double unscaledTime();       // seconds since start, frame based
    static double realtimeSinceStartup();
    static long long frameCount();
};

}  // namespace engine
