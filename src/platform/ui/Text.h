#pragma once
#include <string>

#include "platform/ui/Widget.h"

namespace pl {

// A line (or a few lines) of text drawn in the game's font inside the widget's rectangle.
class Text : public Widget {
public:
    enum class Align { Left, Center, Right };
    Text() { raycastTarget = false; }
    std::string text;
    float fontSize = 40;  // canvas units: the height of a line
    Color color = Color::white();
    Align alignment = Align::Center;
    bool bold = false;
    Color outlineColor = Color::clear();  // a soft outline for legibility over pictures
};

}  // namespace pl
