// How a test step finds its scene object: by a path through the hierarchy, or by a label component.
// Finders look in the world of the running test (`TestRun::World`).
#pragma once

#include "engine/scene/component.hpp"

#include <cstdint>
#include <string>

namespace engine {
class SceneObject;
class World;
} // namespace engine

namespace framework {

struct BaseTarget;

class IObjectFinder {
public:
    virtual ~IObjectFinder() = default;
    /// The object for `key`; null when there is none.
    virtual engine::SceneObject* Find(const std::string& key) = 0;
};

struct HierarchyElement {
    std::string Element; ///< object name
    std::int32_t Index = 0;
};

/// Keys are "<scene>/<name>=<index>/<name>=<index>...": a loaded scene's name (or "Persistent" for
/// any active object), then per level an object name and which of the siblings bearing that name
/// (from 0). Scenes of the same name are tried in load order. "Persistent" finds the first element
/// among all active objects by name alone. A key without any element finds nothing; an element
/// without "=" and a whole number is a `FormatException`.
class HierarchyObjectFinder final : public IObjectFinder {
public:
    engine::SceneObject* Find(const std::string& key) override;
};

/// The object of the one active `TestLabelComponent` whose label is the key; a second one is a
/// `TestFrameworkDuplicateException`.
class TestLabelObjectFinder final : public IObjectFinder {
public:
    engine::SceneObject* Find(const std::string& key) override;
};

class TestLabelComponent final : public engine::Behaviour {
public:
    std::string _label;
    const std::string& Label() const { return _label; }
};

/// The first object named `name` that is active in the hierarchy: scenes in load order, each depth
/// first from its roots in order. Null when there is none.
engine::SceneObject* FindActiveObjectByName(const engine::World& world, const std::string& name);

namespace FindTestObjectsHelper {

/// Makes the registered finder named by `target.Type` and asks it for `target.Id`. A name that is not
/// a registered finder is a `TypeLoadException`.
engine::SceneObject* Find(const BaseTarget& target);

} // namespace FindTestObjectsHelper

} // namespace framework
