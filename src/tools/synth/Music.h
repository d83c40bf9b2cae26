#pragma once
#include <vector>

namespace pl::synth::music {

// Two music loops, each longer than 20 seconds and seamless at its loop point.
// "music1": an easy 4/4 tune with plucked arpeggios, a flute and a light beat.
std::vector<float> Music1(int rate);
// "music2": a gentle waltz on marimba and glockenspiel over soft strings.
std::vector<float> Music2(int rate);

// Turns a rendered loop into a finished clip: reverb that rings across the
// loop point, a start moved to the quietest zero crossing just before the
// first downbeat (a rotation, so the loop stays seamless), and a set peak.
std::vector<float> FinishLoop(std::vector<float> loop, int rate, float peak);

}  // namespace pl::synth::music
