/*
 * Builds the home screen and fits it to the canvas's shape. BuildHomeScene makes the main menu
 * group, two mode menus and a loading overlay on one canvas, binds their buttons to a HomeMenu
 * component, and finally hands that component the objects it works with. ArrangeHome finds the
 * controls again by object name, so a name changed in the builder must be changed in the
 * arrangement as well.
 */
#include "scenes/HomeScene.h"

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/SettingsFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/PanelsKit.h"
#include "scenes/ShapeKit.h"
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
        // The rows stand at 150, -40 and -230; buttons 150 tall leave 40 between them.
        const float y = 150.f - 190.f * i;
        kit::TextButton(modal.card, buttons[i], captions[i], {620, 150}, {0, y}, Call(menu, ops[i]));
        std::string levels = buttons[i];
        // The last "Button" in the name is replaced, and a name without it would make replace
        // throw std::out_of_range, so each entry of the buttons array has to contain it.
        levels.replace(levels.rfind("Button"), 6, "LevelsButton");  // "ClassicEasyLevelsButton"
        // The mode button ends at x 310 and this one runs from 320 to 440, inside the card's half
        // width of 450. The press goes through a handle and does nothing once the menu is gone.
        kit::IconButton(modal.card, levels, "ui/icon_levels", {120, 120}, {380, y},
                        [ref = pl::Ref<HomeMenu>(menu), mode = modes[i]] {
                            if (HomeMenu* m = ref.get()) m->OpenLevels(mode);
                        });
    }
    // Closing deactivates the root and does not destroy it, so the same menu can be opened again.
    kit::IconButton(modal.card, std::string(name) + "CloseButton", "ui/icon_close", {120, 120}, {380, 340},
                    kit::SetActive(modal.root, false));
    return modal.root;
}

constexpr const char* kTagline = "Link matching pictures and clear the board";
constexpr float kTitleFont = 170, kPortraitTitleFont = 130;

// Held upright: the title high up, the two mode buttons in the middle, links and switches
// at the bottom; the mode menus are cards in the middle (FitModals).
void ArrangePortrait(pl::GameObject& ui, const kit::Shape& shape) {
    const float top = shape.safeMax.y, bottom = shape.safeMin.y, height = shape.safeMax.y - shape.safeMin.y;
    // On a canvas 1080 by 2400 that is safe throughout, top is 1200 and bottom -1200, which gives
    // titleY 768, taglineY 608 and linksY -870.
    const float titleY = top - 0.18f * height, taglineY = titleY - 160, linksY = bottom + 330;
    // The two mode buttons stand in the middle of the room between the tagline and the links.
    const float classicY = (taglineY - 70 + linksY + 65) / 2 + 110;
    kit::Place(ui, "Title", {0, titleY});
    kit::Resize(ui, "Title", {1000, 180});
    kit::Place(ui, "Tagline", {0, taglineY});
    kit::Resize(ui, "Tagline", {1000, 130});
    // The added 110 is half of the 220 between the two buttons, so the pair is centred on the free
    // room: in the 2400 example that middle is -133.5, with the buttons at -23.5 and -243.5.
    kit::Place(ui, "ClassicButton", {0, classicY});
    kit::Place(ui, "ArcadeButton", {0, classicY - 220});
    // Links 260 wide at steps of 300 leave 40 between them and span 860 of the 1080 width.
    kit::Place(ui, "FacebookButton", {-300, linksY});
    kit::Place(ui, "TwitterButton", {0, linksY});
    kit::Place(ui, "RateButton", {300, linksY});
    kit::Place(ui, "MusicButton", {-100, bottom + 170});
    kit::Place(ui, "SoundButton", {100, bottom + 170});
}

