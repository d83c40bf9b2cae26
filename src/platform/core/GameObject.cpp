/*
 * Keeps the scene tree: who is whose child, which objects count as active, and where each one is
 * in the world. Activity and world transforms are not stored but worked out by walking up the
 * parents. SetActive and SetParent therefore compare activity before and after their change, and
 * call Activate or Deactivate only when it really flipped. Transform changes raise a shared
 * version counter through Touch.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace pl {

GameObject::GameObject(Scene* scene, std::string n) : name(std::move(n)), scene_(scene) {
    handle_ = HandleTable::Acquire(this);
}

GameObject::~GameObject() { HandleTable::Release(handle_); }

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_ || o->suspended_) return false;
    return true;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    bool was = activeInHierarchy();
    activeSelf_ = on;
    // Under an inactive parent both readings are false, so only the flag changes; the parent's own
    // activation later reaches this object.
    bool now = activeInHierarchy();
    if (!was && now) Activate();
    else if (was && !now) Deactivate();
}

void GameObject::CollectInChildren(std::vector<GameObject*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    out.push_back(const_cast<GameObject*>(this));
    for (auto* c : children_)
        if (includeInactive || c->activeSelf_) c->CollectInChildren(out, includeInactive);
}

void GameObject::Activate() {
    ++Component::startableVersion_;
    std::vector<GameObject*> objs;
    CollectInChildren(objs, false);
    // Awake and OnEnable may destroy or deactivate objects further down the list, so each is held
    // by a ref and checked again at its turn.
    std::vector<Ref<GameObject>> refs(objs.begin(), objs.end());
    for (auto& ref : refs) {
        GameObject* o = ref.get();
        if (!o || !o->activeInHierarchy()) continue;
        // Components added during Awake are activated by AttachComponent itself.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            Ref<Component> alive(c);
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            // `alive` is tested first: if the object was destroyed its component went with it, and
            // `o` must not be read.
            if (!alive || !o->activeInHierarchy()) break;
            if (c->enabled_ && !c->enabledCalled_) {
                // Set before the call, so a nested activation does not deliver OnEnable twice.
                c->enabledCalled_ = true;
                c->OnEnable();
            }
            if (!ref) break;
        }
    }
}

void GameObject::Deactivate() {
    std::vector<GameObject*> objs;
    // Inactive objects have to be included, because this object already counts as inactive and the
    // other mode would return nothing.
    CollectInChildren(objs, true);
    for (auto* o : objs) {
        if (o != this && !o->activeSelf_) continue;
        for (auto& c : o->components_) {
            if (Engine::HasCurrent()) Engine::Current().StopSequences(c.get());
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                c->OnDisable();
            }
        }
    }
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
    ++Component::startableVersion_;
    Component* raw = c.get();
    // Owner and list entry are in place before Awake, so Awake can already look up its object and
    // sibling components. On an inactive object both calls wait for Activate.
    raw->owner_ = this;
    components_.push_back(std::move(c));
    if (activeInHierarchy()) {
        raw->awoken_ = true;
        raw->Awake();
        // Checked again because Awake may have disabled the component or deactivated the object.
        if (raw->enabled_ && !raw->enabledCalled_ && activeInHierarchy()) {
            raw->enabledCalled_ = true;
            raw->OnEnable();
        }
    }
    return raw;
}

bool GameObject::SendMessage(std::string_view operation) {
    bool any = false;
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->OnMessage(operation)) any = true;
    return any;
}

void GameObject::SetParent(GameObject* p, bool worldPositionStays) {
    if (p == parent_) return;
    for (GameObject* a = p; a; a = a->parent_) assert(a != this && "a parent cannot be its own child");
    // Read before the links change, since it depends on the old parent. Only the position can be
    // kept; local rotation and scale stay as they are and take effect under the new parent.
    Vec3 world = position();
    bool was = activeInHierarchy();
    scene_->RemoveFromParentList(this);
    // While a scene is built its top-level objects sleep until the build ends; an object
    // moved in or out of the top level takes that state with it.
    if (scene_->building()) suspended_ = (p == nullptr);
    parent_ = p;
    if (p) p->children_.push_back(this);
    else scene_->roots_.push_back(this);
    if (worldPositionStays) SetPosition(world);
    Touch();
    bool now = activeInHierarchy();
    if (!was && now) Activate();
    else if (was && !now) Deactivate();
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    return static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    list.erase(std::find(list.begin(), list.end(), this));
    // The index counts the list without this object. Moving A to 2 in [A, B, C, D] leaves [B, C,
    // D] and gives [B, C, A, D]; anything above 3 means last.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    Touch();
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    // For "a/b" the first pass finds child "a" and leaves "b", and the second finds "b" and leaves
    // nothing. An empty path returns this object. The first child of a given name is taken, active
    // or not, with no second try elsewhere.
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto* c : cur->children_)
            if (c->name == part) { next = c; break; }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

void GameObject::SetLocalPosition(Vec3 p) { localPosition_ = p; Touch(); }
void GameObject::SetLocalScale(Vec3 s) { localScale_ = s; Touch(); }
void GameObject::SetLocalRotation(float d) { localRotation_ = d; Touch(); }

Affine2 GameObject::localToWorld() const {
    Affine2 local = Affine2::TRS(localPosition_.xy(), localRotation_, {localScale_.x, localScale_.y});
    // The local transform applies first, then the parent's, up to the root. Nothing is cached, so
    // the cost grows with depth.
    return parent_ ? parent_->localToWorld() * local : local;
}

Vec3 GameObject::position() const {
    float z = localPosition_.z;
    Vec2 p = localPosition_.xy();
    if (parent_) {
        p = parent_->localToWorld().Apply(p);
        // Depth is simply added up; scale and rotation do not affect z.
        z += parent_->position().z;
    }
    return {p.x, p.y, z};
}

void GameObject::SetPosition(Vec3 world) {
    if (!parent_) { SetLocalPosition(world); return; }
    Affine2 m = parent_->localToWorld();
    // Solves the parent's 2x2 matrix for the local point. With a = (2, 0), b = (0, 2), t = (10, 0)
    // and world (14, 6), d is (4, 6) and det is 4, which gives (2, 3). A parent scaled to zero has
    // no inverse, so the local x and y become 0.
    float det = m.a.x * m.b.y - m.b.x * m.a.y;
    Vec2 d = world.xy() - m.t;
    Vec2 local = det == 0 ? Vec2{} : Vec2{(d.x * m.b.y - m.b.x * d.y) / det, (m.a.x * d.y - d.x * m.a.y) / det};
    SetLocalPosition({local.x, local.y, world.z - parent_->position().z});
}

// A plain sum that is not wrapped: 270 under a parent at 180 gives 450.
float GameObject::rotation() const { return localRotation_ + (parent_ ? parent_->rotation() : 0); }

Vec2 GameObject::lossyScale() const {
    Affine2 m = localToWorld();
    return {m.ScaleX(), m.ScaleY()};
}

}  // namespace pl
