#include "tools/synth/ClipSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace pl::synth {
namespace {

constexpr int rate = 44100;

// Each clip is made once per test program; making them is the slow part.
const std::vector<float>& Clip(const std::string& name) {
    static std::map<std::string, std::vector<float>> made;
    auto it = made.find(name);
    if (it == made.end()) it = made.emplace(name, SynthesizeClip(name, rate)).first;
    return it->second;
}

float Peak(const std::vector<float>& clip) {
    float peak = 0;
    for (float s : clip) peak = std::max(peak, std::fabs(s));
    return peak;
}

float Rms(const std::vector<float>& clip, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i) sum += clip[i] * clip[i];
    return static_cast<float>(std::sqrt(sum / count));
}

double Seconds(const std::vector<float>& clip) { return static_cast<double>(clip.size()) / rate; }

void ExpectAudibleAndInRange(const std::vector<float>& clip) {
    ASSERT_FALSE(clip.empty());
    EXPECT_TRUE(std::all_of(clip.begin(), clip.end(), [](float s) { return std::isfinite(s); }));
    EXPECT_LE(Peak(clip), 1.0f);
    EXPECT_GT(Peak(clip), 0.3f);
    EXPECT_GT(Rms(clip, 0, clip.size()), 0.02f);
}

// A loop must run from its last sample into its first without a click: both
// ends near zero, and the step across the seam no bigger than the steps
// inside the clip. Music must also keep sounding on both sides of the seam
// rather than fading out and in.
void ExpectSeamless(const std::vector<float>& clip, bool soundsAcrossTheSeam) {
    EXPECT_LT(std::fabs(clip.front()), 0.02f);
    EXPECT_LT(std::fabs(clip.back()), 0.02f);
    float largestStep = 0;
    for (size_t i = 1; i < clip.size(); ++i) largestStep = std::max(largestStep, std::fabs(clip[i] - clip[i - 1]));
    EXPECT_LE(std::fabs(clip.front() - clip.back()), largestStep);
    if (!soundsAcrossTheSeam) return;
    const size_t window = rate / 10;
    const float overall = Rms(clip, 0, clip.size());
    EXPECT_GT(Rms(clip, clip.size() - window, window), overall * 0.25f);
    EXPECT_GT(Rms(clip, 0, window), overall * 0.25f);
}

TEST(ClipSynth, KnowsEveryClipOfTheGameAndWhichOnesLoop) {
    const std::vector<std::string> effects = {"pick",     "wrong",      "correct", "unlock", "swap", "winning",
                                              "gameover", "soundClick", "star",       "timerOut"};
    std::vector<std::string> expected = effects;
    expected.insert(expected.end(), {"music1", "music2"});
    EXPECT_EQ(ClipNames(), expected);
    for (const std::string& name : expected) {
        const bool loops = name == "timerOut" || name.rfind("music", 0) == 0;
        EXPECT_EQ(IsLoopClip(name), loops) << name;
    }
}

// Short reactions, a fanfare of about two seconds, a sad phrase of about one
// and a half, a one-second warning; all audible, and the one-shots start and
// end in silence so they never click.
TEST(ClipSynth, EffectsAreAudibleAndOfTheirIntendedLengths) {
    struct Case {
        const char* name;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {"pick", 0.05, 0.3},    {"wrong", 0.1, 0.5},       {"correct", 0.2, 1.0},
        {"unlock", 0.2, 1.0},   {"swap", 0.2, 0.8},        {"winning", 1.5, 2.5},
        {"gameover", 1.2, 2.0}, {"soundClick", 0.01, 0.1}, {"timerOut", 0.8, 1.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& clip = Clip(c.name);
        ExpectAudibleAndInRange(clip);
        EXPECT_GE(Seconds(clip), c.minSeconds);
        EXPECT_LE(Seconds(clip), c.maxSeconds);
        if (!IsLoopClip(c.name)) {
            EXPECT_LT(std::fabs(clip.front()), 1e-3f);
            EXPECT_LT(std::fabs(clip.back()), 1e-3f);
        }
    }
}

TEST(ClipSynth, TimerWarningLoopsSeamlessly) { ExpectSeamless(Clip("timerOut"), false); }

TEST(ClipSynth, MusicLoopsAreLongModeratelyLoudAndSeamless) {
    for (const char* name : {"music1", "music2"}) {
        SCOPED_TRACE(name);
        const auto& clip = Clip(name);
        ExpectAudibleAndInRange(clip);
        EXPECT_GE(Seconds(clip), 20.0);
        EXPECT_NEAR(Peak(clip), 0.5f, 0.05f);
        ExpectSeamless(clip, true);
    }
}

TEST(ClipSynth, SameNameAndRateGiveTheSameSamples) {
    EXPECT_EQ(SynthesizeClip("swap", rate), Clip("swap"));
    EXPECT_EQ(SynthesizeClip("pick", rate), Clip("pick"));
}

TEST(ClipSynth, LengthFollowsTheSampleRate) {
    for (const char* name : {"correct", "timerOut"}) {
        SCOPED_TRACE(name);
        const auto half = SynthesizeClip(name, rate / 2);
        EXPECT_NEAR(static_cast<double>(half.size()), Clip(name).size() / 2.0, 1.0);
        EXPECT_GT(Peak(half), 0.3f);
    }
}

TEST(ClipSynth, UnknownNamesAndBadRatesGiveNothing) {
    EXPECT_TRUE(SynthesizeClip("Pick", rate).empty());  // names are case-sensitive
    EXPECT_TRUE(SynthesizeClip("", rate).empty());
    EXPECT_TRUE(SynthesizeClip("pick", 0).empty());
    EXPECT_TRUE(SynthesizeClip("pick", -44100).empty());
    EXPECT_FALSE(IsLoopClip("nothing"));
}

}  // namespace
}  // namespace pl::synth
