#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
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

// The items of a frame in drawing order: a view over the list's items, which stay where
// they were written.
class DrawItems {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = DrawItem;
        using difference_type = std::ptrdiff_t;
        using pointer = const DrawItem*;
        using reference = const DrawItem&;
        iterator(const DrawItem* items, const uint32_t* at) : items_(items), at_(at) {}
        reference operator*() const { return items_[*at_]; }
        pointer operator->() const { return &items_[*at_]; }
        iterator& operator++() { ++at_; return *this; }
        iterator operator++(int) { iterator old = *this; ++at_; return old; }
        bool operator==(const iterator& o) const { return at_ == o.at_; }
        bool operator!=(const iterator& o) const { return at_ != o.at_; }
    private:
        const DrawItem* items_;
        const uint32_t* at_;
    };
    DrawItems(const std::vector<DrawItem>& items, const std::vector<uint32_t>& order, size_t count)
        : items_(items.data()), order_(order.data()), count_(count) {}
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const DrawItem& operator[](size_t i) const { return items_[order_[i]]; }
    const DrawItem& front() const { return (*this)[0]; }
    const DrawItem& back() const { return (*this)[count_ - 1]; }
    iterator begin() const { return {items_, order_}; }
    iterator end() const { return {items_, order_ + count_}; }

private:
    const DrawItem* items_;
    const uint32_t* order_;
    size_t count_;
};

// The items are kept from frame to frame and rewritten in place, in scene order, so that
// their texts and point lists reuse the room they had: a steady frame builds its list
// without the heap. The drawing order is a list of item numbers sorted by small (order,
// position) keys, and is kept as it was when the keys are the same as last frame's.
class DrawList {
public:
    void Build(Scene& scene);
    DrawItems items() const { return {items_, order_, count_}; }
    Color background = Color::rgb(0x2b3a55);
    // Items drawn by objects with this name.
    std::vector<const DrawItem*> ByObject(std::string_view name) const;

private:
    friend struct DrawListWriter;
    DrawItem& Next(int order);
    void PutInOrder();

    std::vector<DrawItem> items_;  // in scene order; only the first count_ are this frame's
    size_t count_ = 0;
    std::vector<int> keys_, lastKeys_;  // each item's sorting order, this frame and the last
    std::vector<uint32_t> order_;        // item numbers in drawing order
};

}  // namespace pl
