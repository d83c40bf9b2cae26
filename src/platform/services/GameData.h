#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace pl {

// The folder of the game's read-only data (levels/, atlas/, settings.json), found at run
// time so that the game runs from its build tree, from an install prefix or from a package:
//   1. a folder chosen by the program (SetDirectory) or by PAIRLINK_DATA_DIR;
//   2. next to the executable: the install layout (bin/../share/pairlink) or, walking up
//      from the executable, the build tree's assets/ folder;
//   3. pairlink/ in $XDG_DATA_HOME, then in each of $XDG_DATA_DIRS;
//   4. assets/ in the working directory.
// A folder counts when it holds levels/.
class GameData {
public:
    static std::filesystem::path Directory();
    static void SetDirectory(std::filesystem::path dir);  // empty: search again

    // What the search looks at, so that tests can give it a world of their own.
    struct Where {
        std::filesystem::path executable;                                // absolute
        std::function<std::string(const char*)> env;                     // "" when unset
        std::string installedFromBin = "../share/pairlink";              // relative to bin
    };
    static std::filesystem::path Find(const Where& where);
    // This process: /proc/self/exe and the real environment.
    static Where ThisProcess();
};

}  // namespace pl
