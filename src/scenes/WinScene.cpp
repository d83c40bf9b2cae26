/*
 * Builds the results screen: camera, statistics, advertising, then a card with the money display
 * and a group of buttons. The components behind the buttons live on objects of their own and are
 * created before the buttons that call them. The button group is filled first and then
 * deactivated, and a ButtonTimer outside it holds the reference needed to show it.
 */
#include "scenes/WinScene.h"

#include "ads/Admobs.h"
#include "ads/Adview.h"
#include "ads/MoreGame.h"
#include "ads/ShareAndRate.h"
#include "leftovers/ButtonTimer.h"
#include "leftovers/MoneyUpdate.h"
#include "leftovers/Statistic.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/AdsSetup.h"
#include "scenes/PanelsKit.h"
#include "screens/WinControl.h"

namespace pairlink {

using kit::Call;

void BuildWinScene(pl::Scene& scene) {
    scene.CreateObject("Main Camera")->AddComponent<pl::Camera>();
    scene.CreateObject("Statistic")->AddComponent<Statistic>();
    // The interstitial is asked for now and shown with the buttons, once it has had time to load.
    Admobs* admobs = AddAdvertising(scene, {.banner = true, .prepareInterstitial = true});

    auto* canvas = kit::MakeCanvas(scene, "Canvas", 0);
    kit::Picture(canvas, "Background", "ui/bg", {1920, 1080}, {});
    auto* card = kit::Picture(canvas, "Card", "ui/panel", {1100, 640}, {0, -60}, pl::Color::white(), true)->gameObject();
    kit::Label(card, "Title", "You Win!", 110, {1000, 140}, {0, 210})->bold = true;
    // Caption and amount meet at the card's middle, whatever the amount's length.
    kit::Label(card, "MoneyCaption", "Money", 44, {400, 60}, {-220, 80}, kit::kInkSoft)->alignment = pl::Text::Align::Right;
    auto* money = scene.CreateObject("Money", card);
    auto* amount = kit::Label(card, "MoneyText", "0", 64, {400, 80}, {220, 80});
    // The caption's box ends at x = -220 + 200 = -20 and the amount's begins at 220 - 200 = 20.
    // With the texts aligned toward each other, a gap of 40 stays between them.
    amount->alignment = pl::Text::Align::Left;
    money->AddComponent<MoneyUpdate>()->Money = amount;

    auto* buttons = kit::Group(card, "Buttons");
    // Adview sits on the group's own object, so it is active only while the buttons are.
    buttons->AddComponent<Adview>()->admobs = admobs;
    auto* control = scene.CreateObject("WinControl")->AddComponent<WinControl>();
    auto* more = scene.CreateObject("MoreGame")->AddComponent<MoreGame>();
    auto* share = scene.CreateObject("ShareAndRate")->AddComponent<ShareAndRate>();
    kit::TextButton(buttons, "ContinueButton", "Continue", {520, 140}, {0, -60}, Call(control, &WinControl::Tolevelselect));
    kit::TextButton(buttons, "ShareButton", "Share", {300, 110}, {-340, -220},
                    Call(share, &ShareAndRate::OnAndroidTextSharingClick));
    kit::TextButton(buttons, "RateButton", "Rate", {300, 110}, {0, -220}, Call(share, &ShareAndRate::RateUs));
    kit::TextButton(buttons, "MoreGamesButton", "More games", {300, 110}, {340, -220}, Call(more, &MoreGame::More));
    // The timer must not be placed on this group: an inactive object gets no updates, so it could
    // never show itself.
    buttons->SetActive(false);
    scene.CreateObject("ButtonTimer")->AddComponent<ButtonTimer>()->gameObjects = buttons;
}

}  // namespace pairlink
