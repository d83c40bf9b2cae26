/*
 * Setting a parameter only stores it; Advance does the work, choosing a clip, moving its clock and
 * writing the pose into the object's visual. One clip plays at a time. Pending triggers come first
 * and replace whatever is playing, while a bool clip starts only when nothing else is.
 */
#include "platform/anim/Animator.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace pl {

void Animator::AddTrigger(const std::string& p, AnimClip clip) { triggers_[p] = std::move(clip); }
void Animator::AddBool(const std::string& p, AnimClip clip) { bools_[p] = std::move(clip); }

// The rest values are read here, so they have to be set before Awake to take effect.
void Animator::Awake() {
    auto& v = gameObject()->visual;
    v.scale = {restScale, restScale};
    v.alpha = restAlpha;
    v.rotation = restRotation;
    v.offset = {};
    v.tint = Color::white();
}

void Animator::SetTrigger(const std::string& p) {
    // The log takes every call, but a name waits only once: two calls before the next Advance
    // start the clip once.
    triggerLog_.push_back(p);
    if (std::find(pendingTriggers_.begin(), pendingTriggers_.end(), p) == pendingTriggers_.end())
        pendingTriggers_.push_back(p);
}

void Animator::ResetTrigger(const std::string& p) { std::erase(pendingTriggers_, p); }

bool Animator::IsTriggerSet(const std::string& p) const {
    return std::find(pendingTriggers_.begin(), pendingTriggers_.end(), p) != pendingTriggers_.end();
}

void Animator::SetBool(const std::string& p, bool value) { boolValues_[p] = value; }

bool Animator::GetBool(const std::string& p) const {
    auto it = boolValues_.find(p);
    return it != boolValues_.end() && it->second;
}

void Animator::ApplyPose(const AnimClip& clip, float t) {
    auto& v = gameObject()->visual;
    if (!clip.scale.empty()) { float s = clip.scale.Evaluate(t); v.scale = {s, s}; }
    if (!clip.alpha.empty()) v.alpha = clip.alpha.Evaluate(t);
    if (!clip.rotation.empty()) v.rotation = clip.rotation.Evaluate(t);
    if (!clip.offsetX.empty()) v.offset = {clip.offsetX.Evaluate(t), 0};
    if (!clip.flash.empty()) {
        const float f = clip.flash.Evaluate(t);
        const Color& c = clip.flashColor;
        // Blends each channel from white towards flashColor: with c.r at 0.5 and f at 0.5, red
        // becomes 0.75.
        v.tint = {1 + (c.r - 1) * f, 1 + (c.g - 1) * f, 1 + (c.b - 1) * f, 1};
    }
}

void Animator::Advance(float dt) {
    if (!isActiveAndEnabled()) return;
    // A trigger with a clip starts it now; one without stays set.
    for (size_t i = 0; i < pendingTriggers_.size();) {
        auto it = triggers_.find(pendingTriggers_[i]);
        if (it == triggers_.end()) { ++i; continue; }
        // If several waiting triggers have clips, each is used up in turn and the last one is left
        // playing.
        current_ = it->second.name;
        currentParam_ = it->first;
        gameObject()->visual.offset = {};
        gameObject()->visual.tint = Color::white();
        currentIsBool_ = false;
        clipTime_ = 0;
        // The next entry slides into slot i, so i must not move on here.
        pendingTriggers_.erase(pendingTriggers_.begin() + static_cast<long>(i));
    }
    // A bool clip that was switched off ends; one switched on starts when nothing else plays.
    if (currentIsBool_ && !GetBool(currentParam_)) {
        current_.clear();
        currentIsBool_ = false;
        auto& v = gameObject()->visual;
        v.scale = {1, 1};
        v.alpha = 1;
        v.rotation = 0;
    }
    // The map is sorted by name, so among several true bools the first in that order wins.
    if (current_.empty())
        for (auto& [p, clip] : bools_)
            if (GetBool(p)) { current_ = clip.name; currentParam_ = p; currentIsBool_ = true; clipTime_ = 0; break; }
    if (current_.empty()) return;

    const AnimClip& clip = currentIsBool_ ? bools_[currentParam_] : triggers_[currentParam_];
    clipTime_ += dt;
    // At 0.6 s a 0.25 s loop wraps twice to 0.1 s. The length check keeps a zero-length loop from
    // subtracting forever.
    if (clip.loop && clip.length > 0) {
        while (clipTime_ > clip.length) clipTime_ -= clip.length;
        ApplyPose(clip, clipTime_);
        return;
    }
    ApplyPose(clip, std::min(clipTime_, clip.length));
    if (clipTime_ >= clip.length) {
        // The name is copied and the clip ended before the message goes out, so a handler finds
        // the controller at rest and may rebind this clip.
        std::string event = clip.endEvent;
        current_.clear();
        currentIsBool_ = false;
        if (!event.empty()) gameObject()->SendMessage(event);
    }
}

}  // namespace pl
