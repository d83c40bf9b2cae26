#pragma once

namespace pl {
class Engine;
}

namespace pairlink {

// What every desktop run of the game installs before its first frame.
// The player's preference store: SQLite in the data directory, or a memory store (with a
// log line) when no file can be opened there.
void InstallPrefs();
// The rate the game's sounds are synthesised at.
constexpr int kClipSampleRate = 44100;
// The game's sounds by name, synthesised on first use; without synthesize (--no-audio)
// every clip is silent and nothing is synthesised.
void InstallClipProvider(bool synthesize = true);
// Has every sound synthesised in the background, a clip at a time after the first frame
// (about half a second in all, mostly the music), so that the home screen does not wait
// for them and no scene stalls when it first plays one.
void PrewarmClips();
// The scenes in build order; scene 0 is the first one shown.
void RegisterGameScenes(pl::Engine& engine);
// Outbound links open in the system browser (xdg-open).
void InstallBrowserOpener();
// Lets scripts tap board cells by row and column.
void InstallCellLocator();

}  // namespace pairlink
