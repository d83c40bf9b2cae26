#include "platform/core/Template.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace pl {

GameObject* Template::Make(GameObject* parent) const {
    Scene* scene = parent ? parent->scene() : Engine::Current().activeScene();
    GameObject* root = scene->CreateObject(name_, parent);
    root->suspended_ = true;  // nothing wakes until the whole tree is built
    if (build_) build_(*root);
    return root;
}

void Template::Finish(GameObject* root) const {
    // A top-level copy made while its scene is being built wakes with the rest of the scene.
    if (root->scene()->building() && !root->parent()) return;
    root->suspended_ = false;
    if (root->activeInHierarchy()) root->Activate();
}

GameObject* Template::Instantiate(GameObject* parent, Vec3 worldPosition, float rotation) const {
    GameObject* root = Make(parent);
    root->SetPosition(worldPosition);
    root->SetLocalRotation(rotation - (parent ? parent->rotation() : 0));
    Finish(root);
    return root;
}

GameObject* Template::Instantiate(GameObject* parent) const {
    GameObject* root = Make(parent);
    Finish(root);
    return root;
}

}  // namespace pl
