/*
 * Holds the control helpers the menus share; they are static and keep no state of their own.
 */
#include "screens/MenuControls.h"

#include "audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace pairlink {

void MenuControls::Show(const pl::Ref<pl::GameObject>& panel, bool on) {
    if (auto* p = panel.get()) p->SetActive(on);
}

void MenuControls::Click() { SoundManager::PlaySfx(&SoundManager::soundClick); }

void MenuControls::ShowSwitch(const pl::Ref<pl::Image>& image, bool on, const pl::Sprite& onSprite,
                              const pl::Sprite& offSprite) {
    // The picture follows the flag passed in, so callers must flip the flag before calling; a
    // missing image is skipped.
    if (auto* i = image.get()) i->sprite = on ? onSprite : offSprite;
}

// 1 stands for the designer's music volume.
void MenuControls::ApplyMusic(bool on) { SoundManager::MusicVolume(on ? 1.f : 0.f); }

}  // namespace pairlink
