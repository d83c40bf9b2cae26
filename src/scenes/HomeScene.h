#pragma once

namespace pl { class Scene; }

namespace pairlink {

// The home scene "Home": title, the Classic and Arcade mode menus, music and sound switches
// and the three outbound links (addresses from the settings file, placeholders otherwise).
void BuildHomeScene(pl::Scene& scene);

}  // namespace pairlink
