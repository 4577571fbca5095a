// A loaded scene: a named set of root objects. Objects marked to survive scene loads live in the
// world's persistent scene.
#pragma once

#include <string>
#include <vector>

namespace engine {

class SceneObject;
class Transform;

class Scene {
public:
    const std::string& Name() const { return _name; }
    /// The root objects in sibling order.
    std::vector<SceneObject*> RootObjects() const;
    const std::vector<Transform*>& Roots() const { return _roots; }
    bool IsLoaded() const { return _loaded; }

private:
    friend class World;
    friend class Transform;
    explicit Scene(std::string name)
        : _name(std::move(name)) {}

    std::string _name;
    std::vector<Transform*> _roots;
    bool _loaded = true;
};

} // namespace engine
