#include "platform/ui/LayoutPass.h"

#include "platform/core/Scene.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ShapeLayout.h"

namespace pl::ui {

void LayoutPass::Run(Scene& scene) {
    // Screens first: an arrangement may move a grid.
    for (auto* s : scene.FindObjectsOfType<ShapeLayout>())
        if (s->isActiveAndEnabled()) s->Apply();
    for (auto* g : scene.FindObjectsOfType<GridLayoutGroup>())
        if (g->isActiveAndEnabled()) g->Apply();
}

}  // namespace pl::ui
