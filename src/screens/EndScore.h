#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace pl {
class Text;
}

namespace pairlink {

// The score line of an end panel: the points of this attempt at the level. On the success
// and win panels it counts up from 0 (countSeconds > 0); on the others it shows the figure
// at once. It follows the score while it shows, since the last tile is scored just after the
// board reports the cleared board.
class EndScore : public pl::Component {
public:
    pl::Ref<pl::Text> label;  // designer-set
    std::string prefix = "Score ";
    float countSeconds = 0;  // how long the count-up takes; 0 shows the figure at once

    int shown() const { return shown_; }

    void OnEnable() override;
    void Update() override;

private:
    void Show(int value);
    float elapsed_ = 0;
    int shown_ = 0;
};

}  // namespace pairlink
