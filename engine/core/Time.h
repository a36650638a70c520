#pragma once
// Time: the clocks every component reads. Process-wide, like the time scale it carries, which
// survives scene loads. The world advances it once at the start of every frame.
//
// Scaled clocks (deltaTime, time) stop while the time scale is 0; unscaled ones keep running.
// realtimeSinceStartup is the sum of unscaled frame times: with the fixed frame time of a
// headless run it is reproducible, in a window it follows the wall clock.

namespace engine {

class Time {
  public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double timeAsDouble();
    static double realtimeAsDouble();
    static float timeScale();
    // A negative or non-finite scale is a programming error and is refused (logged, ignored).
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static long long frameCount();

    // Called by the world: advances every clock by one frame of `unscaledDelta` seconds.
    static void AdvanceFrame(float unscaledDelta);
};

}  // namespace engine
