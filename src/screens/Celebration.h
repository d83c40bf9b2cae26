#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace pl {
class ParticleSystem;
class Text;
}  // namespace pl

namespace pairlink {

// The party of the win panel when a whole mode is done: confetti bursts from its emitters
// a few times, and the mode's summary (its total score and the stars of all its levels)
// follows the stored best stars while the panel's own stars light.
class Celebration : public pl::Component {
public:
    // Designer-set.
    std::vector<pl::Ref<pl::ParticleSystem>> emitters;
    pl::Ref<pl::Text> summary;
    int bursts = 4;
    float every = 0.45f;  // seconds between two bursts

    void OnEnable() override;
    void Update() override;

private:
    void ShowSummary();
    float elapsed_ = 0;
    int fired_ = 0;
};

}  // namespace pairlink
