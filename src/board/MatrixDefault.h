#pragma once
#include <cstdint>

namespace pairlink {

// The board size presets: columns, rows and the cell edge in layout units.
class MatrixDefault {
public:
    static constexpr int32_t LargeColumn = 16;
    static constexpr int32_t LargeRow = 7;
    static constexpr float LargeSize = 60;
    static constexpr int32_t MediumColumn = 14;
    static constexpr int32_t MediumRow = 8;
    static constexpr float MediumSize = 89;
    static constexpr int32_t SmallColumn = 12;
    static constexpr int32_t SmallRow = 7;
    static constexpr float SmallSize = 101;
};

}  // namespace pairlink
