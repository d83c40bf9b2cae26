/*
 * Maps clip names to the functions that render them, through one constant table. Rendering,
 * listing and checking names all read that table, so a new row is enough to make a clip known to
 * all of them. Nothing is cached: each request renders the clip afresh.
 */
#include "ClipSynth.h"

#include <utility>

#include "Effects.h"
#include "Music.h"

namespace pl::synth {

namespace {

using Maker = std::vector<float> (*)(int rate);

struct Entry {
    const char* name;
    Maker make;
    bool loops;
};

// Row order is the order ClipNames returns, so new effects belong above the music rows.
constexpr Entry clips[] = {
    {"pick", effects::Pick, false},
    {"wrong", effects::Wrong, false},
    {"correct", effects::Correct, false},
    {"unlock", effects::Unlock, false},
    {"swap", effects::Swap, false},
    {"winning", effects::Winning, false},
    {"gameover", effects::GameOver, false},
    {"soundClick", effects::SoundClick, false},
    {"star", effects::Star, false},
    {"timerOut", effects::TimerOut, true},
    {"music1", music::Music1, true},
    {"music2", music::Music2, true},
};

const Entry* Find(std::string_view name) {
    for (const Entry& e : clips) {
        if (name == e.name) return &e;
    }
    return nullptr;
}

}  // namespace

std::vector<float> SynthesizeClip(std::string_view name, int sampleRate) {
    const Entry* e = Find(name);
    // The rate is checked here because the makers divide by it.
    if (!e || sampleRate <= 0) return {};
    return e->make(sampleRate);
}

std::vector<std::string> ClipNames() {
    std::vector<std::string> names;
    for (const Entry& e : clips) names.emplace_back(e.name);
    return names;
}

bool IsClipName(std::string_view name) { return Find(name) != nullptr; }

bool IsLoopClip(std::string_view name) {
    const Entry* e = Find(name);
    return e && e->loops;
}

}  // namespace pl::synth
