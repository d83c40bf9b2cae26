#pragma once
#include <vector>

namespace pl::synth::effects {

// The game's sound effects, each short, with its own envelope, and starting
// and ending at silence. "timerOut" loops.
std::vector<float> Pick(int rate);
std::vector<float> Wrong(int rate);
std::vector<float> Correct(int rate);
std::vector<float> Unlock(int rate);
std::vector<float> Swap(int rate);
std::vector<float> Winning(int rate);
std::vector<float> GameOver(int rate);
std::vector<float> Star(int rate);
std::vector<float> SoundClick(int rate);
std::vector<float> TimerOut(int rate);

}  // namespace pl::synth::effects
