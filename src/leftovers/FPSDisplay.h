#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

namespace pairlink {

// The frame time and rate, smoothed, on the text widget of its own object.
class FPSDisplay : public pl::Component {
public:
    float deltaTime = 0;  // smoothed frame time, seconds
    pl::Ref<pl::Text> fpstxt;

    void Start() override;
    void Update() override;
    void OnGUI() override;
};

}  // namespace pairlink
