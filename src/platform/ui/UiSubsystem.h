#pragma once
#include "platform/core/EngineSubsystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutPass.h"

namespace pl::ui {

// The widgets' part of the frame: clicks to the topmost widget, then later the layout pass.
class UiSubsystem final : public EngineSubsystem {
public:
    void ProcessInput(Scene& scene) override { EventSystem::Process(scene); }
    void Layout(Scene& scene) override { LayoutPass::Run(scene); }
};

}  // namespace pl::ui
