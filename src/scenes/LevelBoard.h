#pragma once
#include <string>

#include "board/HandleGameplay.h"
#include "game/GameMode.h"

namespace pairlink {

// One designed level board: the values a designer sets on a board object, read from the
// level files under the board's own field names. A key left out of the file keeps the
// default of a new board.
struct LevelBoard {
    // The largest Custom board the game plays; the level checker and the simulator keep to it.
    static constexpr int kMaxRows = 12, kMaxColumns = 20;

    KuvoGame::GameMode Mode = KuvoGame::GameMode::ClassicEasy;
    HandleGameplay::ArcadeGravityDirection _ArcadeGravityDirection = HandleGameplay::ArcadeGravityDirection::Up;
    int ArcadeExplosionItems = 2;
    int ArcadeExplosionItemsLockedCouple = 1;
    HandleGameplay::MatrixSize matrixSize = HandleGameplay::MatrixSize::Custom;
    int maxTypeOfItems = 30;
    float timer = 300;
    float sizeOfItem = 35;
    bool isAutoSearch = true;
    float timeb4Search = 10;
    float showUpDelay = 0.1f;
    int rowItems = 7;
    int columnItem = 12;
    std::string itemSprites;  // picture set: "animals", "food" or "shapes"
    std::string Message;      // the start panel's text for this level; empty: the mode's message

    HandleGameplay::Size Size() const { return HandleGameplay::SizeOf(matrixSize, columnItem, rowItems, sizeOfItem); }
    int Tiles() const { return Size().columns * Size().rows; }
};

}  // namespace pairlink
