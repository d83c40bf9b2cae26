/*
 * Checks when the review dialog appears, what each of its answers does and what happens when its
 * scene goes away. A test sets the launch number through the stored preferences, counts events,
 * asks, and then taps a button by name. Asking returns at once whether a dialog was opened, while
 * drawing it and reporting its close need a step of the runner.
 */
#include "ServiceFixture.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Application.h"
#include "platform/services/ReviewPrompt.h"
#include "platform/services/SettingsFile.h"

namespace {
using namespace pl;

class ReviewPromptTest : public ServiceFixture {
protected:
    // The application starts for the n-th time.
    ReviewPrompt& Launch(int n) {
        // Stores one launch fewer because creating the instance counts the present one. The value
        // has to be written before Reset and Instance, so that the new instance starts from it.
        PlayerPrefs::SetInt(ReviewPrompt::kLaunchesKey, n - 1);
        ReviewPrompt::Reset();
        return ReviewPrompt::Instance();
    }
    bool Ask(ReviewPrompt& prompt) {
        return prompt.ShowIfConditionsMet([this] { events.push_back("closed"); });
    }
};

TEST_F(ReviewPromptTest, AsksFromTheSecondLaunchAfterThreeEvents) {
    struct Case { int launch; int events; bool shown; };
    // Both limits must be met: five events do not make up for a first launch, nor does a second
    // launch for only two events. Larger numbers, such as 4 and 9, still pass.
    for (auto c : {Case{1, 5, false}, Case{2, 2, false}, Case{2, 3, true}, Case{4, 9, true}}) {
        PlayerPrefs::DeleteAll();
        auto& prompt = Launch(c.launch);
        for (int i = 0; i < c.events; ++i) prompt.IncrementEventCount();
        EXPECT_EQ(Ask(prompt), c.shown) << "launch " << c.launch << ", " << c.events << " events";
        runner->Step();
        EXPECT_EQ(Drawn("ReviewPromptPanel"), c.shown);
        if (c.shown) {
            // Answers the dialog so that the next case does not begin with one still open, which
            // would refuse its request.
            ASSERT_TRUE(runner->TapObject("ReviewLater"));
        }
        runner->Step();
    }
}

TEST_F(ReviewPromptTest, EachAnswerClosesOnceAndDecidesWhetherItAsksAgain) {
    struct Case { const char* button; bool opensStore; bool asksAgainAfterThreeMore; };
    for (auto c : {Case{"ReviewRate", true, false}, Case{"ReviewLater", false, true}, Case{"ReviewNever", false, false}}) {
        PlayerPrefs::DeleteAll();
        // Forgets the addresses opened by the previous answer, so the count below is for this
        // button alone.
        Application::Reset();
        events.clear();
        auto& prompt = Launch(2);
        for (int i = 0; i < 3; ++i) prompt.IncrementEventCount();
        ASSERT_TRUE(Ask(prompt));
        EXPECT_FALSE(Ask(prompt));  // one dialog at a time
        runner->Step();
        ASSERT_TRUE(runner->TapObject(c.button)) << c.button;
        runner->Step();
        // Exactly one entry: the refused second request also passed a callback, and that one must
        // not run.
        EXPECT_EQ(events, std::vector<std::string>{"closed"}) << c.button;
        EXPECT_FALSE(Drawn("ReviewPromptPanel"));
        ASSERT_EQ(Application::openedAddresses().size(), c.opensStore ? 1u : 0u) << c.button;
        if (c.opensStore) {
            EXPECT_EQ(Application::openedAddresses()[0], SettingsFile::GetString("store.gamePage"));
        }

        EXPECT_FALSE(Ask(prompt)) << c.button;  // the counted events start again
        // A third launch with three new events meets both limits again, so only the remembered
        // answer can make the prompt refuse.
        auto& next = Launch(3);
        for (int i = 0; i < 3; ++i) next.IncrementEventCount();
        EXPECT_EQ(Ask(next), c.asksAgainAfterThreeMore) << c.button;
        runner->Step();
        if (next.isShowing()) runner->TapObject("ReviewLater");
    }
}

TEST_F(ReviewPromptTest, TheDialogLivesOnlyWithItsSceneAndSpendsNothingUnanswered) {
    auto& prompt = Launch(2);
    for (int i = 0; i < 3; ++i) prompt.IncrementEventCount();
    ASSERT_TRUE(Ask(prompt));
    runner->Load("b");
    EXPECT_FALSE(prompt.isShowing());
    EXPECT_TRUE(events.empty());
    // No events were added since the first request, so the three counted before the scene change
    // must still be there.
    EXPECT_TRUE(Ask(prompt));  // the counters were not spent by a dialog nobody answered
}

}  // namespace
