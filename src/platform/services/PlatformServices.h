#pragma once

namespace pl {

// The advertising service, review prompt, share target, clipboard and settings keep state
// for the run of the application. ResetAll puts them back as at a fresh start, as the
// headless runner's users need between runs.
class PlatformServices {
public:
    static void ResetAll();
};

}  // namespace pl
