/*
 * Passes start-up straight on to AdNetwork and keeps no state itself.
 */
#include "platform/services/MobileAds.h"

#include "platform/services/AdNetwork.h"

namespace pl {

void MobileAds::Initialize(const std::string& applicationId) { AdNetwork::Initialize(applicationId); }

}  // namespace pl
