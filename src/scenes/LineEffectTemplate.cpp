/*
 * Packs the building of a link effect into a template: a root with DrawLineEffect and three child
 * line renderers, which the effect reaches through its own references.
 */
#include "scenes/LineEffectTemplate.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/LineRenderer.h"
#include "screens/DrawLineEffect.h"

namespace pairlink {

pl::Template MakeLineEffectTemplate() {
    return pl::Template("LineEffect", [](pl::GameObject& root) {
        auto* fx = root.AddComponent<DrawLineEffect>();
        fx->material = {pl::Color::rgb(0xFFD43B), pl::Color::rgb(0xFF9233), kLinkLineSortingOrder};
        fx->width = 0.28f;
        // Pointers to the three fields let one loop fill them: lr1 gets "Line1", lr3 gets "Line3".
        pl::Ref<pl::LineRenderer>* slots[] = {&fx->lr1, &fx->lr2, &fx->lr3};
        for (int i = 0; i < 3; ++i)
            *slots[i] = root.scene()->CreateObject("Line" + std::to_string(i + 1), &root)->AddComponent<pl::LineRenderer>();
    });
}

}  // namespace pairlink
