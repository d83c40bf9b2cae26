#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace pl::synth {

// The game's sounds, made in code so that no audio file has to ship: effects
// ("pick", "wrong", "correct", "unlock", "swap", "winning", "gameover",
// "soundClick", "timerOut") and two music loops ("music1", "music2").
// Mono samples in -1..1 at the given rate. The same name and rate always give
// the same samples. An unknown name or a rate <= 0 gives an empty clip.
std::vector<float> SynthesizeClip(std::string_view name, int sampleRate);

// Whether SynthesizeClip knows the name.
bool IsClipName(std::string_view name);

// Every name SynthesizeClip knows, effects first, then music.
std::vector<std::string> ClipNames();

// True for the clips that are meant to loop ("timerOut" and the music): their
// last sample runs smoothly into their first.
bool IsLoopClip(std::string_view name);

}  // namespace pl::synth
