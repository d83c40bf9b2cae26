#pragma once
#include "platform/audio/AudioMixer.h"
#include "platform/core/EngineSubsystem.h"

namespace pl {

// The mixer's part of the frame: a new engine starts silent, a scene change stops what the
// old scene played, and the mixer follows real time at the end of each frame.
class AudioSubsystem final : public EngineSubsystem {
public:
    AudioSubsystem() { AudioMixer::Reset(); }
    void EndFrame(float realDelta) override { AudioMixer::Advance(realDelta); }
    void SceneUnloading() override { AudioMixer::StopAll(); }
    void EngineStopping() override { AudioMixer::Reset(); }
};

}  // namespace pl
