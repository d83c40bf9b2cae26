#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace pl {

class GameObject;
class Scene;
class DrawList;
class DrawSubsystem;
class MemoryPrefs;

// Runs the engine without a window: fixed frame steps, taps and keys as a player would give
// them, and read-back of widgets, the log, the sounds started and the draw list.
class HeadlessRunner {
public:
    explicit HeadlessRunner(uint64_t seed = 1);
    ~HeadlessRunner();

    Engine& engine() { return *engine_; }
    Scene& scene();
    float frameTime = 1.0f / 30;

    // Requests a load and steps one frame, after which the scene is there.
    void Load(std::string_view sceneName);
    void Load(int buildIndex);

    void Step() { Step(frameTime); }
    void Step(float dt);
    void StepFrames(int n);
    void StepSeconds(float seconds);
    // Steps until pred holds (checked after each frame) or the time runs out; returns pred.
    bool StepUntil(const std::function<bool()>& pred, float maxSeconds = 30);

    // A tap (press and release) in the next frame, which this call steps.
    void TapScreen(Vec2 pixels);
    // A tap where the player sees this point of the world: through the camera's world view,
    // which turns the board when the phone is held upright.
    void TapWorld(Vec2 world);
    // A tap at a point of the screen canvases (a widget's SeenCenter).
    void TapSeen(Vec2 point);
    // Taps the centre of the named active object's widget. False if there is none.
    bool TapObject(std::string_view name);
    void PressKey(Key key);  // pressed for one frame, released the next
    void SetScreenSize(int w, int h);

    GameObject* Find(std::string_view name, bool includeInactive = false);
    const std::vector<Log::Line>& log() const { return Log::Lines(); }
    const std::vector<AudioMixer::Event>& sounds() const { return AudioMixer::events(); }
    const DrawList& drawList() const;
    // Tools that never show a frame (the simulator's bot) switch the draw list off.
    void SetDrawListEnabled(bool on);
    MemoryPrefs& prefs() { return *prefs_; }

private:
    std::unique_ptr<Engine> engine_;
    DrawSubsystem* draw_ = nullptr;
    MemoryPrefs* prefs_ = nullptr;
    std::vector<std::pair<Key, int>> releaseKeys_;
};

}  // namespace pl
