#include "Music.h"

#include <cmath>
#include <cstdint>

#include "Instruments.h"
#include "Reverb.h"

namespace pl::synth::music {

namespace {

// A chord as the pad plays it (three notes, close voicing) and its bass root.
struct Chord {
    int notes[3];
    int bass;
};

constexpr Chord C{{60, 64, 67}, 48};
constexpr Chord Am{{60, 64, 69}, 45};
constexpr Chord F{{60, 65, 69}, 41};
constexpr Chord G{{59, 62, 67}, 43};
constexpr Chord Em{{59, 64, 67}, 40};
constexpr Chord Dm{{62, 65, 69}, 38};
constexpr Chord Bb{{62, 65, 70}, 46};
constexpr Chord Gm{{62, 67, 70}, 43};

// One melody note: bar, beat within the bar, length in beats, MIDI note.
struct Note {
    int bar;
    float beat, beats;
    int midi;
};

// Bars and beats to seconds, and the track they are written into.
struct Score {
    Track track;
    double secondsPerBeat;
    int beatsPerBar;

    Score(int rate, float bpm, int beatsPerBar, int bars)
        : track(rate, bars * beatsPerBar * 60.0 / bpm, true), secondsPerBeat(60.0 / bpm), beatsPerBar(beatsPerBar) {}
    double At(int bar, float beat) const { return (bar * beatsPerBar + beat) * secondsPerBeat; }
    double Beats(float beats) const { return beats * secondsPerBeat; }
};

}  // namespace

std::vector<float> FinishLoop(std::vector<float> loop, int rate, float peak) {
    Reverb room(rate, 0.82f, 0.35f);
    room.ApplyToLoop(loop, 0.9f, rate);
    // Search the last 15 ms for the sample pair that straddles zero most
    // tightly, and start the clip there.
    const int64_t n = static_cast<int64_t>(loop.size());
    const int64_t window = std::min<int64_t>(n - 1, rate * 15 / 1000);
    int64_t best = 0;
    float bestScore = 1e9f;
    for (int64_t k = n - window; k < n; ++k) {
        const float a = loop[static_cast<size_t>(k - 1)], b = loop[static_cast<size_t>(k)];
        const float score = std::fabs(a) + std::fabs(b) + ((a < 0) == (b < 0) ? 1.0f : 0.0f);
        if (score < bestScore) {
            bestScore = score;
            best = k;
        }
    }
    std::vector<float> out(loop.size());
    for (int64_t i = 0; i < n; ++i) out[static_cast<size_t>(i)] = loop[static_cast<size_t>((best + i) % n)];
    Normalize(out, peak);
    return out;
}

std::vector<float> Music1(int rate) {
    // C major at 104 beats a minute: four bars of intro, then the tune with a
    // light beat; the last bar's G leads back to the first bar's C.
    const Chord bars[] = {C, Am, F, G, C, Am, F, G, F, G, Em, Am, Dm, G, C, G};
    constexpr int barCount = 16;
    Score s(rate, 104.0f, 4, barCount);
    uint32_t seed = 100;
    for (int bar = 0; bar < barCount; ++bar) {
        const Chord& ch = bars[bar];
        const bool intro = bar < 4;
        for (int note : ch.notes) voice::Pad(s.track, s.At(bar, 0), s.Beats(3.7f), NoteHz(note), 0.07f);
        voice::Bass(s.track, s.At(bar, 0), s.Beats(1.8f), NoteHz(ch.bass), 0.32f);
        voice::Bass(s.track, s.At(bar, 2), s.Beats(1.8f), NoteHz(ch.bass + (bar % 2 ? 7 : 0)), 0.26f);
        // Eighth-note arpeggio over the chord, an octave above the pad.
        const int pattern[] = {ch.notes[0], ch.notes[1], ch.notes[2], ch.notes[0] + 12,
                               ch.notes[2], ch.notes[1], ch.notes[2], ch.notes[0] + 12};
        for (int i = 0; i < 8; ++i) {
            const float gain = (i % 2 ? 0.11f : 0.15f) * (intro ? 0.8f : 1.0f);
            voice::Pluck(s.track, s.At(bar, i * 0.5f), NoteHz(pattern[i] + 12), gain, 0.45f, seed++);
        }
        if (!intro) {
            voice::Kick(s.track, s.At(bar, 0), 0.35f);
            voice::Kick(s.track, s.At(bar, 2), 0.28f);
            for (int i = 0; i < 8; ++i) {
                voice::Shaker(s.track, s.At(bar, i * 0.5f), i % 2 ? 0.07f : 0.035f, seed++);
            }
        }
    }
    static const Note tune[] = {
        {1, 2, 2, 88},     {3, 2, 2, 86},  // bell sparkles in the intro
        {4, 0, 1.5f, 76},  {4, 1.5f, 0.5f, 79}, {4, 2, 1, 84},     {4, 3, 1, 79},
        {5, 0, 1.5f, 81},  {5, 1.5f, 0.5f, 79}, {5, 2, 2, 76},     {6, 0, 1, 77},
        {6, 1, 1, 81},     {6, 2, 1.5f, 84},    {6, 3.5f, 0.5f, 81}, {7, 0, 2, 79},
        {7, 2, 1, 77},     {7, 3, 1, 74},       {8, 0, 1, 81},     {8, 1, 1, 84},
        {8, 2, 1, 81},     {8, 3, 1, 77},       {9, 0, 1.5f, 79},  {9, 1.5f, 0.5f, 83},
        {9, 2, 2, 86},     {10, 0, 1.5f, 83},   {10, 1.5f, 0.5f, 79}, {10, 2, 2, 76},
        {11, 0, 1, 84},    {11, 1, 1, 83},      {11, 2, 2, 81},    {12, 0, 1.5f, 77},
        {12, 1.5f, 0.5f, 76}, {12, 2, 1, 74},   {12, 3, 1, 77},    {13, 0, 1.5f, 79},
        {13, 1.5f, 0.5f, 81}, {13, 2, 1, 83},   {13, 3, 1, 86},    {14, 0, 2, 84},
        {14, 2, 1, 79},    {14, 3, 1, 76},      {15, 0, 2, 74},
    };
    for (const Note& n : tune) {
        if (n.bar < 4) {
            voice::Bell(s.track, s.At(n.bar, n.beat), NoteHz(n.midi), 0.12f, 0.6f);
        } else {
            voice::Flute(s.track, s.At(n.bar, n.beat), s.Beats(n.beats) * 0.92, NoteHz(n.midi), 0.16f, seed++);
        }
    }
    return FinishLoop(std::move(s.track.Samples()), rate, 0.5f);
}

std::vector<float> Music2(int rate) {
    // F major waltz at 138 beats a minute, two bars per chord; the closing C
    // leads back into the opening F.
    const Chord chords[] = {F, Am, Bb, C, F, Am, Gm, C, Dm, Bb, Gm, C};
    constexpr int barCount = 24;
    Score s(rate, 138.0f, 3, barCount);
    for (int bar = 0; bar < barCount; ++bar) {
        const Chord& ch = chords[bar / 2];
        if (bar % 2 == 0) {
            for (int note : ch.notes) voice::Pad(s.track, s.At(bar, 0), s.Beats(5.6f), NoteHz(note), 0.06f);
        }
        // Oom-pah-pah: bass and low marimba on one, chord tones on two and three.
        voice::Bass(s.track, s.At(bar, 0), s.Beats(0.9f), NoteHz(ch.bass), 0.34f);
        voice::Mallet(s.track, s.At(bar, 0), NoteHz(ch.bass + 12), 0.22f);
        for (int beat = 1; beat < 3; ++beat) {
            voice::Mallet(s.track, s.At(bar, static_cast<float>(beat)), NoteHz(ch.notes[1] + 12), 0.13f);
            voice::Mallet(s.track, s.At(bar, static_cast<float>(beat)), NoteHz(ch.notes[2] + 12), 0.13f);
        }
    }
    static const Note tune[] = {
        {1, 0, 1, 81},  {1, 1, 2, 84},  {3, 0, 1, 84},  {3, 1, 2, 88},  {5, 0, 1, 86},  {5, 1, 2, 89},
        {7, 0, 3, 88},  {8, 0, 2, 72},  {8, 2, 1, 77},  {9, 0, 2, 81},  {9, 2, 1, 79},  {10, 0, 2, 76},
        {10, 2, 1, 81}, {11, 0, 3, 84}, {12, 0, 2, 82}, {12, 2, 1, 81}, {13, 0, 2, 79}, {13, 2, 1, 74},
        {14, 0, 1, 76}, {14, 1, 1, 79}, {14, 2, 1, 84}, {15, 0, 3, 82}, {16, 0, 2, 81}, {16, 2, 1, 77},
        {17, 0, 2, 74}, {17, 2, 1, 77}, {18, 0, 2, 86}, {18, 2, 1, 84}, {19, 0, 3, 82}, {20, 0, 1, 79},
        {20, 1, 1, 81}, {20, 2, 1, 82}, {21, 0, 2, 86}, {21, 2, 1, 82}, {22, 0, 2, 84}, {22, 2, 1, 79},
        {23, 0, 2, 76}, {23, 2, 1, 79},
    };
    for (const Note& n : tune) {
        const double at = s.At(n.bar, n.beat);
        voice::Bell(s.track, at, NoteHz(n.midi), 0.2f, 0.25f + 0.12f * n.beats);
        voice::Mallet(s.track, at, NoteHz(n.midi - 12), 0.1f);
    }
    return FinishLoop(std::move(s.track.Samples()), rate, 0.5f);
}

}  // namespace pl::synth::music
