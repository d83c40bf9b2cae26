#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ScreenshotImage.h"
#include "platform/backend/desktop/DesktopRunner.h"
#include "platform/core/Engine.h"

namespace pairlink::test {

// A real window (under Xvfb on CI) with the renderer and the generated atlases. Tests build
// a scene, step frames and read screenshots, which stay in the build tree to be looked at.
class WindowTest : public ::testing::Test {
protected:
    std::unique_ptr<pl::DesktopRunner> runner;

    // A window with an engine whose build list is still empty.
    void OpenWindow(int width = 1280, int height = 720);
    // A window showing the one scene `build` makes.
    void Open(const std::function<void(pl::Scene&)>& build, int width = 1280, int height = 720);
    void Step(int frames = 1);
    // Plays a script in the window at 30 frames a second; every step must act.
    void Play(const std::string& scriptText);
    // Saves the frame as screenshots/<test>_<name>.png and reads it back.
    ScreenshotImage Shot(const std::string& name);
    void TearDown() override { runner.reset(); }
};

std::string ScreenshotDir();

}  // namespace pairlink::test
