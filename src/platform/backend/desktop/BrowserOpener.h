#pragma once
#include <string>

namespace pl {

// Shows an address in the player's browser: starts `xdg-open ADDRESS` directly (no shell,
// the address as its one argument, its output kept off the terminal) and returns without
// waiting; the game keeps running behind the browser. Only Application::OpenURL calls it,
// after it has refused anything but http and https. False, with a log line, when the
// opener cannot be started. The program run is xdg-open unless `program` names another.
bool OpenInBrowser(const std::string& address, const std::string& program = "xdg-open");

}  // namespace pl
