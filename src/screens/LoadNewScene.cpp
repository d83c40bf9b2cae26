/*
 * Both buttons load by build index, so the constants must match the build list's order.
 */
#include "screens/LoadNewScene.h"

#include "platform/core/Engine.h"

namespace pairlink {

void LoadNewScene::UpgradeRoom() { pl::Engine::Current().LoadScene(kUpgradeRoomScene); }

void LoadNewScene::Tolevelselect() { pl::Engine::Current().LoadScene(kLevelSelectScene); }

}  // namespace pairlink
