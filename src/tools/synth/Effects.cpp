#include "Effects.h"

#include <cmath>

#include "Filters.h"
#include "Instruments.h"

namespace pl::synth::effects {

namespace {

// Final touches shared by every one-shot: no click at either end, and a set
// peak so the effects sit at a similar loudness.
std::vector<float> Finish(Track& track, float peak, float fadeOut = 0.02f) {
    std::vector<float>& clip = track.Samples();
    Normalize(clip, peak);
    FadeEdges(clip, track.Rate(), 0.002f, fadeOut);
    return std::move(clip);
}

// A sine that glides from one pitch to another, with an attack-decay envelope.
void Glide(Track& track, double start, float fromHz, float toHz, float glide, float decay, float gain) {
    const int rate = track.Rate();
    Envelope env(0.003f, decay, rate);
    Envelope bend(0.0001f, glide, rate);
    Oscillator tone(fromHz, rate);
    track.Render(start, env.Length(), [&](int64_t, float) {
        tone.SetHz(toHz + (fromHz - toHz) * bend.Next(), rate);
        return tone.Next() * env.Next() * gain;
    });
}

// A burst of filtered noise: clicks, latches, ticks.
void Click(Track& track, double start, float centreHz, float decay, float gain, uint32_t seed) {
    const int rate = track.Rate();
    Envelope env(0.0005f, decay, rate);
    Noise noise(seed);
    StateVariable filter;
    filter.Set(centreHz, 2.0f, rate);
    track.Render(start, env.Length(),
                 [&](int64_t, float) { return filter.Process(noise.Next()).band * env.Next() * gain; });
}

}  // namespace

std::vector<float> Pick(int rate) {
    Track track(rate, 0.22, false);
    voice::Pluck(track, 0.0, NoteHz(88), 0.8f, 0.6f, 11);   // E6
    Glide(track, 0.0, 1500.0f, 660.0f, 0.012f, 0.035f, 0.5f);
    Click(track, 0.0, 4000.0f, 0.003f, 0.3f, 12);
    return Finish(track, 0.6f, 0.06f);
}

std::vector<float> Wrong(int rate) {
    Track track(rate, 0.36, false);
    // Two soft low bumps, the second lower: "uh-uh", with a little buzz.
    for (int k = 0; k < 2; ++k) {
        const double at = k * 0.12;
        const float base = k == 0 ? 220.0f : 165.0f;  // low, yet within a phone speaker's reach
        Glide(track, at, base * 1.5f, base, 0.03f, 0.06f, 1.0f);
        Glide(track, at, base * 3.0f, base * 2.0f, 0.03f, 0.035f, 0.25f);
    }
    OnePole soften;
    soften.SetCutoff(900.0f, rate);
    for (float& s : track.Samples()) s = soften.Process(std::tanh(2.2f * s));
    return Finish(track, 0.5f, 0.05f);
}

std::vector<float> Correct(int rate) {
    Track track(rate, 0.75, false);
    voice::Bell(track, 0.0, NoteHz(84), 0.8f, 0.18f);    // C6
    voice::Bell(track, 0.085, NoteHz(91), 0.9f, 0.28f);  // G6
    voice::Bell(track, 0.085, NoteHz(96), 0.25f, 0.2f);  // C7 sparkle on top
    return Finish(track, 0.7f, 0.1f);
}

std::vector<float> Unlock(int rate) {
    Track track(rate, 0.8, false);
    // The latch: two metallic clicks, then a shimmer rising away.
    const float partials[] = {2350.0f, 3520.0f, 5190.0f};
    for (int k = 0; k < 2; ++k) {
        const double at = k * 0.05;
        Click(track, at, 6000.0f, 0.004f, 0.8f, 21 + k);
        for (float hz : partials) Glide(track, at, hz * (k ? 0.94f : 1.0f), hz, 1.0f, 0.012f, 0.22f);
    }
    const float shimmer[] = {88, 92, 95, 100};  // E6 G#6 B6 E7
    for (int i = 0; i < 4; ++i) voice::Bell(track, 0.11 + 0.07 * i, NoteHz(shimmer[i]), 0.3f, 0.2f);
    return Finish(track, 0.65f, 0.12f);
}

std::vector<float> Swap(int rate) {
    Track track(rate, 0.55, false);
    // A whoosh: noise through a band-pass that sweeps up and back down.
    Noise noise(31);
    StateVariable filter;
    OnePole soften;
    soften.SetCutoff(5000.0f, rate);
    std::vector<float>& s = track.Samples();
    const float length = static_cast<float>(s.size()) / rate;
    for (size_t i = 0; i < s.size(); ++i) {
        const float x = static_cast<float>(i) / rate / length;
        const float sweep = std::sin(3.14159265f * std::pow(x, 0.8f));
        filter.Set(350.0f + 2600.0f * sweep, 1.6f, rate);
        const float env = std::pow(std::sin(3.14159265f * x), 2.0f);
        s[i] += soften.Process(filter.Process(noise.Next()).band) * env;
    }
    // Cards shuffling underneath.
    const double ticks[] = {0.08, 0.15, 0.21, 0.28, 0.33, 0.39};
    for (int i = 0; i < 6; ++i) Click(track, ticks[i], 2500.0f + 300.0f * i, 0.006f, 0.5f, 40 + i);
    return Finish(track, 0.55f, 0.05f);
}

std::vector<float> Winning(int rate) {
    Track track(rate, 2.1, false);
    // A rising C major arpeggio into a held chord, with bells doubling it.
    const int arpeggio[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        const double at = 0.11 * i;
        voice::Brass(track, at, 0.14, NoteHz(arpeggio[i]), 0.5f);
        voice::Bell(track, at, NoteHz(arpeggio[i] + 12), 0.25f, 0.3f);
    }
    const int chord[] = {60, 67, 72, 76, 79, 84};
    for (int note : chord) voice::Brass(track, 0.5, 1.05, NoteHz(note), note == 84 ? 0.5f : 0.32f);
    const int sparkle[] = {91, 96, 100, 103, 108};
    for (int i = 0; i < 5; ++i) voice::Bell(track, 0.52 + 0.06 * i, NoteHz(sparkle[i]), 0.18f, 0.35f);
    return Finish(track, 0.75f, 0.3f);
}

std::vector<float> Star(int rate) {
    Track track(rate, 0.6, false);
    // A bright "ting" with a sparkle on top, for each star that lights on a panel.
    voice::Bell(track, 0.0, NoteHz(91), 0.6f, 0.35f);      // G6
    voice::Bell(track, 0.02, NoteHz(98), 0.3f, 0.25f);     // D7
    Glide(track, 0.0, 2600.0f, 3400.0f, 0.05f, 0.08f, 0.2f);
    return Finish(track, 0.6f, 0.15f);
}

std::vector<float> GameOver(int rate) {
    Track track(rate, 1.6, false);
    // Four falling semitones, the last one held and wavering.
    const int notes[] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        voice::Reed(track, 0.3 * i, last ? 0.55 : 0.24, NoteHz(notes[i]), 0.6f, last ? 0.012f : 0.003f);
    }
    voice::Bass(track, 0.9, 0.5, NoteHz(52), 0.3f);
    return Finish(track, 0.55f, 0.2f);
}

std::vector<float> SoundClick(int rate) {
    Track track(rate, 0.06, false);
    Glide(track, 0.0, 2400.0f, 1700.0f, 0.004f, 0.007f, 0.8f);
    Click(track, 0.0, 5000.0f, 0.002f, 0.5f, 51);
    return Finish(track, 0.5f, 0.02f);
}

std::vector<float> TimerOut(int rate) {
    // Exactly one second: a high tick and a lower tock, each well inside the
    // clip, so the ends are silent and the loop repeats without a seam.
    Track track(rate, 1.0, false);
    const float tones[] = {1320.0f, 990.0f};
    for (int k = 0; k < 2; ++k) {
        const double at = 0.02 + 0.5 * k;
        Glide(track, at, tones[k], tones[k], 1.0f, 0.045f, 1.0f);
        Glide(track, at, tones[k] * 2, tones[k] * 2, 1.0f, 0.02f, 0.25f);
    }
    std::vector<float>& clip = track.Samples();
    Normalize(clip, 0.6f);
    return std::move(clip);
}

}  // namespace pl::synth::effects
