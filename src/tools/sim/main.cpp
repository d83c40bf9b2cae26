// pairlink-sim: plays the real game scenes on the headless backend from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "tools/sim/SimCommand.h"

int main(int argc, char** argv) {
    const auto& commands = pairlink::sim::Commands();
    if (argc >= 2) {
        const std::string name = argv[1];
        for (const auto& c : commands)
            if (name == c.name) return c.run(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
        std::cerr << "pairlink-sim: unknown command '" << name << "'\n";
    }
    std::cerr << "usage:\n";
    for (const auto& c : commands) std::cerr << "  pairlink-sim " << c.name << " " << c.usage << "\n";
    return 2;
}
