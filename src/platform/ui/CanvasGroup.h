#pragma once
#include "platform/core/Component.h"

namespace pl {

// Group opacity and tap handling for an object and everything below it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace pl
