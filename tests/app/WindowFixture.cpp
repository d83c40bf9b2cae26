/*
 * Runs a desktop window for tests in fixed steps of 1/30 second, without sound. Open builds on
 * OpenWindow and loads one scene, after which Step or Play advance it and Shot captures it. Each
 * of these needs the runner that OpenWindow creates.
 */
#include "WindowFixture.h"

#include <algorithm>

#include "platform/backend/shared/Script.h"
#include "platform/core/Input.h"

namespace pairlink::test {

std::string ScreenshotDir() { return PAIRLINK_SCREENSHOT_DIR; }

void WindowTest::OpenWindow(int width, int height) {
    pl::DesktopRunner::Options options;
    options.window.width = width;
    options.window.height = height;
    options.window.resizable = false;
    options.audio = false;
    runner = std::make_unique<pl::DesktopRunner>(options);
    ASSERT_TRUE(runner->ok()) << "no window: run under xvfb-run";
}

void WindowTest::Open(const std::function<void(pl::Scene&)>& build, int width, int height) {
    OpenWindow(width, height);
    // A failed ASSERT leaves only OpenWindow, so without this check the scene would be loaded into
    // a runner that is not ok.
    if (HasFatalFailure()) return;
    runner->engine().AddScene("test", build);
    runner->engine().LoadScene(0);
    Step(2);
}

void WindowTest::Play(const std::string& text) {
    std::string error;
    auto script = pl::Script::Parse(text, &error);
    // Stops before the script is dereferenced; the parser's message becomes the failure text.
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(runner->RunScript(*script, 1.f / 30), 0) << "a step of the script could not act";
}

void WindowTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) runner->Frame(1.f / 30);
}

ScreenshotImage WindowTest::Shot(const std::string& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised suites are named "Prefix/Suite": keep the file in the screenshot folder.
    std::string file = std::string(info->test_suite_name()) + "_" + info->name() + "_" + name + ".png";
    std::replace(file.begin(), file.end(), '/', '_');
    const std::string path = ScreenshotDir() + "/" + file;
    EXPECT_TRUE(runner->SaveScreenshot(path));
    return ScreenshotImage::Load(path);
}

}  // namespace pairlink::test
