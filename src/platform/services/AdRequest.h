#pragma once

namespace pl {

// What an advertisement is loaded with. The game asks for nothing in particular: no
// keywords, targeting or test devices, so a request carries no fields.
struct AdRequest {};

}  // namespace pl
