#pragma once
#include <functional>
#include <string>
#include <vector>

namespace pairlink::sim {

// Runs job(0) … job(count - 1) in child processes, as many at once as the machine has cores,
// and returns each job's text in job order. A child starts as a copy of this process, so
// the game's single instances and the shared generator are its own; runs cannot meet.
// Where processes cannot be started the jobs run here, one after another.
std::vector<std::string> RunInParallel(int count, const std::function<std::string(int)>& job);

}  // namespace pairlink::sim
