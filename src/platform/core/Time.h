#pragma once

namespace pl {

// The frame clock. deltaTime is the scaled duration of the last frame: a time scale of 0
// stops every scaled clock (pause), while unscaledDeltaTime keeps running.
class Time {
public:
    static float deltaTime() { return delta_; }
    static float unscaledDeltaTime() { return unscaledDelta_; }
    static double time() { return time_; }                  // scaled game time since start
    static double unscaledTime() { return unscaledTime_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    static long frameCount() { return frame_; }
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Engine use: a new frame begins (input is delivered in it), then its clock advances
    // by the given real length.
    static void BeginFrame() { ++frame_; }
    static void Advance(float realDelta);
    static void Reset();

private:
    static inline float delta_ = 0, unscaledDelta_ = 0, timeScale_ = 1;
    static inline double time_ = 0, unscaledTime_ = 0;
    static inline long frame_ = 0;
    static inline int targetFrameRate_ = 30;
};

}  // namespace pl
