#pragma once

namespace pl {

// What the browser offers for the game's services: the share sheet (navigator.share, else
// the clipboard), the clipboard, and outbound links in a new tab.
void InstallWebServices();

}  // namespace pl
