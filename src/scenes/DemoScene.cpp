/*
 * Builds a button whose presses are counted in its label and in the log, beside a coroutine that
 * logs a tick each second. The counter sits on an object of its own and reaches the label through
 * a pointer set while the scene is built.
 */
#include "scenes/DemoScene.h"

#include <string>

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pairlink {
namespace {

// Counts presses of its button and ticks once a second.
class DemoCounter : public pl::Component {
public:
    // Must be set before the first Press, which writes to it without a check.
    pl::Text* label = nullptr;
    int presses = 0;
    int ticks = 0;

    void Start() override { StartCoroutine(TickCo()); }

    void Press() {
        ++presses;
        label->text = "Pressed " + std::to_string(presses) + " times";
        pl::Log::Info("Demo button pressed " + std::to_string(presses) + " times");
    }

private:
    pl::Task TickCo() {
        // The loop has no end of its own; each round hands control back to the engine at the wait,
        // so the frame goes on.
        for (;;) {
            co_await pl::WaitSeconds(1);
            ++ticks;
            pl::Log::Info("Demo tick " + std::to_string(ticks));
        }
    }
};

}  // namespace

void BuildDemoScene(pl::Scene& scene) {
    scene.CreateObject("Main Camera")->AddComponent<pl::Camera>();
    auto* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<pl::Canvas>();
    // Canvas units become hundredths of a world unit: the 480 by 140 button is 4.8 by 1.4 in the
    // world.
    canvas->SetLocalScale({0.01f, 0.01f, 1});

    auto* button = scene.CreateObject("DemoButton", canvas);
    auto* img = button->AddComponent<pl::Image>();
    img->sprite = "ui/button";
    img->size = {480, 140};
    img->type = pl::Image::Type::Sliced;
    auto* btn = button->AddComponent<pl::Button>();

    auto* labelObj = scene.CreateObject("Label", button);
    // Text turns off its own raycastTarget, so a tap on the words is left to the button beneath.
    auto* label = labelObj->AddComponent<pl::Text>();
    label->size = {460, 120};
    label->fontSize = 48;
    label->text = "Press me";

    auto* counterObj = scene.CreateObject("Counter");
    auto* counter = counterObj->AddComponent<DemoCounter>();
    counter->label = label;
    btn->AddListener([counter] { counter->Press(); });
}

}  // namespace pairlink
