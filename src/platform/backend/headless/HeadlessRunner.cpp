/*
 * Drives the engine without a window by setting input, ticking and letting the caller read the
 * results. The tap, key and load helpers all end in Step, so their effect can be checked as soon
 * as they return. Much of the state is global (log, random numbers, screen, preferences, input),
 * so constructing a runner resets or replaces parts of it for the whole process.
 */
#include "platform/backend/headless/HeadlessRunner.h"

#include <cassert>

#include "platform/EngineSubsystems.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/DrawSubsystem.h"
#include "platform/services/Application.h"
#include "platform/services/PlatformServices.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Widget.h"

namespace pl {

HeadlessRunner::HeadlessRunner(uint64_t seed) {
    Log::Clear();
    Random::Seed(seed);
    Screen::SetSize(1920, 1080);
    ui::EventSystem::Reset();
    Application::Reset();
    PlatformServices::ResetAll();  // each run starts as a fresh launch of the game
    auto prefs = std::make_unique<MemoryPrefs>();
    // The raw pointer is taken now because the next line gives the ownership away.
    prefs_ = prefs.get();
    PlayerPrefs::Install(std::move(prefs));
    engine_ = std::make_unique<Engine>();
    draw_ = &RegisterEngineSubsystems(*engine_);
}

const DrawList& HeadlessRunner::drawList() const { return draw_->drawList(); }

void HeadlessRunner::SetDrawListEnabled(bool on) { draw_->SetEnabled(on); }

HeadlessRunner::~HeadlessRunner() { engine_.reset(); }

Scene& HeadlessRunner::scene() {
    assert(engine_->activeScene() && "no scene is loaded");
    return *engine_->activeScene();
}

void HeadlessRunner::Load(std::string_view name) {
    engine_->LoadScene(name);
    Step();
}

void HeadlessRunner::Load(int buildIndex) {
    engine_->LoadScene(buildIndex);
    Step();
}

void HeadlessRunner::Step(float dt) {
    for (auto& [key, frames] : releaseKeys_)
        if (--frames == 0) Input::SetKey(key, false);
    std::erase_if(releaseKeys_, [](auto& p) { return p.second <= 0; });
    engine_->Tick(dt);
    // Comes after the tick: taps and keys are set before Step, and a new input frame must not
    // begin between them and the tick that reads them.
    Input::BeginFrame();
}

void HeadlessRunner::StepFrames(int n) {
    for (int i = 0; i < n; ++i) Step();
}

void HeadlessRunner::StepSeconds(float seconds) {
    // Rounds to the nearest frame: at 30 frames a second, 0.04 s is 1 frame and 0.06 s is 2.
    int frames = static_cast<int>(seconds / frameTime + 0.5f);
    StepFrames(frames);
}

bool HeadlessRunner::StepUntil(const std::function<bool()>& pred, float maxSeconds) {
    for (float t = 0; t < maxSeconds; t += frameTime) {
        Step();
        if (pred()) return true;
    }
    // Reached when the time is up, or at once without a step if maxSeconds is zero or less. The
    // condition is asked again here, so it should bear being called twice for one frame.
    return pred();
}

void HeadlessRunner::TapScreen(Vec2 pixels) {
    // Press and release are both set before the single tick, so the whole tap falls into one
    // frame.
    Input::SetPointer(pixels, true);
    Input::SetPointer(pixels, false);
    Step();
}

void HeadlessRunner::TapWorld(Vec2 world) { TapSeen(Camera::CurrentWorldView().Show(world)); }
void HeadlessRunner::TapSeen(Vec2 point) { TapScreen(Camera::WorldToScreen(point)); }

bool HeadlessRunner::TapObject(std::string_view name) {
    GameObject* o = Find(name);
    if (!o) return false;
    auto* w = o->GetComponent<Widget>();
    // The object may be a plain parent, so a widget below it will do.
    if (!w) w = o->GetComponentInChildren<Widget>();
    if (!w) return false;
    TapSeen(w->SeenCenter());
    return true;
}

void HeadlessRunner::PressKey(Key key) {
    Input::SetKey(key, true);
    releaseKeys_.emplace_back(key, 1);
    Step();
}

void HeadlessRunner::SetScreenSize(int w, int h) { Screen::SetSize(w, h); }

GameObject* HeadlessRunner::Find(std::string_view name, bool includeInactive) {
    Scene* s = engine_->activeScene();
    return s ? s->FindObject(name, includeInactive) : nullptr;
}

}  // namespace pl
