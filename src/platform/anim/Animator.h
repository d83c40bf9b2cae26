#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/anim/Curve.h"
#include "platform/core/Component.h"

namespace pl {

// One animation: curves for the object's look, a length, and an optional end event that
// calls a named operation of the object's components when the clip has played through.
struct AnimClip {
    std::string name;
    float length = 0.25f;
    bool loop = false;
    Curve scale, alpha, rotation;  // an empty curve leaves that part of the look alone
    std::string endEvent;
    // A sideways shake in local units, and a flash: 0 shows the object as it is, 1 fully
    // tinted with flashColor. Both return to rest when another clip starts.
    Curve offsetX, flash;
    Color flashColor = Color::white();
};

// An animation controller driven by named parameters. A trigger plays its clip once and
// keeps the clip's last pose; a bool plays its looping clip while true. Triggers with no
// clip are remembered until reset, as a controller without that transition would do.
class Animator : public Component {
public:
    // Binds a clip to a parameter (trigger or bool).
    void AddTrigger(const std::string& parameter, AnimClip clip);
    void AddBool(const std::string& parameter, AnimClip clip);

    void SetTrigger(const std::string& parameter);
    void ResetTrigger(const std::string& parameter);
    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;
    bool IsTriggerSet(const std::string& parameter) const;

    const std::string& currentClip() const { return current_; }
    float clipTime() const { return clipTime_; }
    // Every trigger fired, in order (a record for tests and tools).
    const std::vector<std::string>& triggerLog() const { return triggerLog_; }

    // The look before any clip has played (a tile waiting to show up is hidden).
    float restScale = 1, restAlpha = 1, restRotation = 0;

    void Awake() override;
    void Advance(float dt);

private:
    void Play(const std::string& clipName);
    void ApplyPose(const AnimClip& clip, float t);
    std::map<std::string, AnimClip> triggers_, bools_;
    std::map<std::string, bool> boolValues_;
    std::vector<std::string> pendingTriggers_;
    std::vector<std::string> triggerLog_;
    std::string current_;        // clip playing now ("" at rest)
    std::string currentParam_;
    bool currentIsBool_ = false;
    float clipTime_ = 0;
};

}  // namespace pl
