/*
 * Drives one scene through a fixed order of steps, all from Tick: input, clock, scene loads,
 * Start, Update, timed sequences, subsystem hooks, drawing, end of frame. Scene loads are only
 * queued when requested and carried out by FinishLoads on a later frame, so no scene is replaced
 * while its own components are being stepped. Timed sequences are stacks of coroutines that Drive
 * resumes and ResumeSequences polls twice per frame. Component code can add, stop or disable
 * things during most steps, which is why the loops here work on snapshots, indexes and dead flags.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace pl {
namespace {
Engine* current = nullptr;
}

struct Engine::Sequence {
    Ref<Component> owner;
    // Compared by address and never dereferenced, so a component's destructor can still find its
    // sequences with it.
    const Component* ownerRaw = nullptr;
    std::vector<Task::Handle> stack;  // innermost nested sequence last
    bool dead = false;
    bool running = false;
    ~Sequence() {
        // Innermost first, so a nested sequence goes before the caller whose locals it may refer
        // to.
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) it->destroy();
    }
};

Engine::Engine() {
    assert(!current && "one engine at a time");
    current = this;
    Time::Reset();
    Input::Reset();
}

Engine::~Engine() {
    // The scene goes first, while `current` is still set and the subsystems still exist, because
    // component destructors call back into StopSequences. Clearing `current` comes last for the
    // same reason.
    if (scene_) scene_->DestroyAll();
    scene_.reset();
    sequences_.clear();
    for (auto& sub : subsystems_) sub->EngineStopping();
    subsystems_.clear();
    current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no engine is running");
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

EngineSubsystem& Engine::Register(std::unique_ptr<EngineSubsystem> subsystem) {
    subsystems_.push_back(std::move(subsystem));
    // The reference stays good as more subsystems are registered, since the vector moves the
    // owning pointers and not the objects.
    return *subsystems_.back();
}

void Engine::AddScene(std::string name, SceneBuilder build) { buildList_.push_back({std::move(name), std::move(build)}); }

int Engine::SceneIndex(std::string_view name) const {
    // With duplicate names the earliest entry wins.
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& Engine::SceneName(int buildIndex) const {
    static const std::string none;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) return none;
    return buildList_[static_cast<size_t>(buildIndex)].name;
}

std::shared_ptr<LoadOperation> Engine::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<LoadOperation>();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
        return op;  // never done, as a failed load never finishes
    }
    // A request made during a frame (a button's click comes before the clock) belongs to
    // that frame and finishes on the next one, so its loading screen is drawn at least once.
    pendingLoads_.push_back({buildIndex, op, Time::frameCount()});
    return op;
}

std::shared_ptr<LoadOperation> Engine::LoadSceneAsync(std::string_view name) {
    int idx = SceneIndex(name);
    if (idx < 0) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build list");
        return std::make_shared<LoadOperation>();
    }
    return LoadSceneAsync(idx);
}

void Engine::LoadScene(int buildIndex) { LoadSceneAsync(buildIndex); }
void Engine::LoadScene(std::string_view name) { LoadSceneAsync(name); }

// Tears down the old scene while it is still the active one, then builds the new one. The index
// must already be checked, as LoadSceneAsync does, because it is used here without a range test.
void Engine::BuildScene(int buildIndex) {
    if (scene_) {
        scene_->DestroyAll();
        sequences_.clear();
        for (auto& sub : subsystems_) sub->SceneUnloading();
    }
    // scene_ is set before the builder runs, so activeScene() already gives the new scene during
    // the build.
    scene_ = std::make_unique<Scene>(buildList_[static_cast<size_t>(buildIndex)].name, buildIndex);
    scene_->BeginBuild();
    buildList_[static_cast<size_t>(buildIndex)].build(*scene_);
    scene_->EndBuild();
}

// A request made in frame 5 is not due in frame 5 (5 < 5 is false) and is carried out in frame 6.
// When several are due, all of them get progress 1, but only the newest is built and gets isDone.
void Engine::FinishLoads() {
    if (pendingLoads_.empty()) return;
    // The newest request wins; loads requested this frame finish on the next one.
    auto due = std::find_if(pendingLoads_.rbegin(), pendingLoads_.rend(),
                            [&](const PendingLoad& p) { return p.requestedFrame < Time::frameCount(); });
    if (due == pendingLoads_.rend()) return;
    // Copied, because `due` points into the list that is replaced below.
    PendingLoad load = *due;
    std::vector<PendingLoad> later;
    for (auto& p : pendingLoads_)
        if (p.requestedFrame >= Time::frameCount()) later.push_back(p);
    for (auto& p : pendingLoads_)
        if (p.requestedFrame < Time::frameCount()) p.op->progress = 1;
    // Done before the build, so a load requested by the scene builder joins the new list and is
    // not lost.
    pendingLoads_ = std::move(later);
    BuildScene(load.buildIndex);
    load.op->isDone = true;
}

void Engine::StartNewComponents() {
    if (!scene_) return;
    // Nothing was added, enabled or activated since the last look: nothing new to start.
    if (startableSeen_ == Component::startableVersion_) return;
    // Noted before any Start runs: a Start that adds or enables a component raises the version
    // again, and the next frame takes another look.
    startableSeen_ = Component::startableVersion_;
    scene_->CollectObjects(frameObjects_, false);
    for (auto* o : frameObjects_) {
        Ref<GameObject> ref(o);
        // The size is read again on each pass, so a component that Start adds to this same object
        // is started in the same loop. The ref ends the loop if the object goes away.
        for (size_t i = 0; ref && i < o->components().size(); ++i) {
            Component* c = o->components()[i].get();
            if (c->started_ || !c->enabled_ || !c->awoken_ || !o->activeInHierarchy()) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

void Engine::UpdateComponents() {
    if (!scene_) return;
    auto& list = frameComponents_;
    // Two passes: the started components are listed first, then updated. A component added by some
    // Update is therefore not stepped this frame, and one destroyed or disabled by an earlier
    // Update is caught by the check just before its own call.
    list.clear();
    scene_->CollectObjects(frameObjects_, false);
    for (auto* o : frameObjects_)
        for (auto& c : o->components())
            if (c->started_) list.emplace_back(c.get());
    for (auto& ref : list) {
        Component* c = ref.get();
        if (c && c->isActiveAndEnabled()) c->Update();
    }
    list.clear();
}

void Engine::StartSequence(Component* owner, Task task) {
    auto s = std::make_unique<Sequence>();
    s->owner = owner;
    s->ownerRaw = owner;
    s->stack.push_back(task.Release());
    // The first step may start more sequences and grow the vector, so the sequence is reached
    // through its own address. It is listed before it runs so that StopSequences can find it even
    // during that first step.
    Sequence* raw = s.get();
    sequences_.push_back(std::move(s));
    Drive(*raw);
}

void Engine::StopSequences(const Component* owner) {
    for (auto& s : sequences_)
        if (s->ownerRaw == owner) s->dead = true;
    // A coroutine must not be destroyed while it is executing, and the caller may be one. While
    // any sequence runs, the stopped ones are only marked and are removed by a later sweep.
    if (std::none_of(sequences_.begin(), sequences_.end(), [](auto& s) { return s->running; }))
        std::erase_if(sequences_, [](auto& s) { return s->dead; });
}

int Engine::runningSequences() const {
    return static_cast<int>(std::count_if(sequences_.begin(), sequences_.end(), [](auto& s) { return !s->dead; }));
}

// Resumes the innermost part of a sequence until it waits again or ends.
void Engine::Drive(Sequence& s) {
    // Waiting on a nested sequence costs no frame. If A waits on B, B is pushed and runs at once;
    // if B ends without waiting, it is popped and A resumes in this same call. If B does wait, the
    // stack stays [A, B] and only B's wait is polled.
    while (!s.dead && !s.stack.empty()) {
        Task::Handle h = s.stack.back();
        h.promise().wait = {};
        s.running = true;
        h.resume();
        s.running = false;
        // The step may have stopped its own sequence; its frames are then left for ~Sequence to
        // destroy.
        if (s.dead) return;
        if (h.done()) {
            h.destroy();
            s.stack.pop_back();
            if (s.stack.empty()) { s.dead = true; return; }
            s.stack.back().promise().child = {};
            continue;  // the parent goes on at once
        }
        auto& p = h.promise();
        if (p.wait.kind == WaitState::Kind::Child) {
            s.stack.push_back(p.child);
            // The stack owns the nested handle from here on, so the promise gives up its copy.
            p.child = {};
            continue;  // the nested sequence starts at once
        }
        return;
    }
}

void Engine::ResumeSequences(bool endOfFrame) {
    size_t n = sequences_.size();  // sequences started now wait for the next round
    for (size_t i = 0; i < n && i < sequences_.size(); ++i) {
        Sequence* s = sequences_[i].get();
        if (s->dead || s->stack.empty()) continue;
        Component* owner = s->owner.get();
        // Deactivating the owner ends a sequence for good; it does not pause it.
        if (!owner || !owner->gameObject()->activeInHierarchy()) { s->dead = true; continue; }
        const WaitState& w = s->stack.back().promise().wait;
        bool ready = false;
        switch (w.kind) {
            case WaitState::Kind::EndOfFrame: ready = endOfFrame; break;
            // The frame test keeps a wait from ending in the frame it records, so even a wait of
            // zero seconds lasts until a later frame.
            case WaitState::Kind::NextFrame: ready = !endOfFrame && Time::frameCount() > w.frame; break;
            case WaitState::Kind::Seconds: ready = !endOfFrame && Time::frameCount() > w.frame && Time::time() >= w.until; break;
            case WaitState::Kind::RealSeconds:
                ready = !endOfFrame && Time::frameCount() > w.frame && Time::unscaledTime() >= w.until;
                break;
            case WaitState::Kind::None: ready = !endOfFrame; break;
            // Drive replaces such a wait by pushing the child, so the top of the stack is not
            // expected to show it.
            case WaitState::Kind::Child: break;
        }
        if (ready) Drive(*s);
    }
    std::erase_if(sequences_, [](auto& s) { return s->dead; });
}

void Engine::Tick(float realDelta) {
    Time::BeginFrame();  // clicks below already belong to the new frame
    if (scene_)                                           // 1. clicks to the topmost widget
        for (auto& sub : subsystems_) sub->ProcessInput(*scene_);
    Time::Advance(realDelta);                             // 2. the clock
    FinishLoads();                                        // 3. scene loads
    StartNewComponents();                                 // 4. start steps
    UpdateComponents();                                   // 5. frame steps
    ResumeSequences(false);                               // 6. timed sequences
    // Tested again because FinishLoads may have just built the first scene.
    if (scene_) {
        for (auto& sub : subsystems_) sub->AfterSequences(*scene_);                //    trigger volumes
        for (auto& sub : subsystems_) sub->Animate(*scene_, Time::deltaTime());    // 7. animation controllers
        for (auto& sub : subsystems_) sub->Layout(*scene_);                        // 8. layout
        scene_->CollectObjects(frameObjects_, false);          // 9. interface drawing
        for (auto* o : frameObjects_)
            for (auto& c : o->components())
                if (c->started_ && c->enabled()) c->OnGUI();
        for (auto& sub : subsystems_) sub->Draw(*scene_);                          // 10. the draw list
    }
    for (auto& sub : subsystems_) sub->EndFrame(realDelta);                       //    the mixer
    ResumeSequences(true);                                // 11. end of frame
    if (scene_) scene_->FlushDestroyed();                 // 12. deferred destruction
}

}  // namespace pl
