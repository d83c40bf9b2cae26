#pragma once
#include <cstdint>

#include "SynthCore.h"

namespace pl::synth {

// The voices of the game's music and effects. Each renders one note into a
// track, starting at `start` seconds; `length` is how long the note is held,
// and each voice adds its own natural release after that.
namespace voice {

// A plucked string (Karplus-Strong): soft, warm, decays by itself.
void Pluck(Track& track, double start, float hz, float gain, float brightness, uint32_t seed);
// A warm sustained chord tone: two detuned triangles, gently filtered.
void Pad(Track& track, double start, double length, float hz, float gain);
// A round bass note with a quick swell and a long fade.
void Bass(Track& track, double start, double length, float hz, float gain);
// A bell / glockenspiel tone (two-operator FM).
void Bell(Track& track, double start, float hz, float gain, float decay);
// A marimba-like mallet note.
void Mallet(Track& track, double start, float hz, float gain);
// A breathy flute-like lead with a delayed vibrato.
void Flute(Track& track, double start, double length, float hz, float gain, uint32_t seed);
// A soft reed (odd harmonics) for the sad phrase.
void Reed(Track& track, double start, double length, float hz, float gain, float vibratoDepth);
// A brassy fanfare note: a filtered bright wave whose filter opens on attack.
void Brass(Track& track, double start, double length, float hz, float gain);
// A soft kick drum.
void Kick(Track& track, double start, float gain);
// A short shaker hit.
void Shaker(Track& track, double start, float gain, uint32_t seed);

}  // namespace voice
}  // namespace pl::synth
