#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

// What the game asks of the operating system: open an address, quit.
class Application {
public:
    // Opens an http or https address in the system browser or store. Anything else is
    // refused with an error line and never reaches the system. Returns whether it was handed on.
    static bool OpenURL(std::string_view url);
    static bool IsOpenableAddress(std::string_view url);
    // Backend side: how an accepted address is opened (the desktop spawns xdg-open directly,
    // no shell). Without an opener the address is only recorded.
    static void SetOpener(std::function<void(const std::string&)> opener);
    static const std::vector<std::string>& openedAddresses();
    static void Quit();
    static void Reset();

    // The window is being hidden or closed: what the game must keep, it writes now. A handler
    // is kept until removed by the number it was given.
    static int OnSuspend(std::function<void()> handler);
    static void RemoveSuspendHandler(int id);
    // Backend side: called when the window is hidden or closing.
    static void NotifySuspend();
};

}  // namespace pl
