#include "scenes/Panels.h"

#include <string>

#include "game/GUI_Success.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Hud.h"
#include "scenes/PanelsKit.h"
#include "scenes/ShapeKit.h"
#include "screens/GUI_STARTGAME.h"
#include "screens/GUI_UI.h"
#include "screens/Loading.h"
#include "screens/MenuManager.h"
#include "screens/Celebration.h"
#include "screens/EndScore.h"
#include "screens/OutOfSwapMessage.h"
#include "screens/PanelReveal.h"
#include "screens/ShowUpCover.h"

namespace pairlink {
namespace {

using kit::Call;

constexpr pl::Vec2 kCard{1000, 720};
constexpr float kRowY = -175;  // the row of round buttons at the bottom of a card

pl::Text* Message(pl::GameObject* card, const std::string& name, const std::string& text, float y = 60) {
    return kit::Label(card, name, text, 50, {kCard.x - 120, 140}, {0, y});
}

// The attempt's score line of an end panel; the success and win panels count it up.
EndScore* ScoreLine(pl::GameObject* root, pl::GameObject* card, float y, float countSeconds) {
    auto* score = root->AddComponent<EndScore>();
    score->label = kit::Label(card, "ScoreText", "", 44, {kCard.x - 200, 52}, {0, y}, kit::kAccent);
    score->label->bold = true;
    score->countSeconds = countSeconds;
    return score;
}

// The ways out that most panels offer, left to right.
void ExitRow(pl::GameObject* card, MenuManager* menu, bool withNext) {
    static constexpr float kTwo[] = {-130, 130}, kThree[] = {-230, 0, 230};
    const float* x = withNext ? kThree : kTwo;
    kit::IconButton(card, "HomeButton", "ui/icon_home", {170, 170}, {x[0], kRowY}, Call(menu, &MenuManager::Home), "Home");
    kit::IconButton(card, "RestartButton", "ui/icon_restart", {170, 170}, {x[1], kRowY}, Call(menu, &MenuManager::Restart), "Restart");
    if (withNext)
        kit::IconButton(card, "NextButton", "ui/icon_next", {170, 170}, {x[2], kRowY}, Call(menu, &MenuManager::Next), "Next");
}

pl::GameObject* StartPanel(pl::GameObject* canvas, MenuManager* menu) {
    auto m = kit::MakeModal(canvas, "GUI_StartUI", "", kCard);
    auto* start = m.root->AddComponent<GUI_STARTGAME>();
    start->mode = kit::Label(m.card, "ModeText", "", 80, {kCard.x - 80, 100}, {0, 250});
    start->mode->bold = true;
    start->level = kit::Label(m.card, "LevelText", "", 60, {kCard.x - 80, 80}, {0, 140}, kit::kAccent);
    start->level->bold = true;
    start->message = Message(m.card, "MessageText", "", 10);
    pl::Button* play = kit::TextButton(m.card, "PlayButton", "Play", {460, 160}, {0, -220}, Call(menu, &MenuManager::PlayGame));
    if (pl::GameObject* caption = play->gameObject()->Find("Label")) start->play = caption->GetComponent<pl::Text>();
    // Every level of the mode, to play an earlier one again for more stars.
    kit::IconButton(m.card, "LevelsButton", "ui/icon_levels", {120, 120}, {-kCard.x / 2 + 90, kCard.y / 2 - 90},
                    Call(menu, &MenuManager::Levels));
    return m.root;
}

pl::GameObject* PausePanel(pl::GameObject* canvas, MenuManager* menu) {
    auto m = kit::MakeModal(canvas, "GUI_Pause", "Paused", kCard);
    kit::TextButton(m.card, "ResumeButton", "Resume", {480, 160}, {0, 80}, Call(menu, &MenuManager::Pause));
    const float xs[] = {-330, -110, 110, 330};
    kit::IconButton(m.card, "HomeButton", "ui/icon_home", {150, 150}, {xs[0], kRowY}, Call(menu, &MenuManager::Home), "Home");
    kit::IconButton(m.card, "RestartButton", "ui/icon_restart", {150, 150}, {xs[1], kRowY}, Call(menu, &MenuManager::Restart), "Restart");
    auto* music = kit::IconButton(m.card, "MusicButton", "ui/icon_music", {150, 150}, {xs[2], kRowY}, Call(menu, &MenuManager::TurnMusic), "Music");
    auto* sound = kit::IconButton(m.card, "SoundButton", "ui/icon_sound", {150, 150}, {xs[3], kRowY}, Call(menu, &MenuManager::TurnSound), "Sound");
    menu->Music = music->GetComponent<pl::Image>();
    menu->Sound = sound->GetComponent<pl::Image>();
    // The switches show a raised button when on and a grey pressed-in one when off.
    menu->musicOn = menu->soundOn = "ui/button";
    menu->musicOff = menu->soundOff = "ui/button_off";
    return m.root;
}

// The level's three stars, which light one after another when the panel shows.
GUI_Success* StarRow(pl::GameObject* root, pl::GameObject* card, float y, float side) {
    auto* success = root->AddComponent<GUI_Success>();
    pl::Ref<pl::Image>* slots[] = {&success->Star1, &success->Star2, &success->Star3};
    for (int i = 0; i < 3; ++i) {
        float x = (-200.f + 200.f * static_cast<float>(i)) * side / 170;
        *slots[i] = kit::Picture(card, "Star" + std::to_string(i + 1), "ui/star_on", {side, side},
                                 {x, i == 1 ? y + side * 0.15f : y});
    }
    return success;
}

pl::GameObject* SuccessPanel(pl::GameObject* canvas, MenuManager* menu) {
    auto m = kit::MakeModal(canvas, "GUI_Success", "Level Complete!", kCard);
    GUI_Success* success = StarRow(m.root, m.card, 115, 170);
    auto* note = kit::Group(m.card, "RewardNote", {0, -5});
    auto* group = note->AddComponent<pl::CanvasGroup>();
    group->alpha = 0;  // shown for three stars
    kit::Label(note, "RewardText", "Three stars: +1 swap!", 44, {kCard.x - 120, 60}, {}, kit::kAccent)->bold = true;
    success->reward = group;
    ScoreLine(m.root, m.card, -62, 0.8f);
    ExitRow(m.card, menu, true);
    return m.root;
}

pl::GameObject* EndPanel(pl::GameObject* canvas, MenuManager* menu, const char* name, const char* title,
                         const char* text, float countSeconds) {
    auto m = kit::MakeModal(canvas, name, title, kCard);
    Message(m.card, "MessageText", text, 90);
    ScoreLine(m.root, m.card, -40, countSeconds);
    ExitRow(m.card, menu, false);
    return m.root;
}

// A whole mode done: the level's stars, its score counting up, the mode's total score and
// stars, and confetti over the card.
pl::GameObject* WinPanel(pl::GameObject* canvas, MenuManager* menu) {
    auto m = kit::MakeModal(canvas, "GUI_WIN", "Mode Complete!", kCard);
    kit::Label(m.card, "MessageText", "You cleared every level of this mode.", 40, {kCard.x - 120, 50}, {0, 195});
    GUI_Success* stars = StarRow(m.root, m.card, 80, 130);
    stars->reward = m.root->AddComponent<pl::CanvasGroup>();  // the whole panel is already shown
    ScoreLine(m.root, m.card, -5, 0.8f);
    auto* party = m.root->AddComponent<Celebration>();
    party->summary = kit::Label(m.card, "ModeSummaryText", "", 40, {kCard.x - 120, 50}, {0, -60}, kit::kInkSoft);
    party->summary->bold = true;
    const pl::Color colours[] = {pl::Color::rgb(0xFF6B6B), pl::Color::rgb(0xFFD43B), pl::Color::rgb(0x51CF66),
                                 pl::Color::rgb(0x339AF0), pl::Color::rgb(0xCC5DE8)};
    for (int i = 0; i < 5; ++i) {
        auto* obj = kit::Group(m.card, "Confetti" + std::to_string(i + 1), {-400.f + 200.f * static_cast<float>(i), 330});
        auto* ps = obj->AddComponent<pl::ParticleSystem>();
        ps->playOnAwake = false;
        ps->startColor = colours[i];
        ps->burstCount = 18;
        ps->startSpeed = 6;
        ps->startSize = 0.4f;
        ps->startLifetime = 1.2f;
        ps->gravity = -6;
        ps->drag = 1;
        ps->sortingOrder = kPanelSortingOrder + 10;  // over the card
        party->emitters.push_back(ps);
    }
    ExitRow(m.card, menu, false);
    return m.root;
}

// Its message names what ended the game: the dead board or a wrong pick.
pl::GameObject* OutOfSwapPanel(pl::GameObject* canvas, MenuManager* menu) {
    auto m = kit::MakeModal(canvas, "GUI_OutOfSwap", "Out of Moves", kCard);
    auto* message = m.root->AddComponent<OutOfSwapMessage>();
    message->title = m.card->Find("Title")->GetComponent<pl::Text>();
    message->text = Message(m.card, "MessageText", message->deadBoard, 90);
    ScoreLine(m.root, m.card, -40, 0);
    ExitRow(m.card, menu, false);
    message->restartCaption = m.card->Find("RestartButton")->Find("Caption")->GetComponent<pl::Text>();
    m.root->AddComponent<PanelReveal>()->group = m.root->AddComponent<pl::CanvasGroup>();
    return m.root;
}

pl::GameObject* CantLinkPanel(pl::GameObject* canvas, MenuManager* menu, GUI_UI* hud) {
    auto m = kit::MakeModal(canvas, "GUI_CantLinkItems", "No Pairs Left", kCard);
    Message(m.card, "MessageText", "No two tiles can be linked.\nShuffle the board?", 110);
    kit::Label(m.card, "SwapsLeftLabel", "Swaps left", 40, {400, 50}, {0, -5}, kit::kInkSoft)->bold = true;
    auto* left = kit::Label(m.card, "SwapsLeftText", "0", 72, {300, 84}, {0, -75}, kit::kAccent);
    left->bold = true;
    menu->swapCantLinkUI = left;
    // Swapping spends a swap and closes the panel; closing keeps the dead board as it is.
    auto* swap = kit::TextButton(m.card, "CantLinkSwapButton", "Swap", {400, 150}, {0, -230}, Call(hud, &GUI_UI::Swap));
    swap->AddListener(kit::SetActive(m.root, false));
    kit::IconButton(m.card, "CantLinkCloseButton", "ui/icon_close", {120, 120}, {kCard.x / 2 - 90, kCard.y / 2 - 90},
                    kit::SetActive(m.root, false));
    return m.root;
}

pl::GameObject* VideoAdsPanel(pl::GameObject* canvas) {
    auto m = kit::MakeModal(canvas, "GUI_VIDEOADS", "Free Hints", kCard);
    Message(m.card, "MessageText", "Watch a short video\nand get 5 more hints.", 70);
    // The rewarded video is shown by the advertising layer, which adds its own handler here.
    auto* watch = kit::TextButton(m.card, "WatchButton", "Watch", {420, 150}, {0, -200}, nullptr);
    watch->AddListener(kit::SetActive(m.root, false));
    kit::IconButton(m.card, "VideoCloseButton", "ui/icon_close", {120, 120}, {kCard.x / 2 - 90, kCard.y / 2 - 90},
                    kit::SetActive(m.root, false));
    return m.root;
}

pl::GameObject* LoadingOverlay(pl::GameObject* canvas) {
    auto m = kit::MakeModal(canvas, "Loading", "", {640, 240});
    auto* dots = kit::Label(m.card, "LoadingText", "LOADING", 72, {560, 100}, {});
    dots->bold = true;
    m.root->AddComponent<Loading>()->text = dots;
    return m.root;
}

}  // namespace

MenuManager* BuildPlayScreens(pl::Scene& scene) {
    auto* menu = scene.CreateObject("MenuManager")->AddComponent<MenuManager>();
    // The same calm backdrop as the home screen, behind the board.
    auto* backdrop = kit::MakeCanvas(scene, "BackgroundCanvas", kBackgroundSortingOrder);
    kit::Picture(backdrop, "Background", "ui/bg", {1920, 1080}, {});
    kit::Arrange(backdrop, [](pl::GameObject& root, const kit::Shape& shape) {
        kit::Cover(root, "Background", {1920, 1080}, shape);
    });
    GUI_UI* hud = BuildHud(kit::MakeCanvas(scene, "HudCanvas", kHudSortingOrder));
    menu->GUI_UI = hud->gameObject();
    if (auto* pause = hud->gameObject()->Find("PauseButton"))
        pause->GetComponent<pl::Button>()->AddListener(Call(menu, &MenuManager::Pause));
    // Until play is pressed the board and the HUD take no taps: the tiles are still showing up.
    auto* cover = kit::Picture(kit::MakeCanvas(scene, "ShowUpCanvas", kShowUpCoverSortingOrder), "ShowUpCover",
                               "ui/white", {4000, 4000}, {}, pl::Color{1, 1, 1, 0});  // either shape of the canvas
    cover->raycastTarget = true;
    cover->gameObject()->AddComponent<ShowUpCover>();

    // Later panels draw over earlier ones: the pause panel over any offer, loading over all.
    auto* canvas = kit::MakeCanvas(scene, "PanelCanvas", kPanelSortingOrder);
    menu->GUI_StartUI = StartPanel(canvas, menu);
    menu->GUI_Success = SuccessPanel(canvas, menu);
    menu->GUI_WIN = WinPanel(canvas, menu);
    menu->GUI_OutOfSwap = OutOfSwapPanel(canvas, menu);
    menu->GUI_ShowRunOutOfTime = EndPanel(canvas, menu, "GUI_ShowRunOutOfTime", "Time's Up!", "The clock ran out.", 0);
    menu->GUI_CantLinkItems = CantLinkPanel(canvas, menu, hud);
    menu->GUI_VIDEOADS = VideoAdsPanel(canvas);
    menu->GUI_Pause = PausePanel(canvas, menu);
    menu->Loading = LoadingOverlay(canvas);
    // Every panel is a card in the middle of the safe area, in either shape of the canvas.
    kit::Arrange(canvas, kit::FitModals);
    return menu;
}

}  // namespace pairlink
