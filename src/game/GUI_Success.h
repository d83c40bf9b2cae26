#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace pl {
class CanvasGroup;
class Image;
}  // namespace pl

namespace pairlink {

// The stars of the success and win panels: when the panel shows, its stars start unlit and
// light one after another, each with a chime and a little pop, as many as the star bar has
// reached by then (a cleared board always earns the first); the swap reward note shows
// with the third. The level's best stars are stored once the last of them has lit.
class GUI_Success : public pl::Component {
public:
    // Designer-set.
    pl::Ref<pl::Image> Star1, Star2, Star3;
    pl::Ref<pl::CanvasGroup> reward;  // the note about the swap reward
    pl::Color colorDisable{0.45f, 0.42f, 0.40f, 1};
    pl::Color colorEnable = pl::Color::white();
    float firstDelay = 0.35f;  // seconds before the first star
    float interval = 0.4f;     // seconds between two stars

    // Stars lit so far.
    int lit() const { return lit_; }

    void Start() override;
    void Update() override;

private:
    pl::Image* StarImage(int i) const;
    void Reveal();
    float elapsed_ = 0;
    int lit_ = 0;
    bool done_ = false;
};

}  // namespace pairlink
