// The headless demo: builds the demo scene, taps its button a few times and prints the log.
#include <cstdio>

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "scenes/DemoScene.h"

int main() {
    pl::HeadlessRunner runner;
    runner.engine().AddScene("Demo", pairlink::BuildDemoScene);
    runner.Load("Demo");
    for (int i = 0; i < 3; ++i) {
        runner.TapObject("DemoButton");
        runner.StepSeconds(1);
    }
    for (auto& line : runner.log()) std::printf("%s\n", line.text.c_str());
    std::printf("headless demo: %ld frames, %.1f s of game time\n", pl::Time::frameCount(), pl::Time::time());
    return 0;
}
