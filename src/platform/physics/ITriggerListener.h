#pragma once

namespace pl {

class BoxCollider;

// Implemented by a component that wants to hear when another collider starts to overlap
// a trigger volume on its object (or when its object's collider enters a trigger).
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(BoxCollider& other) = 0;
};

}  // namespace pl
