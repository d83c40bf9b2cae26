/*
 * Feeds the due steps of a time-ordered script to the game in two halves around each frame.
 * BeforeFrame releases the last frame's keys and performs taps, key presses and size requests;
 * AfterFrame goes over the same steps, collects screenshots and quits, and moves next_ past them.
 * The calls must come in pairs with the same time: BeforeFrame leaves next_ alone, so calling it
 * twice would repeat its steps.
 */
#include "platform/backend/shared/ScriptPlayer.h"

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Widget.h"

namespace pl {
namespace {

// One locator serves all players. It is empty until SetCellLocator is called, and until then a
// tapcell step fails.
ScriptPlayer::CellLocator& Locator() {
    static ScriptPlayer::CellLocator locator;
    return locator;
}

std::optional<Vec2> CentreOf(std::string_view name) {
    Scene* scene = Engine::HasCurrent() ? Engine::Current().activeScene() : nullptr;
    GameObject* o = scene ? scene->FindObject(name) : nullptr;
    if (!o) return std::nullopt;
    // A widget on the object itself wins over one in its children; an object with neither is
    // tapped at its own position.
    Widget* w = o->GetComponent<Widget>();
    if (!w) w = o->GetComponentInChildren<Widget>();
    if (w) return w->SeenCenter();
    return Camera::Seen(o, o->position().xy());
}

}  // namespace

void ScriptPlayer::SetCellLocator(CellLocator locator) { Locator() = std::move(locator); }

void ScriptPlayer::Fail(const ScriptAction& a, const std::string& why) {
    ++failures_;
    Log::Error("Script line " + std::to_string(a.line) + ": " + why);
}

void ScriptPlayer::TapAt(Vec2 world) {
    const Vec2 screen = Camera::WorldToScreen(world);
    Input::SetPointer(screen, true);
    Input::SetPointer(screen, false);
}

void ScriptPlayer::BeforeFrame(double now) {
    for (Key k : heldKeys_) Input::SetKey(k, false);
    heldKeys_.clear();
    for (size_t i = next_; i < script_.actions.size() && script_.actions[i].at <= now; ++i) {
        const ScriptAction& a = script_.actions[i];
        switch (a.kind) {
            case ScriptAction::Kind::Tap:
                if (auto c = CentreOf(a.name)) TapAt(*c);
                else Fail(a, "no active object named " + a.name);
                break;
            case ScriptAction::Kind::TapCell: {
                std::optional<Vec2> c = Locator() ? Locator()(a.row, a.column) : std::nullopt;
                // A cell is a place on the board, which the world view may have turned.
                if (c) TapAt(Camera::CurrentWorldView().Show(*c));
                else Fail(a, "no board cell " + std::to_string(a.row) + " " + std::to_string(a.column));
                break;
            }
            case ScriptAction::Kind::TapWorld: TapAt(a.world); break;
            case ScriptAction::Kind::Key:
                Input::SetKey(a.key, true);
                heldKeys_.push_back(a.key);
                break;
            // When several size steps fall due in one frame, the last one wins.
            case ScriptAction::Kind::Resize: resize_ = {a.row, a.column}; break;
            case ScriptAction::Kind::Screenshot:
            case ScriptAction::Kind::Quit: break;  // after the frame
        }
    }
}

std::vector<std::string> ScriptPlayer::AfterFrame(double now) {
    std::vector<std::string> shots;
    for (; next_ < script_.actions.size() && script_.actions[next_].at <= now; ++next_) {
        const ScriptAction& a = script_.actions[next_];
        if (a.kind == ScriptAction::Kind::Screenshot) shots.push_back(a.name);
        // Screenshots listed before the quit in the same frame are still returned; those after it
        // are not.
        if (a.kind == ScriptAction::Kind::Quit) {
            quit_ = true;
            ++next_;
            break;
        }
    }
    return shots;
}

}  // namespace pl
