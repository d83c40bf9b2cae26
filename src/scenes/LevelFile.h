#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameMode.h"
#include "scenes/ModeLevels.h"

namespace pairlink {

// The outcome of reading level files: the containers read, and every mistake found, each
// naming the file, the mode, the level and the field. Levels are only usable when no
// mistake was found.
struct LevelLoad {
    LevelSet levels;
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
    std::string ErrorText() const;  // the mistakes, one a line
};

// Reads and checks the designed levels: one JSON file per mode container in the levels
// folder (assets/levels/ClassicEasy.json, ..., TimeChallenge.json).
class LevelFile {
public:
    struct Container {
        KuvoGame::GameMode mode;
        const char* modeName;   // "Explosion": the file's name and the boards' own Mode
        const char* object;     // "ArcadeExplosion": the container object in the play scene
    };
    // The six containers, in the order the mode manager holds them.
    static const std::vector<Container>& Containers();

    // The levels folder: the one set by SetDirectory, else $PAIRLINK_LEVELS, else levels/
    // in the game's data folder (pl::GameData).
    static std::filesystem::path Directory();
    static void SetDirectory(std::filesystem::path dir);  // empty: back to the default

    // The largest level file read; the shipped ones are a few kilobytes.
    static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

    // The levels folder's files, read once per run (again after SetDirectory or when the
    // folder named by Directory() changes).
    static LevelLoad LoadAll();
    // Reads the folder's files now.
    static LevelLoad LoadAll(const std::filesystem::path& dir);
    // One container's file; `file` names it in messages.
    static LevelLoad LoadContainer(const std::filesystem::path& file, const Container& c);
    static LevelLoad ParseContainer(std::string_view text, const std::string& file, const Container& c);

    // The container of a GameMode name ("Explosion"), or nullptr: Gravity has none.
    static const Container* ContainerOf(std::string_view modeName);
};

}  // namespace pairlink
