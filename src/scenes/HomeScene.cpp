#include "scenes/HomeScene.h"

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/SettingsFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/PanelsKit.h"
#include "scenes/SoundSetup.h"
#include "screens/HomeMenu.h"
#include "screens/Loading.h"

namespace pairlink {
namespace {

using kit::Call;

// One mode sub-menu: a card with three large mode buttons, each with a small button beside
// it that opens the mode's level list, and a close button.
pl::GameObject* ModeMenu(pl::GameObject* canvas, HomeMenu* menu, const char* name, const char* title,
                         const char* const (&buttons)[3], const char* const (&captions)[3],
                         void (HomeMenu::*const (&ops)[3])(), const KuvoGame::GameMode (&modes)[3]) {
    auto modal = kit::MakeModal(canvas, name, title, {900, 820});
    for (int i = 0; i < 3; ++i) {
        const float y = 150.f - 190.f * i;
        kit::TextButton(modal.card, buttons[i], captions[i], {620, 150}, {0, y}, Call(menu, ops[i]));
        std::string levels = buttons[i];
        levels.replace(levels.rfind("Button"), 6, "LevelsButton");  // "ClassicEasyLevelsButton"
        kit::IconButton(modal.card, levels, "ui/icon_levels", {110, 110}, {380, y},
                        [ref = pl::Ref<HomeMenu>(menu), mode = modes[i]] {
                            if (HomeMenu* m = ref.get()) m->OpenLevels(mode);
                        });
    }
    kit::IconButton(modal.card, std::string(name) + "CloseButton", "ui/icon_close", {120, 120}, {380, 340},
                    kit::SetActive(modal.root, false));
    return modal.root;
}

}  // namespace

void BuildHomeScene(pl::Scene& scene) {
    scene.CreateObject("Main Camera")->AddComponent<pl::Camera>();
    AddSoundManager(scene);

    auto* canvas = kit::MakeCanvas(scene, "Canvas", 0);
    kit::Picture(canvas, "Background", "ui/bg", {1920, 1080}, {});
    auto* menu = scene.CreateObject("HomeMenu")->AddComponent<HomeMenu>();

    // The main menu: title, the two mode families, switches bottom-left, links bottom-right.
    auto* ui = kit::Group(canvas, "UI");
    auto* title = kit::Label(ui, "Title", "Pair Link", 170, {1400, 200}, {0, 290});
    title->bold = true;
    title->outlineColor = pl::Color::rgb(0xFFFFFF, 0.9f);
    kit::Label(ui, "Tagline", "Link matching pictures and clear the board", 48, {1400, 70}, {0, 160}, kit::kInkSoft);
    auto* classic = kit::TextButton(ui, "ClassicButton", "Classic", {560, 160}, {0, -10}, nullptr);
    auto* arcade = kit::TextButton(ui, "ArcadeButton", "Arcade", {560, 160}, {0, -210}, nullptr);

    auto* music = kit::IconButton(ui, "MusicButton", "ui/icon_music", {140, 140}, {-820, -400}, Call(menu, &HomeMenu::TurnMusic), "Music");
    auto* sound = kit::IconButton(ui, "SoundButton", "ui/icon_sound", {140, 140}, {-640, -400}, Call(menu, &HomeMenu::TurnSound), "Sound");
    kit::TextButton(ui, "FacebookButton", "Facebook", {260, 100}, {230, -440}, Call(menu, &HomeMenu::Facebook));
    kit::TextButton(ui, "TwitterButton", "Twitter", {260, 100}, {510, -440}, Call(menu, &HomeMenu::Twitter));
    kit::TextButton(ui, "RateButton", "Rate us", {260, 100}, {790, -440}, Call(menu, &HomeMenu::RateGame));

    static constexpr const char* kClassicButtons[3] = {"ClassicEasyButton", "ClassicMediumButton", "ClassicHardButton"};
    static constexpr const char* kClassicCaptions[3] = {"Easy", "Medium", "Hard"};
    static constexpr void (HomeMenu::*kClassicOps[3])() = {&HomeMenu::OpenClassicEasy, &HomeMenu::OpenClassicMedium,
                                                           &HomeMenu::OpenClassicHard};
    static constexpr const char* kArcadeButtons[3] = {"NoMistakeButton", "ExplosionButton", "TimeChallengeButton"};
    static constexpr const char* kArcadeCaptions[3] = {"No Mistake", "Explosion", "Time Challenge"};
    static constexpr void (HomeMenu::*kArcadeOps[3])() = {&HomeMenu::OpenArcadeNoMistake, &HomeMenu::OpenArcadeExplosion,
                                                          &HomeMenu::OpenArcadeTimeChallenge};
    using KuvoGame::GameMode;
    static constexpr GameMode kClassicModes[3] = {GameMode::ClassicEasy, GameMode::ClassicMedium, GameMode::ClassicHard};
    static constexpr GameMode kArcadeModes[3] = {GameMode::NoMistake, GameMode::Explosion, GameMode::TimeChallenge};
    auto* classicMenu =
        ModeMenu(canvas, menu, "Classic", "Classic", kClassicButtons, kClassicCaptions, kClassicOps, kClassicModes);
    auto* arcadeMenu =
        ModeMenu(canvas, menu, "Arcade", "Arcade", kArcadeButtons, kArcadeCaptions, kArcadeOps, kArcadeModes);
    classic->AddListener(kit::SetActive(classicMenu, true));
    arcade->AddListener(kit::SetActive(arcadeMenu, true));

    // The loading overlay shown while "play" loads: it takes every tap.
    auto loading = kit::MakeModal(canvas, "Loading", "", {640, 240});
    auto* dots = kit::Label(loading.card, "LoadingText", "LOADING", 72, {560, 100}, {0, 0});
    dots->bold = true;
    dots->alignment = pl::Text::Align::Center;
    loading.root->AddComponent<Loading>()->text = dots;

    menu->UI = ui;
    menu->Classic = classicMenu;
    menu->Arcade = arcadeMenu;
    menu->Loading = loading.root;
    menu->Music = music->GetComponent<pl::Image>();
    menu->Sound = sound->GetComponent<pl::Image>();
    // The switches show a raised button when on and a grey pressed-in one when off.
    menu->musicOn = menu->soundOn = "ui/button";
    menu->musicOff = menu->soundOff = "ui/button_off";
    menu->faceBookLink = pl::SettingsFile::GetString("links.facebook", menu->faceBookLink);
    menu->twitterLink = pl::SettingsFile::GetString("links.twitter", menu->twitterLink);
    menu->rateGameLink = pl::SettingsFile::GetString("links.rateGame", menu->rateGameLink);
}

}  // namespace pairlink
