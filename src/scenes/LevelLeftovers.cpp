/*
 * Builds the finish logic of a level as a set of scene objects and wires them together by pointer.
 * Labels and panels are made first, because the components that drive them are handed those
 * pointers afterwards. The target button and the rest of the game share the kill count through the
 * stored preference "KillLeft", not through a direct link. GameControl comes last, since it takes
 * the kill label, the advertising object, the victory panel and the ending object.
 */
#include "scenes/LevelLeftovers.h"

#include "leftovers/FPSDisplay.h"
#include "leftovers/GameControl.h"
#include "leftovers/GameEnd.h"
#include "leftovers/MoneyUpdate.h"
#include "leftovers/Statistic.h"
#include "leftovers/StatusControl.h"
#include "leftovers/TextTimer.h"
#include "leftovers/WinTimer.h"
#include "ads/Admobs.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/AdsSetup.h"
#include "scenes/PanelsKit.h"

namespace pairlink {
namespace {

using kit::Call;

// Canvas order: above the level's own screen, below the advertisements.
constexpr int kLeftoversOrder = 20;

// Health, power and money in the top-left corner, with the two buy buttons.
void AddStatus(pl::Scene& scene, pl::GameObject* canvas) {
    // Positions of the children are relative to this group, so the health label at {-120, 80}
    // lands at {-820, 380} on the canvas.
    auto* panel = kit::Group(canvas, "Status", {-700, 300});
    auto* status = scene.CreateObject("StatusControl")->AddComponent<StatusControl>();
    status->Health = kit::Label(panel, "HealthText", "", 44, {200, 60}, {-120, 80});
    status->Power = kit::Label(panel, "PowerText", "", 44, {200, 60}, {-120, 0});
    kit::TextButton(panel, "HPUPButton", "+10 HP", {220, 70}, {120, 80}, Call(status, &StatusControl::HPUP));
    kit::TextButton(panel, "PowerUPButton", "+10 Power", {220, 70}, {120, 0}, Call(status, &StatusControl::PowerUP));
    auto* money = scene.CreateObject("MoneyUpdate")->AddComponent<MoneyUpdate>();
    money->Money = kit::Label(panel, "MoneyText", "", 44, {400, 60}, {0, -80});
}

// Each tap on the target is one kill fewer still needed.
void HitTarget() { pl::PlayerPrefs::SetInt("KillLeft", pl::PlayerPrefs::GetInt("KillLeft") - 1); }

}  // namespace

void AddLevelLeftovers(pl::Scene& scene, LevelLeftovers options) {
    scene.CreateObject("Statistic")->AddComponent<Statistic>();
    // Kept in a variable because GameControl needs the same object further down.
    Admobs* admobs = AddAdvertising(scene, {.banner = true, .prepareInterstitial = true});

    auto* canvas = kit::MakeCanvas(scene, "LeftoversCanvas", kLeftoversOrder);
    AddStatus(scene, canvas);

    auto* mission = kit::Label(canvas, "MissionText", "Hit the target", 64, {900, 90}, {0, 200});
    scene.CreateObject("MissionTimer")->AddComponent<TextTimer>()->Missiontext = mission;
    // HitTarget is a plain function that reaches the count through the preferences, so the button
    // needs no pointer to the controller.
    kit::TextButton(canvas, "TargetButton", "Target", {260, 260}, {600, 150}, HitTarget);
    auto* killText = kit::Label(canvas, "KillText", "", 48, {300, 60}, {600, -20});

    auto* fps = kit::Label(canvas, "FPSText", "", 32, {400, 50}, {740, -510});
    fps->gameObject()->AddComponent<FPSDisplay>();

    // The win: a victory panel over the level, and three seconds later the scene "Win".
    auto victory = kit::MakeModal(canvas, "GameVictory", "Victory!", {900, 500});
    // Starts hidden; GameControl holds the root and can switch it on.
    victory.root->SetActive(false);
    // GameEnd and WinTimer share one inactive object, so activating it once brings in both.
    auto* ending = kit::Group(canvas, "WinEnding");
    ending->AddComponent<GameEnd>();
    ending->AddComponent<WinTimer>();
    ending->SetActive(false);

    auto* control = scene.CreateObject("GameControl")->AddComponent<GameControl>();
    control->kill = options.kill;
    control->Killtext = killText;
    control->admobs = admobs;
    control->GameVictory = victory.root;
    control->Win = ending;
}

}  // namespace pairlink
