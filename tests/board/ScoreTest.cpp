// Points for removed tiles: 5 × combo + 5 each, shown where the tile was.
#include <gtest/gtest.h>

#include "BoardKit.h"
#include "platform/ui/Text.h"

namespace pairlink::testing {
namespace {

// Plays links on small drawn boards and checks the score, the combo and the floating texts that
// come of them. Both tiles of a link are scored with the combo as it stood before that link, and
// the combo then goes up by one: 2 × (5 × 0 + 5) = 10 first, then 20, then 30.
TEST(Score, EachLinkInARowScoresMore) {
    DrawnBoard b("AABBCC\nDD.EE.");
    ASSERT_TRUE(b.started);
    b.Link(0, 0, 0, 1);
    EXPECT_EQ(b.game().Score, 10);
    EXPECT_EQ(b.game().Combo, 1);
    b.Link(0, 2, 0, 3);
    EXPECT_EQ(b.game().Score, 10 + 20);
    EXPECT_EQ(b.game().Combo, 2);
    b.Link(0, 4, 0, 5);
    EXPECT_EQ(b.game().Score, 10 + 20 + 30);
    // A failed pick ends the combo: the next link scores 5 a tile again.
    b.Link(1, 0, 1, 3);
    EXPECT_EQ(b.game().Combo, 0);
    b.Link(1, 0, 1, 1);
    EXPECT_EQ(b.game().Score, 60 + 10);
}

std::vector<pl::GameObject*> FloatingTexts(DrawnBoard& b) {
    std::vector<pl::GameObject*> out;
    for (auto* o : b.runner().scene().AllObjects(false))
        if (o->name == "FloatingText") out.push_back(o);
    return out;
}

TEST(Score, FloatingTextShowsThePointsWhereTheTileWas) {
    DrawnBoard b("AA");
    ASSERT_TRUE(b.started);
    // Read before the link, because the tile leaves the board with it.
    const pl::Vec2 where = b.At(0, 1)->gameObject()->position().xy();
    b.Link(0, 0, 0, 1);
    std::vector<pl::GameObject*> texts = FloatingTexts(b);
    ASSERT_EQ(texts.size(), 2u);
    auto* text = texts[1]->GetComponent<pl::Text>();
    EXPECT_EQ(text->text, "+5");
    EXPECT_EQ(text->color, (pl::Color{1.f, 235.f / 255.f, 4.f / 255.f, 1.f}));
    EXPECT_EQ(texts[1]->position().xy(), where);

    b.game().Combo = 3;
    b.game().ShowFloatingText("Bonus", {1, 2}, pl::Color::white());
    // ShowFloatingText adds the points itself, whatever text it is given: with the combo at 3 that
    // is 5 × 3 + 5 = 20.
    EXPECT_EQ(b.game().Score, 10 + 20);
    texts = FloatingTexts(b);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts.back()->GetComponent<pl::Text>()->text, "Bonus");
}

TEST(Score, TheLastPairReportsSuccessBeforeItsLastPoints) {
    DrawnBoard b("AB\nAB");
    ASSERT_TRUE(b.started);
    b.Link(0, 0, 1, 0);
    b.Link(0, 1, 1, 1);
    EXPECT_EQ(b.game().Score, 10 + 20);
    // Success comes between the last pair's two awards: 10 from the first link and 10 for one tile
    // make 20, and the other tile brings the final 30.
    EXPECT_EQ(b.probe().scoreAtSuccess, 10 + 10);
    EXPECT_EQ(b.probe().Count("ISuccess"), 1);
}

}  // namespace
}  // namespace pairlink::testing