// The layout pass restores positions and widget sizes only. Font sizes, the tagline's words and
// the group's scale are not in its snapshot, so both branches set them, or a turn of the phone
// would leave the other shape's values behind.
void ArrangeHome(pl::GameObject& canvas, const kit::Shape& shape) {
    kit::Cover(canvas, "Background", {1920, 1080}, shape);
    kit::FitModals(canvas, shape);
    pl::GameObject* ui = canvas.Find("UI");
    if (!ui) return;
    // Both lookups are used without a check, so "Title" and "Tagline" must stay under "UI", each
    // with a Text.
    auto* title = kit::Named(*ui, "Title")->GetComponent<pl::Text>();
    auto* tagline = kit::Named(*ui, "Tagline")->GetComponent<pl::Text>();
    if (!shape.portrait()) {
        title->fontSize = kTitleFont;
        tagline->text = kTagline;
        kit::FitInto(ui, {1920, 1080}, shape);
        return;
    }
    title->fontSize = kPortraitTitleFont;
    // Two lines at font size 48 need about 96 units of height, which is why ArrangePortrait makes
    // the tagline's rectangle 130 tall instead of 70.
    tagline->text = "Link matching pictures\nand clear the board";
    // ArrangePortrait places the controls in canvas units from the canvas's centre, which holds
    // only while the group has no scale or offset of its own.
    ui->SetLocalScale({1, 1, 1});
    ui->SetLocalPosition({0, 0, 0});
    ArrangePortrait(*ui, shape);
}

}  // namespace

void BuildHomeScene(pl::Scene& scene) {
    scene.CreateObject("Main Camera")->AddComponent<pl::Camera>();
    AddSoundManager(scene);

    auto* canvas = kit::MakeCanvas(scene, "Canvas", 0);
    kit::Picture(canvas, "Background", "ui/bg", {1920, 1080}, {});
    // Made ahead of the buttons, since their callbacks are bound to it.
    auto* menu = scene.CreateObject("HomeMenu")->AddComponent<HomeMenu>();

    // The main menu: title, the two mode families, switches bottom-left, links bottom-right.
    auto* ui = kit::Group(canvas, "UI");
    auto* title = kit::Label(ui, "Title", "Pair Link", kTitleFont, {1400, 180}, {0, 290});
    title->bold = true;
    title->outlineColor = pl::Color::rgb(0xFFFFFF, 0.9f);
    kit::Label(ui, "Tagline", kTagline, 48, {1400, 70}, {0, 160}, kit::kInkSoft);
    // These two get no action yet: the menus they open are built further down, and their listeners
    // are added after that.
    auto* classic = kit::TextButton(ui, "ClassicButton", "Classic", {560, 160}, {0, -10}, nullptr);
    auto* arcade = kit::TextButton(ui, "ArcadeButton", "Arcade", {560, 160}, {0, -210}, nullptr);

    auto* music = kit::IconButton(ui, "MusicButton", "ui/icon_music", {140, 140}, {-820, -400}, Call(menu, &HomeMenu::TurnMusic), "Music");
    auto* sound = kit::IconButton(ui, "SoundButton", "ui/icon_sound", {140, 140}, {-640, -400}, Call(menu, &HomeMenu::TurnSound), "Sound");
    kit::TextButton(ui, "FacebookButton", "Facebook", {260, 130}, {230, -440}, Call(menu, &HomeMenu::Facebook));
    kit::TextButton(ui, "TwitterButton", "Twitter", {260, 130}, {510, -440}, Call(menu, &HomeMenu::Twitter));
    kit::TextButton(ui, "RateButton", "Rate us", {260, 130}, {790, -440}, Call(menu, &HomeMenu::RateGame));

    // The arrays of a family are read by the same index in ModeMenu, so name, caption, operation
    // and mode must keep one order: index 1 is "ClassicMediumButton", "Medium", OpenClassicMedium
    // and ClassicMedium.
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
    // Opening a mode menu only activates its root; the main menu group is left as it is.
    classic->AddListener(kit::SetActive(classicMenu, true));
    arcade->AddListener(kit::SetActive(arcadeMenu, true));

    // The loading overlay shown while "play" loads: it takes every tap.
    auto loading = kit::MakeModal(canvas, "Loading", "", {640, 240});
    auto* dots = kit::Label(loading.card, "LoadingText", "LOADING", 72, {560, 100}, {0, 0});
    dots->bold = true;
    dots->alignment = pl::Text::Align::Center;
    // The component sits on the overlay's root, the object handed to the menu as Loading, and gets
    // the label as its text.
    loading.root->AddComponent<Loading>()->text = dots;

    kit::Arrange(canvas, ArrangeHome);

    // HomeMenu's references are filled in by hand here, so an object rebuilt or replaced above
    // must be assigned again.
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
