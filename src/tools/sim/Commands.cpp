#include "tools/sim/SimCommand.h"

#include "tools/sim/PlayCommands.h"
#include "tools/sim/SolveCommands.h"

namespace pairlink::sim {

const std::vector<SimCommand>& Commands() {
    static const std::vector<SimCommand> list = {
        {"link", "BOARD R1 C1 R2 C2", RunLink},
        {"alive", "BOARD", RunAlive},
        {"play", "--mode NAME --level N [--seed S] [--pace SECONDS]", RunPlay},
        {"solve", "BOARD [--gravity None|Up|Down|Left|Right] [--locked R:C,...] [--explosion R:C,...] [--nodes N]", RunSolve},
        {"deals", "[--runs K] [--mode NAME]", RunDeals},
        {"balance", "[--runs K] [--pace SECONDS] [--mode NAME]", RunBalance},
    };
    return list;
}

}  // namespace pairlink::sim
