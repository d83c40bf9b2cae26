#include "platform/ui/LayoutPass.h"

#include "platform/core/Scene.h"
#include "platform/ui/GridLayoutGroup.h"

namespace pl::ui {

void LayoutPass::Run(Scene& scene) {
    static thread_local std::vector<GridLayoutGroup*> groups;  // kept between frames
    scene.FindObjectsOfType(groups);
    for (auto* g : groups)
        if (g->isActiveAndEnabled()) g->Apply();
}

}  // namespace pl::ui
