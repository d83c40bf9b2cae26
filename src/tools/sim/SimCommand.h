#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace pairlink::sim {

// One subcommand of pairlink-sim: its arguments after the command's name, a stream for the
// answer and one for complaints. Returns the exit status (0 done, 2 bad input).
struct SimCommand {
    const char* name;
    const char* usage;  // the arguments, for the help text
    int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    const char* what = "";  // one line for the help text
};

// `link BOARD R1 C1 R2 C2`: taps two tiles of a drawn board and prints the link found.
int RunLink(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// `alive BOARD`: the dead-board check's verdict and the pair the hint search marks.
int RunAlive(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Every subcommand, for main and its help text.
const std::vector<SimCommand>& Commands();

}  // namespace pairlink::sim
