#pragma once
#include "platform/core/Component.h"

namespace pairlink {

// Buttons that open the maker's store page, the privacy policy and the game's store page.
class MoreGame : public pl::Component {
public:
    void More();
    void Privacy();
    void Rate();
};

}  // namespace pairlink
