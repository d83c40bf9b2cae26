/*
 * Checks when coroutines resume: after scaled seconds, on the next frame, at the end of a frame,
 * or when a nested coroutine finishes. The coroutines of Sequencer append a mark as they pass each
 * wait, and the tests advance the runner and read the marks to see how far they got. A coroutine
 * is started through its component and ends when that component's object is deactivated or
 * destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {
using namespace pl;

class Sequencer : public Component {
public:
    std::vector<std::string> marks;
    Task WaitOne() {
        marks.push_back("begin");
        co_await WaitSeconds(1);
        marks.push_back("after 1 s");
    }
    Task Frames() {
        co_await NextFrame();
        marks.push_back("frame " + std::to_string(Time::frameCount()));
        co_await EndOfFrame();
        marks.push_back("end of frame " + std::to_string(Time::frameCount()));
    }
    Task Inner() {
        co_await WaitSeconds(0.5f);
        marks.push_back("inner");
    }
    Task Outer() {
        // Suspends until Inner has run to its end, so "inner" is marked before "outer".
        co_await Inner();
        marks.push_back("outer");
    }
};

struct Sequences : ::testing::Test {
    HeadlessRunner runner;
    Sequencer* seq = nullptr;
    void SetUp() override {
        runner.engine().AddScene("empty", [](Scene&) {});
        runner.Load("empty");
        // The scene owns the component; this pointer is only for use while its object exists.
        seq = runner.scene().CreateObject("s")->AddComponent<Sequencer>();
    }
};

TEST_F(Sequences, WaitStandsStillAtTimeScaleZeroAndResumesAfter) {
    seq->StartCoroutine(seq->WaitOne());
    EXPECT_EQ(seq->marks, std::vector<std::string>{"begin"});  // runs at once to its first wait
    runner.StepSeconds(0.5f);
    Time::SetTimeScale(0);
    runner.StepSeconds(5);
    EXPECT_EQ(seq->marks.size(), 1u);
    Time::SetTimeScale(1);
    // Only scaled time counts: 0.5 + 0 + 0.4 = 0.9 s is still short of the one second, and the
    // next 0.2 s carries it to 1.1 s.
    runner.StepSeconds(0.4f);
    EXPECT_EQ(seq->marks.size(), 1u);
    runner.StepSeconds(0.2f);
    EXPECT_EQ(seq->marks.back(), "after 1 s");
}

TEST_F(Sequences, NextFrameAndEndOfFrame) {
    long start = Time::frameCount();
    seq->StartCoroutine(seq->Frames());
    // One step is enough for both marks, since the end-of-frame wait finishes in the same frame in
    // which the next-frame wait resumed.
    runner.Step();
    ASSERT_EQ(seq->marks.size(), 2u);
    EXPECT_EQ(seq->marks[0], "frame " + std::to_string(start + 1));
    EXPECT_EQ(seq->marks[1], "end of frame " + std::to_string(start + 1));
}

TEST_F(Sequences, NextFrameStartedByATapWaitsForTheFollowingFrame) {
    auto* canvas = runner.scene().CreateObject("canvas");
    canvas->SetLocalScale({0.01f, 0.01f, 1});
    auto* go = runner.scene().CreateObject("go", canvas);
    go->AddComponent<Image>()->size = {200, 200};
    long tapFrame = 0;
    go->AddComponent<Button>()->AddListener([&] {
        tapFrame = Time::frameCount();
        seq->StartCoroutine(seq->Frames());
    });
    runner.TapObject("go");
    // The listener started the sequence during the tap's frame, and that same frame must not count
    // as the next one.
    EXPECT_TRUE(seq->marks.empty());
    runner.Step();
    ASSERT_FALSE(seq->marks.empty());
    EXPECT_EQ(seq->marks[0], "frame " + std::to_string(tapFrame + 1));
}

TEST_F(Sequences, NestedSequenceResumesItsParent) {
    seq->StartCoroutine(seq->Outer());
    // The inner wait ends at 0.5 s and the parent goes on within the same 0.6 s, leaving no
    // sequence running.
    runner.StepSeconds(0.6f);
    EXPECT_EQ(seq->marks, (std::vector<std::string>{"inner", "outer"}));
    EXPECT_EQ(runner.engine().runningSequences(), 0);
}

TEST_F(Sequences, SequenceStopsWithItsObject) {
    seq->StartCoroutine(seq->WaitOne());
    seq->gameObject()->SetActive(false);
    seq->gameObject()->SetActive(true);
    runner.StepSeconds(2);
    EXPECT_EQ(seq->marks.size(), 1u);  // deactivation ended it for good

    // A new start works on the reactivated object. After the destroy only the engine's count is
    // read, as seq no longer points to a usable component.
    seq->StartCoroutine(seq->WaitOne());
    runner.scene().Destroy(seq->gameObject());
    runner.StepSeconds(2);
    EXPECT_EQ(runner.engine().runningSequences(), 0);
}

}  // namespace
