#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineSubsystem.h"
#include "platform/core/Handle.h"
#include "platform/core/Task.h"

namespace pl {

class Component;
class GameObject;
class Scene;

// A background scene load: finishes on a later frame.
struct LoadOperation {
    bool isDone = false;
    float progress = 0;
};

// The engine layer's frame loop. A backend calls Tick() once per frame; nothing in here
// sleeps, opens a window or touches the operating system.
class Engine {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // The build list: scenes in build order (position 0 first).
    void AddScene(std::string name, SceneBuilder build);
    int SceneIndex(std::string_view name) const;  // -1 when not in the build list
    int sceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
    const std::string& SceneName(int buildIndex) const;

    // Load by name in the background: replaces the scene on a later frame.
    std::shared_ptr<LoadOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<LoadOperation> LoadSceneAsync(int buildIndex);
    // Load at once: the scene is replaced at the start of the next frame.
    void LoadScene(int buildIndex);
    void LoadScene(std::string_view name);
    Scene* activeScene() const { return scene_.get(); }

    // One frame of the given real length, in the order of the frame loop.
    void Tick(float realDelta);

    // Timed sequences (Component::StartCoroutine goes through here).
    void StartSequence(Component* owner, Task task);
    void StopSequences(const Component* owner);
    int runningSequences() const;

    // Adds a subsystem whose hooks the frame loop calls from now on; the engine keeps it
    // until it goes away itself.
    EngineSubsystem& Register(std::unique_ptr<EngineSubsystem> subsystem);

    bool quitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }

private:
    struct Sequence;
    struct PendingLoad { int buildIndex; std::shared_ptr<LoadOperation> op; long requestedFrame; };
    void FinishLoads();
    void StartNewComponents();
    void UpdateComponents();
    void ResumeSequences(bool endOfFrame);
    void Drive(Sequence& s);
    void BuildScene(int buildIndex);

    struct Entry { std::string name; SceneBuilder build; };
    std::vector<Entry> buildList_;
    std::unique_ptr<Scene> scene_;
    std::vector<PendingLoad> pendingLoads_;
    std::vector<std::unique_ptr<Sequence>> sequences_;
    std::vector<std::unique_ptr<EngineSubsystem>> subsystems_;
    bool quit_ = false;
    // Lists the frame steps fill and empty again each frame, kept so that a steady frame
    // asks the heap for nothing.
    std::vector<GameObject*> frameObjects_;
    std::vector<Ref<Component>> frameComponents_;
    uint64_t startableSeen_ = 0;  // Component::startableVersion_ when start steps last looked
};

}  // namespace pl
