#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace pl { class Text; }

namespace pairlink {

// A dotted "LOADING" animation: "LOADING", "LOADING.", "LOADING..", "LOADING...", again and
// again, one step every `time` seconds.
class Loading : public pl::Component {
public:
    pl::Ref<pl::Text> text;
    float time = 0.25f;  // seconds per step

    void Start() override;

private:
    pl::Task LoadingCo();
};

}  // namespace pairlink
