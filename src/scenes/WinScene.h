#pragma once

namespace pl { class Scene; }

namespace pairlink {

// The scene "Win" that a won level scene ends in: a results card with the stored money,
// whose buttons appear after two seconds together with the prepared interstitial and the
// review prompt; continue, share, rate and more-games buttons; the banner on top.
void BuildWinScene(pl::Scene& scene);

}  // namespace pairlink
