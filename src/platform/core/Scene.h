#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace pl {

// The objects of one loaded scene. Owns every object; destruction is deferred to the
// end of the frame so that references stay valid within the frame of the Destroy call.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    // A new object at the top level (or under parent), active, at the parent's origin.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    const std::vector<GameObject*>& roots() const { return roots_; }

    // Every object in scene order (depth first, children in order).
    std::vector<GameObject*> AllObjects(bool includeInactive) const;
    // The same into a list the caller keeps between frames (cleared first), so that a
    // steady frame asks the heap for nothing.
    void CollectObjects(std::vector<GameObject*>& out, bool includeInactive) const;
    GameObject* FindObject(std::string_view name, bool includeInactive = false) const;
    std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T> void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;

    void Destroy(GameObject* obj);
    void DestroyComponent(Component* c);
    // Runs the deferred destructions (end of frame, and when the scene unloads).
    void FlushDestroyed();
    void DestroyAll();

    // While building, new objects are suspended; Activate delivers Awake/OnEnable in order.
    void BeginBuild() { building_ = true; }
    void EndBuild();
    bool building() const { return building_; }

private:
    friend class GameObject;
    void RemoveFromParentList(GameObject* obj);
    void DestroyNow(GameObject* obj);
    std::string name_;
    int buildIndex_;
    bool building_ = false;
    std::vector<std::unique_ptr<GameObject>> owned_;
    std::vector<GameObject*> roots_;
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
};

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (auto* r : roots_) {
        if (!includeInactive && (!r->activeSelf_ || r->suspended_)) continue;
        T* found = r->FirstInTree<T>(includeInactive, [&](const GameObject* o) -> T* {
            for (auto& c : o->components())
                if (auto* t = ComponentCast<T>(c.get()))
                    if (includeInactive || c->enabled()) return t;
            return nullptr;
        });
        if (found) return found;
    }
    return nullptr;
}

template <class T>
void Scene::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    for (auto* r : roots_) {
        if (!includeInactive && (!r->activeSelf_ || r->suspended_)) continue;
        r->FirstInTree<T>(includeInactive, [&](const GameObject* o) -> T* {
            for (auto& c : o->components())
                if (auto* t = ComponentCast<T>(c.get()))
                    if (includeInactive || c->enabled()) out.push_back(t);
            return nullptr;
        });
    }
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    FindObjectsOfType(out, includeInactive);
    return out;
}

}  // namespace pl
