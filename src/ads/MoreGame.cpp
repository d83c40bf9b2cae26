/*
 * Opens one of three web pages per button, looking its address up in the settings file at each
 * press and keeping nothing here.
 */
#include "ads/MoreGame.h"

#include "platform/services/Application.h"
#include "platform/services/SettingsFile.h"

namespace pairlink {

void MoreGame::More() { pl::Application::OpenURL(pl::SettingsFile::GetString("store.moreGames")); }
void MoreGame::Privacy() { pl::Application::OpenURL(pl::SettingsFile::GetString("privacyPage")); }
void MoreGame::Rate() { pl::Application::OpenURL(pl::SettingsFile::GetString("store.gamePage")); }

}  // namespace pairlink
