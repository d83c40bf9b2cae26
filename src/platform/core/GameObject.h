#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace pl {

class Scene;

// Look offsets written by an animation controller; they change what is drawn,
// never where colliders or buttons are.
struct VisualOffset {
    Vec2 scale{1, 1};
    float alpha = 1;
    float rotation = 0;
    Vec2 offset{0, 0};              // added to the local position (a shake)
    Color tint = Color::white();    // multiplies the colours of the object and its children
};

// A scene object: name, tag, active flag, parent, ordered children, transform, components.
class GameObject {
public:
    GameObject(Scene* scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    VisualOffset visual;

    Scene* scene() const { return scene_; }
    HandleTable::Id handle() const { return handle_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);
    bool destroyed() const { return destroyPending_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    // Re-parents (nullptr: top level of the scene). With worldPositionStays the world position is kept.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Direct child by name, or a path "a/b/c" of names.
    GameObject* Find(std::string_view path) const;

    // Transform.
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);
    float localRotation() const { return localRotation_; }  // degrees about z
    void SetLocalRotation(float degrees);
    Vec3 position() const;  // world position
    void SetPosition(Vec3 world);
    float rotation() const;  // world z rotation, degrees
    Affine2 localToWorld() const;
    Vec2 lossyScale() const;

    template <class T, class... Args> T* AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named operation on every component of this object that knows it.
    bool SendMessage(std::string_view operation);

    // Bumped whenever any transform changes; lets the physics grid know when to refresh.
    static uint64_t TransformVersion() { return transformVersion_; }

private:
    friend class Scene;
    friend class Engine;
    friend class Template;
    Component* AttachComponent(std::unique_ptr<Component> c);
    void CollectInChildren(std::vector<GameObject*>& out, bool includeInactive) const;
    // Depth first over this object (taken to be active) and its active children, or every
    // child with includeInactive; stops at the first f that returns a non-null pointer.
    template <class R, class F> R* FirstInTree(bool includeInactive, F&& f) const;
    void Activate();    // delivers Awake/OnEnable to the subtree that is now active
    void Deactivate();  // delivers OnDisable and stops sequences in the subtree
    void Touch() { ++transformVersion_; }

    Scene* scene_;
    HandleTable::Id handle_{};
    bool activeSelf_ = true;
    bool suspended_ = false;  // under construction: counts as inactive
    bool destroyPending_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{};
    Vec3 localScale_{1, 1, 1};
    float localRotation_ = 0;
    static inline uint64_t transformVersion_ = 1;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    return out;
}

template <class R, class F>
R* GameObject::FirstInTree(bool includeInactive, F&& f) const {
    if (R* r = f(this)) return r;
    for (auto* c : children_)
        if (includeInactive || c->activeSelf_)
            if (R* r = c->FirstInTree<R>(includeInactive, f)) return r;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    return FirstInTree<T>(includeInactive, [](const GameObject* o) { return o->GetComponent<T>(); });
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<GameObject*> objs;
    CollectInChildren(objs, includeInactive);
    std::vector<T*> out;
    for (auto* o : objs)
        for (auto& c : o->components_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const { return owner_->GetComponent<T>(); }

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    const int type = c->typeIndex();
    auto& cache = detail::CastCache<T>::Get();
    if (type >= cache.kSize) return dynamic_cast<T*>(c);
    std::ptrdiff_t& offset = cache.offsets[type];
    if (offset == detail::kUnknown) {
        T* t = dynamic_cast<T*>(c);
        offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : detail::kNotA;
        return t;
    }
    return offset == detail::kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}

}  // namespace pl
