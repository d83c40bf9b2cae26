#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace pairlink {

class Admobs;

// When its scene (or its object) starts: counts an event towards the review prompt, shows
// the prepared interstitial, and asks for the review prompt.
class Adview : public pl::Component {
public:
    pl::Ref<Admobs> admobs;  // designer-set: the scene's Admobs
    void Start() override;
};

}  // namespace pairlink
