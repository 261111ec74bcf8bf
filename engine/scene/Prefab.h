#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// A template for scene objects: a name and a builder that gives a fresh
// root object its components and children. Instantiating runs the builder
// and only then wakes the new tree, as cloning a stored object tree would.
struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;

    bool valid() const { return static_cast<bool>(build); }
};

}  // namespace engine
