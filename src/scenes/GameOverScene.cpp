/*
 * Lays out the screen shown after a lost game: a card with two lines of text and three buttons,
 * each bound to a method of a component made just before. Sound and the banner are set up first,
 * and no interstitial is requested.
 */
#include "scenes/GameOverScene.h"

#include "ads/MoreGame.h"
#include "leftovers/Reset.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/AdsSetup.h"
#include "scenes/PanelsKit.h"
#include "scenes/SoundSetup.h"
#include "screens/LoadNewScene.h"

namespace pairlink {

using kit::Call;

void BuildGameOverScene(pl::Scene& scene) {
    scene.CreateObject("Main Camera")->AddComponent<pl::Camera>();
    AddSoundManager(scene);
    AddAdvertising(scene, {.banner = true});

    auto* canvas = kit::MakeCanvas(scene, "Canvas", 0);
    kit::Picture(canvas, "Background", "ui/bg", {1920, 1080}, {});
    // The card sits 60 below the centre, so its top edge is at 260, which leaves 280 of the
    // canvas's upper half free.
    auto* card = kit::Picture(canvas, "Card", "ui/panel", {1100, 640}, {0, -60}, pl::Color::white(), true)->gameObject();
    kit::Label(card, "Title", "Game Over", 110, {1000, 140}, {0, 210})->bold = true;
    kit::Label(card, "TryAgainText", "Try Again", 56, {1000, 80}, {0, 90}, kit::kInkSoft);

    // The buttons bind to these three components, so they have to exist first.
    auto* jump = scene.CreateObject("LoadNewScene")->AddComponent<LoadNewScene>();
    auto* reset = scene.CreateObject("Reset")->AddComponent<Reset>();
    auto* more = scene.CreateObject("MoreGame")->AddComponent<MoreGame>();
    kit::TextButton(card, "RetryButton", "Retry", {520, 140}, {0, -60}, Call(jump, &LoadNewScene::Tolevelselect));
    // At 360 wide and 200 either side of the middle, the lower two buttons leave a gap of 40.
    kit::TextButton(card, "StartOverButton", "Start over", {360, 110}, {-200, -220}, Call(reset, &Reset::ResetAll));
    kit::TextButton(card, "PrivacyButton", "Privacy", {360, 110}, {200, -220}, Call(more, &MoreGame::Privacy));
}

}  // namespace pairlink
