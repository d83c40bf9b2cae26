#include "platform/ui/LayoutPass.h"

#include "platform/core/Scene.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ShapeLayout.h"

namespace pl::ui {

void LayoutPass::Run(Scene& scene) {
    // Screens first: an arrangement may move a grid.
    static thread_local std::vector<ShapeLayout*> shapes;  // kept between frames
    scene.FindObjectsOfType(shapes);
    for (auto* s : shapes)
        if (s->isActiveAndEnabled()) s->Apply();
    static thread_local std::vector<GridLayoutGroup*> groups;
    scene.FindObjectsOfType(groups);
    for (auto* g : groups)
        if (g->isActiveAndEnabled()) g->Apply();
}

}  // namespace pl::ui
