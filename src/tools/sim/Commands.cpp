#include "tools/sim/SimCommand.h"

#include "tools/sim/PlayCommands.h"

namespace pairlink::sim {

const std::vector<SimCommand>& Commands() {
    static const std::vector<SimCommand> list = {
        {"link", "BOARD R1 C1 R2 C2", RunLink},
        {"alive", "BOARD", RunAlive},
        {"play", "--mode NAME --level N [--seed S] [--pace SECONDS]", RunPlay},
        {"balance", "[--runs K] [--pace SECONDS] [--mode NAME]", RunBalance},
    };
    return list;
}

}  // namespace pairlink::sim
