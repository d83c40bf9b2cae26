#pragma once
#include "platform/core/Component.h"

namespace pairlink {

// Starts loading the level map ("SelectLevel") in the background as soon as its scene runs.
class LoadLevel : public pl::Component {
public:
    void Start() override;
};

}  // namespace pairlink
