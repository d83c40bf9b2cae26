#include "tools/sim/SimCommand.h"

namespace pairlink::sim {

const std::vector<SimCommand>& Commands() {
    static const std::vector<SimCommand> list = {
        {"link", "BOARD R1 C1 R2 C2", RunLink},
        {"alive", "BOARD", RunAlive},
    };
    return list;
}

}  // namespace pairlink::sim
