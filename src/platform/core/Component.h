#pragma once
#include <cstdint>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/core/Task.h"

namespace pl {

class GameObject;

// Base of every behaviour placed on a scene object. The engine calls the steps in this
// order: Awake (first time the object is active), OnEnable, Start (before the first
// frame step), Update (once per frame), OnGUI (interface pass), OnDisable, OnDestroy.
class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return owner_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Runs a timed sequence owned by this component; it runs at once up to its first wait.
    void StartCoroutine(Task task);
    void StopAllCoroutines();

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

    // Named operation, as called by animation end events and GameObject::SendMessage.
    // Returns whether the component knows the name.
    virtual bool OnMessage(std::string_view) { return false; }

    HandleTable::Id handle() const { return handle_; }
    // The number of this component's concrete class (see ComponentCast).
    int typeIndex() const {
        if (typeIndex_ < 0) typeIndex_ = TypeIndexOfThis();
        return typeIndex_;
    }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnGUI() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    GameObject* owner_ = nullptr;
    HandleTable::Id handle_{};
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
    mutable int typeIndex_ = -1;  // known once asked for, after construction
    // Bumped whenever a component may have become ready to start (added, enabled, its object
    // activated), so that the frame loop looks for new ones only then.
    static inline uint64_t startableVersion_ = 1;
    int TypeIndexOfThis() const;
};

}  // namespace pl

// The template members above are defined with the object's class; including it here means
// any file that uses a component can call GetComponent without a second include.
#include "platform/core/GameObject.h"
