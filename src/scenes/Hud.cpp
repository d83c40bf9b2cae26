#include "scenes/Hud.h"

#include <algorithm>

#include "game/Combo.h"
#include "game/UI_StarsManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/PanelsKit.h"
#include "scenes/ShapeKit.h"
#include "screens/GUI_UI.h"

namespace pairlink {
namespace {

// The board fills the middle 1560 x 780; the HUD keeps to the strips above and below it.
constexpr float kTop = 468, kBottom = -465;

// A bar that empties from the right: the fill's object sits at the bar's left end, so its
// horizontal scale is the share shown.
pl::GameObject* Bar(pl::GameObject* parent, const char* name, pl::Vec2 centre, pl::Vec2 size) {
    kit::Picture(parent, std::string(name) + "Back", "ui/bar_bg", size, centre, pl::Color::white(), true);
    auto* fillObj = kit::Group(parent, name, {centre.x - size.x / 2 + 5, centre.y});
    auto* fill = fillObj->AddComponent<pl::Image>();
    fill->sprite = "ui/bar_fill";
    fill->type = pl::Image::Type::Sliced;
    fill->size = {size.x - 10, size.y - 10};
    fill->pivot = {0, 0.5f};
    fill->raycastTarget = false;
    return fillObj;
}

// A count bubble on a button's top-right corner.
pl::Text* Badge(pl::Button* button, const char* name) {
    auto* badge = kit::Picture(button->gameObject(), std::string(name) + "Badge", "ui/panel", {92, 72}, {-110, 0},
                               pl::Color::white(), true);
    auto* t = kit::Label(badge->gameObject(), name, "0", 44, {90, 60}, {0, 2});
    t->bold = true;
    return t;
}

pl::Text* Caption(pl::GameObject* parent, const char* name, const char* text, pl::Vec2 pos) {
    auto* t = kit::Label(parent, name, text, 30, {200, 40}, pos, kit::kInkSoft);
    t->bold = true;
    return t;
}

void StarBar(pl::GameObject* hud) {
    auto* group = kit::Group(hud, "StarBar", {-340, kBottom - 22});
    auto* stars = group->AddComponent<UI_StarsManager>();
    stars->StarBar = Bar(group, "StarFill", {0, 0}, {420, 36});
    pl::Ref<pl::Image>* slots[] = {&stars->Star1, &stars->Star2, &stars->Star3};
    const float marks[] = {UI_StarsManager::kOneStar, UI_StarsManager::kTwoStars, UI_StarsManager::kThreeStars};
    for (int i = 0; i < 3; ++i) {
        // Lit stars grow to twice this size, above the bar.
        float x = -210 + 420 * marks[i];
        *slots[i] = kit::Picture(group, "Star" + std::to_string(i + 1), "ui/star_on", {38, 38}, {x, 36});
    }
}

pl::GameObject* ComboWidget(pl::GameObject* hud) {
    auto* obj = kit::Group(hud, "Combo", {-840, kBottom + 8});
    auto* ring = kit::Picture(obj, "ComboRing", "ui/ring", {140, 140}, {}, kit::kAccent);
    ring->fillMethod = pl::Image::FillMethod::Radial360;
    auto* number = kit::Label(obj, "ComboText", "0", 64, {130, 76}, {0, 4});
    number->bold = true;
    kit::Label(obj, "ComboLabel", "COMBO", 32, {160, 44}, {160, 0}, kit::kInkSoft)->bold = true;
    auto* anim = obj->AddComponent<pl::Animator>();
    pl::AnimClip pop;
    pop.name = "ComboPop";
    pop.length = 0.3f;
    pop.scale.keys = {{0, 1}, {0.1f, 1.3f}, {0.3f, 1}};
    anim->AddTrigger("combo", pop);
    auto* combo = obj->AddComponent<Combo>();
    combo->combo = number;
    combo->circleTimer = ring;
    return obj;
}

// Held upright: level, scores and the clock across the top, the clock's bar under them, the
// combo and the star bar under that; hint, swap and pause along the bottom, under the thumb.
// The board takes the rest (BoardView keeps to the same bands).
void ArrangePortrait(pl::GameObject& hud, const kit::Shape& shape) {
    const float top = shape.safeMax.y, bottom = shape.safeMin.y, left = shape.safeMin.x, right = shape.safeMax.x;
    const float cx = (left + right) / 2;
    kit::Place(hud, "LevelText", {left + 175, top - 60});
    kit::Resize(hud, "LevelText", {270, 70});
    kit::Place(hud, "ScoreLabel", {cx - 60, top - 35});
    kit::Place(hud, "ScoreText", {cx - 60, top - 90});
    kit::Place(hud, "BestLabel", {cx + 180, top - 35});
    kit::Place(hud, "BestScoreText", {cx + 180, top - 90});
    kit::Place(hud, "TimerText", {right - 100, top - 60});

    const float barWidth = std::min(1000.f, right - left - 60), barY = top - 155;
    kit::Place(hud, "TimerBarBack", {cx, barY});
    kit::Resize(hud, "TimerBarBack", {barWidth, 42});
    kit::Place(hud, "TimerBar", {cx - barWidth / 2 + 5, barY});
    kit::Resize(hud, "TimerBar", {barWidth - 10, 32});

    kit::Place(hud, "Combo", {left + 100, top - 255});
    kit::Place(hud, "StarBar", {cx + 170, top - 265});

    const float row = bottom + 100;
    kit::Place(hud, "HintButton", {cx - 250, row});
    kit::Place(hud, "SwapButton", {cx + 70, row});
    kit::Place(hud, "PauseButton", {right - 120, row});
}

void ArrangeHud(pl::GameObject& canvas, const kit::Shape& shape) {
    pl::GameObject* hud = canvas.Find("GUI_UI");
    if (!hud) return;
    if (!shape.portrait()) {
        // Landscape keeps the built places, drawn smaller if the safe area asks.
        kit::FitInto(hud, {1920, 1080}, shape);
        return;
    }
    hud->SetLocalScale({1, 1, 1});
    hud->SetLocalPosition({0, 0, 0});
    ArrangePortrait(*hud, shape);
}

}  // namespace

GUI_UI* BuildHud(pl::GameObject* canvas) {
    auto* hud = kit::Group(canvas, "GUI_UI");
    auto* gui = hud->AddComponent<GUI_UI>();

    // Top left: where the player stands.
    gui->level = kit::Label(hud, "LevelText", "Level 1", 58, {250, 70}, {-790, kTop});
    gui->level->bold = true;
    Caption(hud, "ScoreLabel", "SCORE", {-540, kTop + 36});
    gui->score = kit::Label(hud, "ScoreText", "0", 54, {200, 64}, {-540, kTop - 16});
    gui->score->bold = true;
    Caption(hud, "BestLabel", "BEST", {-320, kTop + 36});
    gui->bestScore = kit::Label(hud, "BestScoreText", "0", 46, {200, 56}, {-320, kTop - 16});

    // Top right: the clock and pause.
    gui->timerBar = Bar(hud, "TimerBar", {150, kTop}, {580, 42});
    gui->timer = kit::Label(hud, "TimerText", "---", 54, {160, 64}, {540, kTop});
    gui->timer->bold = true;
    kit::IconButton(hud, "PauseButton", "ui/icon_pause", {130, 130}, {850, kTop}, nullptr);

    // Bottom: combo and stars on the left, hint and swap on the right, large enough for a thumb.
    gui->Combo = ComboWidget(hud);
    StarBar(hud);
    auto* hint = kit::IconButton(hud, "HintButton", "ui/icon_hint", {150, 150}, {540, kBottom}, kit::Call(gui, &GUI_UI::Hint));
    auto* swap = kit::IconButton(hud, "SwapButton", "ui/icon_swap", {150, 150}, {840, kBottom}, kit::Call(gui, &GUI_UI::Swap));
    gui->hint = Badge(hint, "HintText");
    gui->swap = Badge(swap, "SwapText");
    gui->hintButton = hint->gameObject()->AddComponent<pl::CanvasGroup>();
    gui->swapButton = swap->gameObject()->AddComponent<pl::CanvasGroup>();
    kit::Arrange(canvas, ArrangeHud);
    return gui;
}

}  // namespace pairlink
