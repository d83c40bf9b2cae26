#pragma once
#include <string_view>

#include "platform/core/Math.h"
#include "platform/ui/ShapeLayout.h"

namespace pl { class GameObject; }

// Recipes the screens use to arrange themselves for the canvas's shape (ShapeLayout):
// find a control by name, put it somewhere, fit a card into the safe area.
namespace pairlink::kit {

using Shape = pl::ShapeLayout::Shape;

// A ShapeLayout on the object that calls arrange for each new shape.
pl::ShapeLayout* Arrange(pl::GameObject* root, std::function<void(pl::GameObject&, const Shape&)> arrange);

// The first object of this name under root, closed panels included, or nullptr.
pl::GameObject* Named(pl::GameObject& root, std::string_view name);
// Moves the named object, if there is one, to a position under its parent.
void Place(pl::GameObject& root, std::string_view name, pl::Vec2 pos);
// Gives the named object's widget a new size.
void Resize(pl::GameObject& root, std::string_view name, pl::Vec2 size);

// A picture as large as needed to cover the whole canvas, keeping its shape.
void Cover(pl::GameObject& root, std::string_view name, pl::Vec2 builtSize, const Shape& shape);
// Every modal panel directly under root: its dimmer covers the canvas and its card is
// scaled (never up) to fit the safe area with a margin, centred in it.
void FitModals(pl::GameObject& root, const Shape& shape);
// Scales an object built for a design rectangle (never up) to fit the safe area, centred in it.
void FitInto(pl::GameObject* object, pl::Vec2 designSize, const Shape& shape);

}  // namespace pairlink::kit
