#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Input.h"
#include "platform/core/Math.h"

namespace pl {

class Button;
class Scene;
class Widget;

// Plays the game from the keyboard with no knowledge of the game: the arrow keys move a
// visible cursor between the buttons a tap could reach (the nearest one in that direction),
// Enter or Space clicks the focused one, Tab cycles the buttons of the topmost open panel,
// and a table of keys clicks buttons by object name (H for "HintButton" and so on). The
// cursor is the "ui/cursor" picture drawn around the focused button, above everything;
// a mouse press hides it until the next key.
class KeyboardNavigator : public Component {
public:
    // The key table: a key clicks the first of its named buttons that can be reached.
    static void SetKeyButtons(Key key, std::vector<std::string> buttonNames);
    static const std::map<Key, std::vector<std::string>>& KeyButtons();
    static void ResetKeyButtons();  // H, S, P and Escape as the game ships them

    // The scene's navigator, added on a new top-level object when it has none.
    static KeyboardNavigator* Install(Scene& scene);

    // Interactable buttons whose centre a tap would reach now, in drawing order.
    static std::vector<Button*> ReachableButtons(Scene& scene);
    // The rectangle that takes a button's taps: its own widget, or a child's.
    static Widget* HitArea(const Button& button);

    Button* focused() const { return focus_.get(); }
    bool cursorVisible() const { return visible_; }
    void Focus(Button* button);

    void Awake() override;
    void Update() override;
    void OnGUI() override;

private:
    void Move(Vec2 direction, const std::vector<Button*>& reachable);
    void Cycle(const std::vector<Button*>& reachable);
    bool ClickNamed(const std::vector<std::string>& names, const std::vector<Button*>& reachable);
    Button* Nearest(Vec2 point, const std::vector<Button*>& reachable) const;

    Ref<Button> focus_;
    Ref<Button> flashed_;  // drawn pressed for a moment after Enter or Space
    double flashUntil_ = 0;
    Ref<GameObject> cursor_;
    bool visible_ = false;
    Vec2 lastFocus_;
    bool haveLastFocus_ = false;
};

}  // namespace pl
