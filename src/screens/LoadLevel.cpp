/*
 * Requests the scene load once and does not follow its progress.
 */
#include "screens/LoadLevel.h"

#include "platform/core/Engine.h"

namespace pairlink {

void LoadLevel::Start() { pl::Engine::Current().LoadSceneAsync("SelectLevel"); }

}  // namespace pairlink
