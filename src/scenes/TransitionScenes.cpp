/*
 * Assembles the loading screens and the simple level scenes from shared pieces. Screen makes the
 * camera, canvas, background and optional title and registers the layout callback; each builder
 * then adds its texts or buttons to the returned canvas. On the loading screens, a separate Loader
 * object carries the component that moves on and is handed the text it writes to. The level scene
 * instead leaves by its two buttons, which load scenes by name.
 */
#include "scenes/TransitionScenes.h"

#include <algorithm>

#include <string>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "scenes/PanelsKit.h"
#include "scenes/ShapeKit.h"
#include "screens/LoadLevel.h"
#include "screens/LoadMenu.h"
#include "screens/LoadScene.h"
#include "screens/Loading.h"
#include "screens/SceneLoader.h"

namespace pairlink {
namespace {

// Camera, canvas, background and a title; returns the canvas.
pl::GameObject* Screen(pl::Scene& scene, const std::string& title) {
    scene.CreateObject("Main Camera")->AddComponent<pl::Camera>();
    auto* canvas = kit::MakeCanvas(scene, "Canvas", 0);
    kit::Picture(canvas, "Background", "ui/bg", {1920, 1080}, {});
    // With an empty title no Title object exists, which is why the layout callback tests for it.
    if (!title.empty()) kit::Label(canvas, "Title", title, 110, {1600, 140}, {0, 260})->bold = true;
    // Held upright the texts keep to the narrower canvas.
    kit::Arrange(canvas, [](pl::GameObject& root, const kit::Shape& shape) {
        kit::Cover(root, "Background", {1920, 1080}, shape);
        // Leaves 60 units of the safe width free. A safe area 1080 wide gives texts of 1020; on a
        // wide canvas the sizes they were built with, 1600 and 1200, are the limit.
        const float width = shape.safeMax.x - shape.safeMin.x - 60;
        if (pl::GameObject* o = root.Find("Title")) o->GetComponent<pl::Text>()->size.x = std::min(1600.f, width);
        // Looked up whenever the callback runs, because the hint is added only after Screen has
        // returned, and only by one of the builders.
        if (pl::GameObject* o = root.Find("Hint")) {
            auto* hint = o->GetComponent<pl::Text>();
            hint->size.x = std::min(1200.f, width);
            hint->fontSize = shape.portrait() ? 48.f : 56.f;
        }
    });
    return canvas;
}

pl::Text* LoadingLabel(pl::GameObject* canvas) {
    auto* t = kit::Label(canvas, "LoadingText", "", 80, {900, 110}, {0, -120});
    t->bold = true;
    return t;
}

// Here Screen is the component type and hides the function of the same name. The type needs a
// loadingText member that accepts the label.
template <class Screen>
void LoadingScreenOn(pl::GameObject* canvas) {
    canvas->scene()->CreateObject("Loader")->AddComponent<Screen>()->loadingText = LoadingLabel(canvas);
}

std::function<void()> LoadByName(const std::string& scene) {
    // Copies the name, since the click comes long after the argument passed to this function is
    // gone.
    return [scene] { pl::Engine::Current().LoadSceneAsync(scene); };
}

}  // namespace

void BuildLoadSceneScene(pl::Scene& scene) { LoadingScreenOn<LoadScene>(Screen(scene, "Get Ready")); }

void BuildSceneLoaderScene(pl::Scene& scene) {
    auto* canvas = Screen(scene, "Get Ready");
    kit::Label(canvas, "Hint", "Tap anywhere to continue", 56, {1200, 80}, {0, 60}, kit::kInkSoft);
    LoadingScreenOn<SceneLoader>(canvas);
}

void BuildLoadMenuScene(pl::Scene& scene) { LoadingScreenOn<LoadMenu>(Screen(scene, "Get Ready")); }

void BuildLoadLevelScene(pl::Scene& scene) {
    auto* canvas = Screen(scene, "");
    auto* dots = LoadingLabel(canvas);
    auto* loader = scene.CreateObject("Loader");
    // LoadLevel and Loading share one object: the first does the loading, the second gets the
    // text.
    loader->AddComponent<LoadLevel>();
    loader->AddComponent<Loading>()->text = dots;
}

void BuildLevelScene(pl::Scene& scene, int level) {
    auto* canvas = Screen(scene, "Level " + std::to_string(level));
    // The centres are 480 apart and each button is 420 wide, which leaves a gap of 60.
    kit::TextButton(canvas, "WinButton", "Finish", {420, 150}, {-240, -120}, LoadByName("Win"));
    kit::TextButton(canvas, "LoseButton", "Give up", {420, 150}, {240, -120}, LoadByName("GameOver"));
}

}  // namespace pairlink
