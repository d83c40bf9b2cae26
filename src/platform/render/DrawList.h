#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace pl {

class Scene;

// What one frame draws, in drawing order, in world units. Backends turn it into draw calls;
// tests read it to see what a player would see.
struct DrawItem {
    enum class Kind { Sprite, Text, Line } kind = Kind::Sprite;
    Affine2 transform;       // Sprite/Text: maps the unit square [-0.5, 0.5]² onto the world rectangle
    Vec2 size;               // the rectangle's size in world units
    std::string sprite;      // Sprite: atlas name
    Color color;             // colour times group opacity and animated alpha
    int fillMethod = 0;      // Image::FillMethod
    float fillAmount = 1;
    bool fillClockwise = true;
    bool sliced = false;
    bool preserveAspect = false;
    std::string text;        // Text
    float fontSize = 0;      // Text: line height in world units
    int align = 1;           // Text: 0 left, 1 centre, 2 right
    bool bold = false;
    Color outline = Color::clear();
    std::vector<Vec2> points;  // Line
    float startWidth = 0, endWidth = 0;
    Color endColor;
    std::string object;      // the name of the object that drew it
};

// The items are kept from frame to frame and rewritten in place, so that their texts and
// point lists reuse the room they had: a steady frame builds its list without the heap.
// Items are put in drawing order by sorting small (order, position) keys, not the items.
class DrawList {
public:
    void Build(Scene& scene);
    const std::vector<DrawItem>& items() const { return items_; }
    Color background = Color::rgb(0x2b3a55);
    // Items drawn by objects with this name.
    std::vector<const DrawItem*> ByObject(std::string_view name) const;

private:
    friend struct DrawListWriter;
    struct Key {
        int order;       // sorting order of the item's canvas or renderer
        uint32_t index;  // position in scene order, which keeps ties in that order
    };
    DrawItem& Next(int order);
    void PutInOrder();

    std::vector<DrawItem> items_;
    size_t count_ = 0;  // items written this frame
    std::vector<Key> keys_;
    std::vector<uint8_t> placed_;
};

}  // namespace pl
