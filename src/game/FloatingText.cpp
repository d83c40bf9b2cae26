/*
 * Puts a colour and a text on the linked label, or nothing without one.
 */
#include "game/FloatingText.h"

#include "platform/ui/Text.h"

namespace pairlink {

void FloatingText::SetText(const std::string& text, pl::Color color) {
    pl::Text* t = floatingText.get();
    if (!t) return;
    t->color = color;
    t->text = text;
}

}  // namespace pairlink
