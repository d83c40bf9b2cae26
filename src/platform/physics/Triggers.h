#pragma once

namespace pl {

class Scene;

// Once per frame, after the frame steps: finds the pairs of switched-on colliders on
// active objects of scene, at least one of them a trigger, that overlap now and did not
// at the last step, and calls OnTriggerEnter on the ITriggerListener components of both
// objects. Touching faces count as overlapping.
void StepTriggers(Scene& scene);

}  // namespace pl
