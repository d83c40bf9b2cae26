// pairlink-sim: plays the real game scenes on the headless backend from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "tools/sim/SimCommand.h"

namespace {

// The stream is a parameter because the same text is part of the help on standard output and
// follows a mistake on standard error.
void Usage(std::ostream& out) {
    out << "usage: pairlink-sim COMMAND ARGUMENTS  (or --help, --version)\n";
    for (const auto& c : pairlink::sim::Commands()) out << "  pairlink-sim " << c.name << " " << c.usage << "\n";
}

// Both lists come from Commands(), so a new subcommand shows up here by itself.
void Help() {
    std::cout << "pairlink-sim " << PAIRLINK_VERSION
              << ": answers questions about pairlink boards and levels by playing the game's own scenes\n"
                 "without a window.\n\n";
    Usage(std::cout);
    std::cout << "\nCommands:\n";
    for (const auto& c : pairlink::sim::Commands()) std::cout << "  " << c.name << ": " << c.what << "\n";
    std::cout << "\nBOARD is a text file, one line per row from the top: '.' an empty cell, A-Z, a-z or 0-9 a\n"
                 "picture, all rows equally long, lines starting with # skipped. Cells are a row, then a\n"
                 "column, counted from 0 at the top left. link, alive and play answer in JSON.\n";
}

}  // namespace

// Returns 0 for help and version, the subcommand's own status when one runs, and 2 otherwise.
int main(int argc, char** argv) {
    const auto& commands = pairlink::sim::Commands();
    if (argc >= 2) {
        const std::string name = argv[1];
        // Tested before the table, so a subcommand called "help" would never be reached.
        if (name == "--help" || name == "-h" || name == "help") {
            Help();
            return 0;
        }
        if (name == "--version") {
            std::cout << "pairlink-sim " << PAIRLINK_VERSION << "\n";
            return 0;
        }
        // With no further arguments argv + 2 equals argv + argc, and the subcommand gets an empty
        // list.
        for (const auto& c : commands)
            if (name == c.name) return c.run(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
        std::cerr << "pairlink-sim: unknown command '" << name << "'\n";
    }
    // Reached with no command and also after an unknown one.
    Usage(std::cerr);
    return 2;
}
