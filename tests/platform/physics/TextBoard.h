#pragma once
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/RaycastHit2D.h"

namespace pl::test {

// A board drawn as text: every letter is a tile object of that name with a box collider,
// '.' a free cell. Rows run top to bottom, cells are `pitch` apart and the board is
// centred on the origin, as a level board is. Tiles are children of one "Board" object.
class TextBoard {
public:
    explicit TextBoard(std::vector<std::string> rows, float pitch = 1, float colliderSize = 0.8f)
        : rows_(std::move(rows)), pitch_(pitch) {
        board = scene.CreateObject("Board");
        for (int r = 0; r < static_cast<int>(rows_.size()); ++r)
            for (int c = 0; c < static_cast<int>(rows_[r].size()); ++c) {
                char ch = rows_[r][c];
                if (ch == '.') continue;
                GameObject* o = scene.CreateObject(std::string(1, ch), board);
                o->SetLocalPosition(Cell(r, c));
                o->AddComponent<BoxCollider2D>(Vec2{colliderSize, colliderSize});
                tiles[ch] = o;
            }
    }

    // Centre of a cell, free or not.
    Vec2 Cell(int row, int col) const {
        float cols = static_cast<float>(rows_.empty() ? 0 : rows_[0].size());
        float h = static_cast<float>(rows_.size());
        return {(col - (cols - 1) / 2) * pitch_, ((h - 1) / 2 - row) * pitch_};
    }
    GameObject* operator[](char name) const { return tiles.at(name); }
    Vec2 At(char name) const { return tiles.at(name)->position().xy(); }
    BoxCollider2D* Collider(char name) const { return tiles.at(name)->GetComponent<BoxCollider2D>(); }

    Scene scene{"board", 0};
    GameObject* board = nullptr;
    std::map<char, GameObject*> tiles;

private:
    std::vector<std::string> rows_;
    float pitch_;
};

// The name of what a cast met, "-" for nothing; reads well in test failures.
inline std::string HitName(const RaycastHit2D& hit) {
    return hit ? hit.collider->gameObject()->name : std::string("-");
}

}  // namespace pl::test
