#pragma once
#include <string>

namespace pairlink {

// One designed level board: the values a designer sets on a board object, read from the
// level files. Enumerated fields hold the numeric values of the game's enumerations
// (GameMode, HandleGameplay::ArcadeGravityDirection, HandleGameplay::MatrixSize); a key
// left out of the file keeps the default of a new board.
struct LevelBoard {
    int Mode = 0;                              // GameMode: ClassicEasy
    int gravityDirection = 0;                  // "_ArcadeGravityDirection": Up
    int ArcadeExplosionItems = 2;
    int ArcadeExplosionItemsLockedCouple = 1;
    int matrixSize = 0;                        // MatrixSize: Custom
    int maxTypeOfItems = 30;
    float timer = 300;
    float sizeOfItem = 35;
    bool isAutoSearch = true;
    float timeb4Search = 10;
    float showUpDelay = 0.1f;
    int rowItems = 7;
    int columnItem = 12;
    std::string itemSprites;                   // picture set: "animals", "food" or "shapes"

    // Columns, rows and tile count after the size preset is applied.
    int Columns() const;
    int Rows() const;
    int Tiles() const { return Columns() * Rows(); }
};

}  // namespace pairlink
