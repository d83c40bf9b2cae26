#pragma once

namespace pl { class Scene; }

namespace pairlink {

// A small scene that shows the engine at work without a window: a button that counts its
// presses, a timed sequence that ticks once a second, and a ray cast between two boxes.
void BuildDemoScene(pl::Scene& scene);

}  // namespace pairlink
