// What a player sees at once when a pick goes wrong or a link is made.
#include "PlayFixture.h"

#include "board/KuvoItem.h"
#include "platform/render/DrawList.h"

namespace pairlink {
namespace {

class FeedbackTest : public testing::PlayFixture {
protected:
    KuvoItem* TileAt(int row, int col) { return BoardGeometry(board()).TileAt(board(), {row, col}); }
};

TEST_F(FeedbackTest, AWrongPickShakesBothTilesAndFlashesThemRedThenTheyComeToRest) {
    Play("AABB\n");
    KuvoItem* a = TileAt(0, 0);
    KuvoItem* b = TileAt(0, 2);
    ASSERT_TRUE(a && b);
    TapTile(0, 0);
    TapTile(0, 2);
    runner.Step();
    runner.Step();
    for (KuvoItem* t : {a, b}) {
        const pl::VisualOffset& v = t->gameObject()->visual;
        EXPECT_NE(v.offset.x, 0);
        EXPECT_GT(v.tint.r, v.tint.g + 0.3f);  // red
    }
    runner.StepSeconds(0.6f);
    for (KuvoItem* t : {a, b}) {
        const pl::VisualOffset& v = t->gameObject()->visual;
        EXPECT_EQ(v.offset.x, 0);
        EXPECT_EQ(v.tint, pl::Color::white());
        EXPECT_FLOAT_EQ(v.scale.x, 1);
    }
}

// Under gravity the neighbours slide into the gap while the line still fades: the line draws
// under every tile and over the empty cells, so a tile that did not take part never looks linked.
TEST_F(FeedbackTest, TheLinkLineDrawsOverTheEmptyCellsAndUnderTheTiles) {
    Play("B..B\nCAAC\n", [](LevelBoard& l) { l._ArcadeGravityDirection = HandleGameplay::ArcadeGravityDirection::Down; });
    TapTile(1, 1);
    TapTile(1, 2);
    runner.Step();
    const auto& items = runner.drawList().items();
    auto at = [&](auto pred, bool last) {
        int found = -1;
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            if (pred(items[static_cast<size_t>(i)]) && (last || found < 0)) found = i;
        return found;
    };
    const int line = at([](const pl::DrawItem& d) { return d.kind == pl::DrawItem::Kind::Line; }, false);
    const int lastEmpty = at([](const pl::DrawItem& d) { return d.sprite == "ui/empty"; }, true);
    const int firstTile = at([](const pl::DrawItem& d) { return d.sprite == "ui/tile"; }, false);
    ASSERT_GE(line, 0);
    ASSERT_GE(lastEmpty, 0);
    ASSERT_GE(firstTile, 0);
    EXPECT_LT(lastEmpty, line);
    EXPECT_LT(line, firstTile);
}

}  // namespace
}  // namespace pairlink
