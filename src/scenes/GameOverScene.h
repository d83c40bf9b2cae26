#pragma once

namespace pl { class Scene; }

namespace pairlink {

// The scene "GameOver" that a lost level scene ends in: "Try Again" with a button back to
// the first scene of the build, a start-over button that erases every stored entry, the
// privacy page, and the banner on top.
void BuildGameOverScene(pl::Scene& scene);

}  // namespace pairlink
