// pairlink-sim's board queries, run as the command runs them, on board files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestClips.h"
#include "tools/sim/SimCommand.h"

namespace pairlink::testing {
namespace {

// Writes small board files to a temporary directory, calls the link and alive commands on them
// in-process and compares exit code, output and error text. Board() makes a file and returns its
// path, which goes first in the arguments of Run(). Cells count from 0, and an answer of "not
// linked" or "dead" still exits with 0, while refused input exits with 2.
class SimQueries : public ::testing::Test {
protected:
    SimQueries() {
        dir = std::filesystem::temp_directory_path() /
              ("pairlink-sim-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Makes parent directories too, which the parameterized tests need: their names contain a
        // slash, as in IsRefusedWithThePlaceNamed/NoRows.
        std::filesystem::create_directories(dir);
    }
    ~SimQueries() override { std::filesystem::remove_all(dir); }

    std::string Board(const std::string& name, const std::string& text) {
        const auto path = dir / name;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a command opens it.
        std::ofstream(path) << text;
        return path.string();
    }
    int Run(int (*command)(const std::vector<std::string>&, std::ostream&, std::ostream&), std::vector<std::string> args) {
        // Cleared first, so that a test with several runs sees just the latest one's text.
        out.str("");
        err.str("");
        return command(args, out, err);
    }

    std::filesystem::path dir;
    std::ostringstream out, err;
};

TEST_F(SimQueries, LinkPrintsThePathFromTheSecondTapToTheFirst) {
    const std::string board = Board("ring.txt", "# top row ends\nABCA\nDEFG\nHIJK\n");
    EXPECT_EQ(Run(sim::RunLink, {board, "0", "0", "0", "3"}), 0) << err.str();
    // Row -1 is the empty ring above the board: B and C block the straight way, so the path goes
    // up, across and down.
    EXPECT_EQ(out.str(), "{\"linked\": true, \"segments\": 3, \"path\": [[0, 3], [-1, 3], [-1, 0], [0, 0]]}\n");
    EXPECT_EQ(Run(sim::RunLink, {board, "0", "0", "2", "3"}), 0);
    EXPECT_EQ(out.str(), "{\"linked\": false}\n");
    // Both corners, (2, 0) and (0, 2), are free for a two-segment path; the expected text pins the
    // choice of (2, 0).
    EXPECT_EQ(Run(sim::RunLink, {Board("two.txt", "A..\n.B.\n..A\n"), "0", "0", "2", "2"}), 0);
    EXPECT_EQ(out.str(), "{\"linked\": true, \"segments\": 2, \"path\": [[2, 2], [2, 0], [0, 0]]}\n");
}

TEST_F(SimQueries, AliveGivesTheVerdictAndTheHintedPair) {
    const std::string fixture = Board("fixture.txt",
                                      ".....BC.....\n.....D......\n.......E..A.\n......F..G..\n"
                                      ".A.H.....I..\n.J..KL......\n...........M\n");
    EXPECT_EQ(Run(sim::RunAlive, {fixture}), 0) << err.str();
    EXPECT_EQ(out.str(), "{\"alive\": true, \"hint\": [[2, 10], [4, 1]]}\n");
    // The two A's sit in opposite corners with no gap between them, so the way round the outside
    // would take four segments, and the board counts as dead.
    EXPECT_EQ(Run(sim::RunAlive, {Board("dead.txt", "ABC\nDEF\nGHA\n")}), 0);
    EXPECT_EQ(out.str(), "{\"alive\": false, \"hint\": null}\n");
}

struct BadInput {
    const char* name;
    const char* board;  // nullptr: no such file
    // Empty to run the alive command on the board alone; otherwise the two cells for the link
    // command.
    std::vector<std::string> cells;
    const char* message;  // what the complaint says, after the file's name
};

class SimBadInput : public SimQueries, public ::testing::WithParamInterface<BadInput> {};

TEST_P(SimBadInput, IsRefusedWithThePlaceNamed) {
    const BadInput& c = GetParam();
    const std::string path = c.board ? Board("bad.txt", c.board) : (dir / "missing.txt").string();
    std::vector<std::string> args{path};
    args.insert(args.end(), c.cells.begin(), c.cells.end());
    // The path alone makes one argument, which selects RunAlive; added cells select RunLink.
    EXPECT_EQ(Run(args.size() == 1 ? sim::RunAlive : sim::RunLink, args), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), path + c.message + "\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, SimBadInput, ::testing::Values(
    BadInput{"RaggedRows", "AB\n# note\nABC\n", {}, ":3:3: row has 3 cells, the first row has 2"},
    BadInput{"UnknownCharacter", "AB\nA-B\n", {}, ":2:2: unknown character '-' (a picture is A-Z, a-z or 0-9; '.' is an empty cell)"},
    BadInput{"MissingFile", nullptr, {}, ": cannot open the file"},
    BadInput{"NoRows", "# nothing\n", {}, ": no rows (one line per row, '.' for an empty cell)"},
    BadInput{"OffTheBoard", "AA\n", {"0", "0", "1", "0"}, ": row 1 column 0 is off the board (1 rows, 2 columns, counted from 0)"},
    BadInput{"EmptyCell", "# a gap\nA.A\n", {"0", "1", "0", "0"}, ":2:2: row 0 column 1 is an empty cell"},
    BadInput{"NotANumber", "AA\n", {"0", "x", "0", "1"}, ": '0 x' is not a row and a column (two whole numbers)"},
    BadInput{"TooManyColumns", "AABBCCDDEEFFGGHHIIJJKK\n", {}, ": the board has 1 rows and 22 columns; the game's boards have at most 12 rows and 20 columns"},
    BadInput{"TooManyRows", "AA\nAA\nAA\nAA\nAA\nAA\nAA\nAA\nAA\nAA\nAA\nAA\nAA\n", {}, ": the board has 13 rows and 2 columns; the game's boards have at most 12 rows and 20 columns"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pairlink::testing
