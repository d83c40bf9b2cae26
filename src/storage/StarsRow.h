#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/SpriteRenderer.h"
#include "storage/LevelSettings.h"

namespace pairlink {

// Draws a level's stars picture as a row of lit and unlit stars. The picture itself (the
// Stats renderer the level map sets) names which row to show and is not drawn: the atlas has
// single stars, not rows.
class StarsRow : public pl::Component {
public:
    pl::Ref<pl::SpriteRenderer> picture;           // the level's Stats renderer
    LevelSettings settings;                         // which picture means how many stars
    std::vector<pl::Ref<pl::SpriteRenderer>> stars;  // left to right
    pl::Sprite lit{"ui/star_on"}, unlit{"ui/star_off"};

    // How many stars the picture stands for: 0 for any picture that is not a stars picture.
    int LitCount() const;
    void OnGUI() override;
};

}  // namespace pairlink
