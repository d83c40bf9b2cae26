/*
 * Holds the one table of the simulator's subcommands, tying each name to its argument text, the
 * function that runs it and a line of help.
 */
#include "tools/sim/SimCommand.h"

#include "tools/sim/PlayCommands.h"
#include "tools/sim/SolveCommands.h"

namespace pairlink::sim {

const std::vector<SimCommand>& Commands() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid. A
    // new command needs only an entry here, with its fields in this order.
    static const std::vector<SimCommand> list = {
        {"link", "BOARD R1 C1 R2 C2", RunLink, "tap two tiles of a drawn board and print the link found"},
        {"alive", "BOARD", RunAlive, "say whether a drawn board has a pair left, and which the hint marks"},
        {"play", "--mode NAME --level N [--seed S] [--pace SECONDS]", RunPlay,
         "play a level of the game's level files with a bot and print how it went"},
        {"solve", "BOARD [--gravity None|Up|Down|Left|Right] [--locked R:C,...] [--explosion R:C,...] [--nodes N]", RunSolve,
         "say whether a drawn board can be cleared by links alone, and print the links"},
        {"deals", "[--runs K] [--mode NAME]", RunDeals, "print per level how often a deal is proved winnable"},
        {"balance", "[--runs K] [--pace SECONDS] [--mode NAME]", RunBalance,
         "play every level with the bot and print the balance tables"},
    };
    return list;
}

}  // namespace pairlink::sim
