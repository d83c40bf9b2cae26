#pragma once
#include <string>

namespace pl {

// Start-up of the advertising service, with the application identifier it issued.
class MobileAds {
public:
    static void Initialize(const std::string& applicationId);
};

}  // namespace pl
