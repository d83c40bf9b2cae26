#pragma once

namespace pl { class Scene; }

namespace pairlink {

class Admobs;

// The advertising a scene carries.
struct AdsSetup {
    bool banner = true;                // the banner at the top of the screen
    bool prepareInterstitial = false;  // an interstitial requested when the scene starts
};

// Adds the scene's Admobs (on the object "Admobs"), with the banner and the interstitial
// request the setup asks for, and returns it for the buttons and components that use it:
// the video offer's watch control calls its RewardShow.
Admobs* AddAdvertising(pl::Scene& scene, AdsSetup setup = {});

// The play scene's advertising: its Admobs without a banner (the HUD has the top edge),
// and the video offer's watch control (the object "WatchButton") showing the rewarded video.
Admobs* AddPlayAdvertising(pl::Scene& scene);

}  // namespace pairlink
