// The dead-board check one second after each link, and the reshuffle.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>

#include "BoardKit.h"
#include "board/GridPairSearch.h"
#include "game/GlobalValue.h"
#include "platform/physics/BoxCollider2D.h"
#include "screens/MenuManager.h"

namespace pairlink::testing {
namespace {

// The top row links away in two moves; what is left is dead, with pictures on two tiles each.
constexpr const char* kDiesAfterTwoLinks =
    "XXYY\n"
    "CABD\n"
    "EBAF\n"
    "GHIJ";

// Opens the dead-board panel into an object the test can watch.
pl::GameObject* WatchCantLinkPanel(DrawnBoard& b) {
    pl::GameObject* panel = b.runner().scene().CreateObject("CantLinkPanel");
    panel->SetActive(false);
    MenuManager::Instance->GUI_CantLinkItems = panel;
    return panel;
}

TEST(DeadBoard, WithSwapsLeftOffersTheSwap) {
    DrawnBoard b(kDiesAfterTwoLinks);
    ASSERT_TRUE(b.started);
    pl::GameObject* panel = WatchCantLinkPanel(b);
    b.game().SwapLeft = 2;
    b.Link(0, 0, 0, 1);
    b.runner().StepSeconds(1.2f);
    EXPECT_FALSE(panel->activeSelf()) << "the top row still links";
    b.Link(0, 2, 0, 3);
    b.runner().StepSeconds(0.9f);
    EXPECT_FALSE(panel->activeSelf()) << "the check looks one second after the link";
    b.runner().StepSeconds(0.2f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(b.game().State, GameManager::GameState::Playing);
    EXPECT_EQ(b.probe().Count("IGameOver"), 0);
}

// Two links within the second leave two checks pending; the first ends the game and the
// second finds the attempt over: one game over, one sound, one panel.
TEST(DeadBoard, TheFirstPendingCheckEndsTheGameAndTheSecondFindsItOver) {
    DrawnBoard b(kDiesAfterTwoLinks);
    ASSERT_TRUE(b.started);
    b.game().GameMode = "ClassicEasy";
    GlobalValue::Reach("ClassicEasy", 4);
    GlobalValue::CurrentScore("ClassicEasy", 120);
    b.game().SwapLeft = 0;
    b.Link(0, 0, 0, 1);
    b.Link(0, 2, 0, 3);  // within the second: both checks see the dead board
    b.runner().StepSeconds(1.2f);
    EXPECT_EQ(b.probe().Count("IGameOver"), 1);
    EXPECT_EQ(b.game().State, GameManager::GameState::GameOver);
    EXPECT_FALSE(b.game().isPlaying);
    EXPECT_EQ(GlobalValue::Reach("ClassicEasy"), 1);
    EXPECT_EQ(GlobalValue::CurrentScore("ClassicEasy"), 0);
    EXPECT_EQ(b.Played("gameover"), 1);
}

TEST(DeadBoard, CheckAfterTheLastLinkDoesNothing) {
    DrawnBoard b("A.A");
    ASSERT_TRUE(b.started);
    b.game().SwapLeft = 0;
    b.Link(0, 0, 0, 2);
    EXPECT_EQ(b.game().State, GameManager::GameState::GameSuccess);
    b.runner().StepSeconds(1.5f);
    EXPECT_EQ(b.game().State, GameManager::GameState::GameSuccess);
    EXPECT_EQ(b.probe().Count("IGameOver"), 0);
}

// A tile left with no partner (the locked extra of the Explosion deal) can never be linked:
// the check takes it off as an explosion would, and the level is complete.
TEST(DeadBoard, LoneTilesLeaveAndCompleteTheLevel) {
    DrawnBoard b("AB.A", [](LevelBoard& l) { l.Mode = KuvoGame::GameMode::Explosion; });
    ASSERT_TRUE(b.started);
    KuvoItem* lone = b.At(0, 1);
    lone->Init(lone->spriteX, lone->ID, true, false);
    b.game().SwapLeft = 0;
    b.Link(0, 0, 0, 3);
    EXPECT_EQ(b.game().Score, 10);
    b.runner().StepSeconds(1.2f);
    EXPECT_EQ(b.Tiles(), 0);
    EXPECT_EQ(b.probe().Count("ISuccess"), 1);
    EXPECT_EQ(b.probe().Count("IGameOver"), 0);
    EXPECT_EQ(b.game().State, GameManager::GameState::GameSuccess);
    EXPECT_EQ(b.game().Score, 10 + 10) << "scored with the combo of 1 the link left";
}

using Flags = std::tuple<int, bool, bool>;  // picture, locked, explosion mark

std::multiset<Flags> Contents(HandleGameplay& board) {
    std::multiset<Flags> out;
    for (auto& t : board.kuvoItems) out.insert({t->ID, t->isLocked(), t->isExplosion()});
    return out;
}

TEST(Reshuffle, KeepsPicturesWithTheirFlagsAndTheTilesInPlace) {
    DrawnBoard b("ABCD\nDCBA\nEFEF");
    ASSERT_TRUE(b.started);
    b.At(0, 0)->Init(b.At(0, 0)->spriteX, b.At(0, 0)->ID, true, false);
    b.At(1, 1)->Init(b.At(1, 1)->spriteX, b.At(1, 1)->ID, false, true);
    b.At(2, 3)->Init(b.At(2, 3)->spriteX, b.At(2, 3)->ID, true, true);
    const auto before = Contents(b.board());
    std::vector<pl::Vec3> places;
    for (auto& t : b.board().kuvoItems) places.push_back(t->gameObject()->position());
    b.board().startItem = b.At(1, 0);

    b.board().Swap();
    EXPECT_EQ(Contents(b.board()), before);
    for (size_t k = 0; k < places.size(); ++k) EXPECT_EQ(b.board().kuvoItems[k]->gameObject()->position(), places[k]);
    EXPECT_TRUE(b.board().AnyLinkable());
    EXPECT_FALSE(b.board().startItem);
    EXPECT_EQ(b.Played("swap"), 1);
    for (auto& t : b.board().kuvoItems) EXPECT_EQ(DrawnBoard::Fired(t.get(), "swap"), b.board().swapAttempts);
}

TEST(Reshuffle, GivesUpAtOnceWhenNoTwoTilesShareAPicture) {
    DrawnBoard b("ABC\n...\nDEF");
    ASSERT_TRUE(b.started);
    const auto before = Contents(b.board());
    b.board().Swap();
    EXPECT_EQ(b.board().swapAttempts, 0);
    EXPECT_EQ(Contents(b.board()), before);
    EXPECT_EQ(b.Played("swap"), 1);
}

// The ray-cast pair test against a plain grid search, on many random boards: every tile's
// verdict must agree. One board is rearranged for each case: a tile is "empty" when it is
// off the board list and out of the board's model.
TEST(PairTest, AgreesWithAGridSearch) {
    const int rows = 6, cols = 9;
    std::string full;
    for (int r = 0; r < rows; ++r) full += std::string(static_cast<size_t>(cols), 'A') + "\n";
    DrawnBoard b(full);
    ASSERT_TRUE(b.started);
    HandleGameplay& board = b.board();
    const std::vector<pl::Ref<KuvoItem>> tiles = board.kuvoItems;
    std::mt19937 rng(20240601);
    int disagreements = 0, alive = 0, dead = 0;
    for (int round = 0; round < 300; ++round) {
        const double density = std::uniform_real_distribution<double>(0.2, 1.0)(rng);
        const int pictures = std::uniform_int_distribution<int>(2, 80)(rng);
        std::vector<int> ids(tiles.size(), -1);
        board.kuvoItems.clear();
        for (size_t k = 0; k < tiles.size(); ++k) {
            const bool present = std::uniform_real_distribution<double>(0, 1)(rng) < density;
            ids[k] = present ? std::uniform_int_distribution<int>(0, pictures - 1)(rng) : -1;
            const int index = tiles[k]->tileIndex;
            if (present) {
                board.model.Restore(index);
                tiles[k]->Init(tiles[k]->spriteX, ids[k], false, false);
                board.kuvoItems.push_back(tiles[k]);
            } else {
                board.model.Remove(index);
            }
        }
        const GridPairSearch grid(rows, cols, ids);
        for (size_t k = 0; k < tiles.size(); ++k) {
            if (ids[k] < 0) continue;
            bool gridSays = false;
            for (size_t other = 0; other < tiles.size() && !gridSays; ++other)
                gridSays = other != k && grid.Linkable(static_cast<int>(k), static_cast<int>(other));
            if (tiles[k]->CheckHint(false) != gridSays && ++disagreements <= 5)
                ADD_FAILURE() << "round " << round << " tile (" << k / cols << "," << k % cols << "): grid says " << gridSays;
        }
        const bool any = board.AnyLinkable();
        EXPECT_EQ(any, grid.AnyLinkable()) << "round " << round;
        (any ? alive : dead)++;
    }
    EXPECT_GT(alive, 0);
    EXPECT_GT(dead, 0);
}

// The move-mode search finds exactly the pairs the grid search links.
TEST(PairTest, TapsLinkExactlyTheLinkablePairs) {
    std::mt19937 rng(77);
    const int rows = 4, cols = 6;
    for (int round = 0; round < 40; ++round) {
        std::string text;
        std::vector<int> ids;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                const bool present = std::uniform_real_distribution<double>(0, 1)(rng) < 0.7;
                const char ch = present ? static_cast<char>('A' + std::uniform_int_distribution<int>(0, 4)(rng)) : '.';
                text += ch;
                ids.push_back(present ? BoardDrawing::PictureId(ch) : -1);
            }
            text += "\n";
        }
        std::vector<std::pair<int, int>> pairs;
        for (int a = 0; a < rows * cols; ++a)
            for (int z = 0; z < rows * cols; ++z)
                if (a != z && ids[static_cast<size_t>(a)] >= 0 && ids[static_cast<size_t>(a)] == ids[static_cast<size_t>(z)]) pairs.push_back({a, z});
        if (pairs.empty()) continue;
        const auto [first, second] = pairs[static_cast<size_t>(std::uniform_int_distribution<size_t>(0, pairs.size() - 1)(rng))];
        const bool expected = GridPairSearch(rows, cols, ids).Linkable(first, second);
        DrawnBoard b(text);
        ASSERT_TRUE(b.started);
        b.Link(first / cols, first % cols, second / cols, second % cols);
        EXPECT_EQ(!b.board().Points.empty(), expected) << text << "tapped " << first << " then " << second;
    }
}

}  // namespace
}  // namespace pairlink::testing
