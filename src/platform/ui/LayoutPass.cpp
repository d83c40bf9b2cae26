#include "platform/ui/LayoutPass.h"

#include "platform/core/Scene.h"
#include "platform/ui/GridLayoutGroup.h"

namespace pl::ui {

void LayoutPass::Run(Scene& scene) {
    for (auto* g : scene.FindObjectsOfType<GridLayoutGroup>())
        if (g->isActiveAndEnabled()) g->Apply();
}

}  // namespace pl::ui
