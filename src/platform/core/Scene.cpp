/*
 * Owns a scene's objects and runs their teardown. CreateObject stores each object in owned_ and
 * links it into roots_ or its parent's children; the searches walk those links. Destroy and
 * DestroyComponent only queue a reference, and FlushDestroyed does the work later, taking queued
 * components before queued objects in each round. Roots made between BeginBuild and EndBuild stay
 * suspended until EndBuild activates them.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace pl {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() { DestroyAll(); }

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    owned_.push_back(std::make_unique<GameObject>(this, std::move(name)));
    GameObject* o = owned_.back().get();
    // Only roots carry the flag, which is all EndBuild clears; a child waits with its root.
    if (building_ && !parent) o->suspended_ = true;
    o->parent_ = parent;
    if (parent) parent->children_.push_back(o);
    else roots_.push_back(o);
    GameObject::transformVersion_++;
    return o;
}

void Scene::EndBuild() {
    building_ = false;
    // Iterates over a copy because activation can run component code that adds roots and would
    // invalidate iterators into roots_.
    std::vector<GameObject*> rootsNow = roots_;
    // Every root is released before the first one activates, so a search made during activation
    // does not skip later roots as suspended.
    for (auto* r : rootsNow) r->suspended_ = false;
    for (auto* r : rootsNow)
        if (r->activeInHierarchy()) r->Activate();
}

std::vector<GameObject*> Scene::AllObjects(bool includeInactive) const {
    std::vector<GameObject*> out;
    out.reserve(owned_.size());
    CollectObjects(out, includeInactive);
    return out;
}

void Scene::CollectObjects(std::vector<GameObject*>& out, bool includeInactive) const {
    out.clear();
    for (auto* r : roots_) {
        if (!includeInactive && (!r->activeSelf_ || r->suspended_)) continue;
        // Returning null means no match, so the walk covers the whole tree; FindObject returns the
        // object instead to end it early.
        r->FirstInTree<GameObject>(includeInactive, [&](const GameObject* o) -> GameObject* {
            out.push_back(const_cast<GameObject*>(o));
            return nullptr;
        });
    }
}

GameObject* Scene::FindObject(std::string_view name, bool includeInactive) const {
    for (auto* r : roots_) {
        if (!includeInactive && (!r->activeSelf_ || r->suspended_)) continue;
        GameObject* found = r->FirstInTree<GameObject>(includeInactive, [&](const GameObject* o) {
            return o->name == name ? const_cast<GameObject*>(o) : nullptr;
        });
        if (found) return found;
    }
    return nullptr;
}

std::vector<GameObject*> Scene::FindObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto* o : AllObjects(false))
        if (o->tag == tag) out.push_back(o);
    return out;
}

void Scene::Destroy(GameObject* obj) {
    // The flag keeps an object from being queued twice.
    if (!obj || obj->destroyPending_) return;
    obj->destroyPending_ = true;
    pendingDestroy_.emplace_back(obj);
}

void Scene::DestroyComponent(Component* c) {
    if (c) pendingComponentDestroy_.emplace_back(c);
}

void Scene::RemoveFromParentList(GameObject* obj) {
    auto& list = obj->parent_ ? obj->parent_->children_ : roots_;
    auto it = std::find(list.begin(), list.end(), obj);
    if (it != list.end()) list.erase(it);
}

void Scene::DestroyNow(GameObject* obj) {
    // Children first, so a parent's OnDestroy still finds nothing dangling.
    while (!obj->children_.empty()) DestroyNow(obj->children_.back());
    // Read before this object's own callbacks, so one answer serves all its components.
    bool active = obj->activeInHierarchy();
    for (auto& c : obj->components_) {
        if (Engine::HasCurrent()) Engine::Current().StopSequences(c.get());
        if (active && c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
    }
    // A separate loop, so every component has had its OnDisable before the first OnDestroy runs.
    // Components that never awoke get no OnDestroy.
    for (auto& c : obj->components_)
        if (c->awoken_) c->OnDestroy();
    RemoveFromParentList(obj);
    // Release the handles now; the memory goes with the owner entry.
    obj->components_.clear();
    auto it = std::find_if(owned_.begin(), owned_.end(), [&](auto& p) { return p.get() == obj; });
    if (it != owned_.end()) {
        // Taking ownership out first lets erase finish before the object's destructor runs at the
        // end of this block.
        std::unique_ptr<GameObject> keep = std::move(*it);
        owned_.erase(it);
    }
    GameObject::transformVersion_++;
}

void Scene::FlushDestroyed() {
    // Callbacks may queue further destructions, so rounds repeat until both queues are empty. Each
    // round moves a queue out first, so additions don't disturb the loop over it.
    while (!pendingComponentDestroy_.empty() || !pendingDestroy_.empty()) {
        auto comps = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (auto& ref : comps) {
            Component* c = ref.get();
            // A component queued twice, or already gone with its object, resolves to null here.
            if (!c) continue;
            GameObject* o = c->gameObject();
            if (Engine::HasCurrent()) Engine::Current().StopSequences(c);
            if (c->enabledCalled_) { c->enabledCalled_ = false; c->OnDisable(); }
            if (c->awoken_) c->OnDestroy();
            auto& list = o->components_;
            auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
            if (it != list.end()) list.erase(it);
        }
        auto objs = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& ref : objs)
            if (GameObject* o = ref.get()) DestroyNow(o);
    }
}

void Scene::DestroyAll() {
    while (!roots_.empty()) DestroyNow(roots_.back());
    pendingDestroy_.clear();
    pendingComponentDestroy_.clear();
    owned_.clear();
}

}  // namespace pl
