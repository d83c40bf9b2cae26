#pragma once

namespace pl {
class GameObject;
class Template;
}  // namespace pl

namespace pairlink {

struct LevelSet;

// The play scene's GameModeManager and its six level containers (_ClassicEasy ...
// ArcadeTimeChallenge), each a GameMode_Classic with the mode's name, texts, allowances and
// its level boards, all boards waiting inactive until the container switches one on.
// Built under the board canvas from the level files; when they are refused, every mistake
// goes to the log, a notice takes the board's place and nothing can be played.
// Returns whether the levels were sound.
bool AddModeContainers(pl::GameObject* canvas, const pl::Template& lineEffect);
void AddModeContainers(pl::GameObject* canvas, const LevelSet& levels, const pl::Template& lineEffect);

}  // namespace pairlink
