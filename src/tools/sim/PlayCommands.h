#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace pairlink::sim {

// `play --mode NAME --level N [--seed S] [--pace SECONDS]`: the bot plays one level and
// prints the outcome as one JSON line.
int RunPlay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// `balance [--runs K] [--pace SECONDS]`: every level of every mode K times; a Markdown
// table per mode.
int RunBalance(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace pairlink::sim
