#pragma once
#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace pl {

class GameObject;

// A named factory of an object tree (what a designer would save as a prefab).
// The build function fills a fresh root object; Instantiate places the copy.
class Template {
public:
    using Build = std::function<void(GameObject& root)>;
    Template() = default;
    Template(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}
    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(build_); }

    // A copy of the template as the last child of parent (nullptr: top level) at a world
    // position and z rotation. Awake runs for the whole tree once it is built.
    GameObject* Instantiate(GameObject* parent, Vec3 worldPosition, float rotation = 0) const;
    GameObject* Instantiate(GameObject* parent) const;

private:
    GameObject* Make(GameObject* parent) const;
    void Finish(GameObject* root) const;
    std::string name_;
    Build build_;
};

}  // namespace pl
