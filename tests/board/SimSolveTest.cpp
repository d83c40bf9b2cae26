// pairlink-sim solve, run as the command runs it, on board files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/sim/SolveCommands.h"

namespace pairlink::testing {
namespace {

// Runs the solve command on a board written to a temporary file and checks its verdict, links,
// node count and exit code, then does the same for the deals table, which needs no board. Solve()
// rewrites the one board file and clears both streams, so the streams hold the latest call's text.
class SimSolve : public ::testing::Test {
protected:
    SimSolve() {
        dir = std::filesystem::temp_directory_path() /
              ("pairlink-solve-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    ~SimSolve() override { std::filesystem::remove_all(dir); }

    int Solve(const std::string& text, std::vector<std::string> options) {
        const auto path = dir / "board.txt";
        std::ofstream(path) << text;
        // The board's path goes ahead of the options, where the command expects it.
        options.insert(options.begin(), path.string());
        out.str("");
        err.str("");
        return sim::RunSolve(options, out, err);
    }

    std::filesystem::path dir;
    std::ostringstream out, err;
};

TEST_F(SimSolve, PrintsVerdictLinksAndNodesAndGravityChangesTheVerdict) {
    ASSERT_EQ(Solve("AB\nCC\nBA\n", {}), 0) << err.str();
    // The C's are the one opening move. Once their row is empty, the A's link through it in three
    // segments, and then the B's.
    EXPECT_EQ(out.str(), "{\"verdict\": \"solvable\", \"links\": [[[1, 0], [1, 1]], [[0, 0], [2, 1]], [[0, 1], [2, 0]]], \"nodes\": 3}\n");
    ASSERT_EQ(Solve("AB\nCC\nBA\n", {"--gravity", "Down"}), 0);
    // With gravity the top row drops into the gap, leaving AB over BA; both pairs are then
    // diagonal and blocked, so the search ends after two nodes.
    EXPECT_EQ(out.str(), "{\"verdict\": \"unsolvable\", \"links\": [], \"nodes\": 2}\n");
    ASSERT_EQ(Solve("AAA\n", {"--explosion", "0:1"}), 0);
    // The quotes are part of the search text, so "unsolvable" cannot match.
    EXPECT_NE(out.str().find("\"solvable\""), std::string::npos);
    ASSERT_EQ(Solve("AAA\n", {"--locked", "0:1"}), 0);
    EXPECT_NE(out.str().find("\"solvable\""), std::string::npos);
    // This row can be won, but one node is too few to prove it: the verdict is "unknown" and the
    // exit code still 0.
    ASSERT_EQ(Solve("ABAB\n", {"--nodes", "1"}), 0);
    EXPECT_NE(out.str().find("\"unknown\""), std::string::npos);
}

TEST_F(SimSolve, RefusesBadOptions) {
    EXPECT_EQ(Solve("AA\n", {"--gravity", "Sideways"}), 2);
    EXPECT_NE(err.str().find("not one of None, Up, Down, Left, Right"), std::string::npos);
    EXPECT_EQ(Solve("A.A\n", {"--locked", "0:1"}), 2);
    EXPECT_NE(err.str().find("row 0 column 1 holds no tile"), std::string::npos);
    EXPECT_EQ(Solve("AA\n", {"--explosion", "zero"}), 2);
    // Called directly because Solve() would put a board path in, and this case is about having no
    // arguments.
    EXPECT_EQ(sim::RunSolve({}, out, err), 2);
}

TEST_F(SimSolve, DealsPrintsTheWinnableShareOfEveryLevel) {
    ASSERT_EQ(sim::RunDeals({"--runs", "2", "--mode", "ClassicEasy"}, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("| Level | Gravity | Raw deals proved solvable | Proved after the search |"), std::string::npos);
    EXPECT_NE(out.str().find("| 1 | None | 100 % | 100 % | 0 % |"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("| 12 | Up |"), std::string::npos);
    EXPECT_EQ(sim::RunDeals({"--runs", "zero"}, out, err), 2);
}

}  // namespace
}  // namespace pairlink::testing
