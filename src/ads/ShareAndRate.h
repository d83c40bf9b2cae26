#pragma once
#include <string>

#include "platform/core/Component.h"

namespace pairlink {

// Share and rate buttons: the share sheet with a line about the game and its store page,
// and the store page itself.
class ShareAndRate : public pl::Component {
public:
    ShareAndRate();
    std::string subject;  // default "Install this amazing Game"
    std::string body;     // default the game's store page

    void OnAndroidTextSharingClick();
    // Sharing from iOS is not offered.
    void OniOSTextSharingClick() {}
    void RateUs();

private:
    pl::Task ShareAndroidText();
};

}  // namespace pairlink
