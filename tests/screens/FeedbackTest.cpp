// What a player sees at once when a pick goes wrong or a link is made.
#include "PlayFixture.h"

#include "board/KuvoItem.h"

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

}  // namespace
}  // namespace pairlink
