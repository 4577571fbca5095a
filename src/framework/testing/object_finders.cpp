/*
 * Turns textual keys into scene objects. FindTestObjectsHelper creates the finder a target names
 * and passes it the key; the hierarchy finder parses that key and walks down level by level, while
 * the label finder scans components. Both search TestRun::World, so a test must be running.
 * Nothing is cached, and each lookup sees the scenes as they are at that moment.
 */
#include "framework/testing/object_finders.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "framework/testing/test_case.hpp"
#include "framework/testing/test_framework_exceptions.hpp"
#include "framework/testing/test_run.hpp"
#include "runtime/errors.hpp"
#include "runtime/types/type_registry.hpp"

#include <charconv>
#include <vector>

namespace framework {

namespace {

// Checks the object itself before its children. An inactive object ends the search of its whole
// branch, since nothing below it can be active in the hierarchy.
engine::SceneObject* FindActiveBelow(engine::Transform& transform, const std::string& name) {
    auto& object = transform.Owner();
    if (!object.ActiveInHierarchy())
        return nullptr;
    if (object.Name() == name)
        return &object;
    for (auto* child : transform.Children()) {
        if (auto* found = FindActiveBelow(*child, name))
            return found;
    }
    return nullptr;
}

// Splits "Main/Menu=0/Item=2" into the parts "Main", "Menu=0" and "Item=2", and returns the
// elements {Menu, 0} and {Item, 2}. The parts are views into the key, which must outlive them; the
// first one is the scene name and gets no element.
std::vector<HierarchyElement> ParseElements(const std::string& key, std::vector<std::string_view>& parts) {
    std::string_view rest = key;
    while (true) {
        const auto slash = rest.find('/');
        parts.push_back(rest.substr(0, slash));
        if (slash == std::string_view::npos)
            break;
        rest.remove_prefix(slash + 1);
    }
    std::vector<HierarchyElement> elements;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        // The last "=" separates the index, so a name may contain one: "a=b=1" is the object "a=b"
        // with index 1. A "/" cannot be part of a name.
        const auto equals = part.rfind('=');
        std::int32_t index = 0;
        const std::string_view digits =
            equals == std::string_view::npos ? std::string_view() : part.substr(equals + 1);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // The whole rest must be a number that fits: "", "1x" and an overflowing value are all
        // rejected. "-1" parses, but matches no object.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
            throw runtime::FormatException("The hierarchy key " + key +
                                           " has an element without an index: " + std::string(part));
        elements.push_back({std::string(part.substr(0, equals)), index});
    }
    return elements;
}

/// The `index`-th (from 0) of the transforms bearing the name.
engine::SceneObject* NthNamed(const std::vector<engine::Transform*>& transforms,
                              const HierarchyElement& element) {
    std::int32_t seen = 0;
    for (auto* transform : transforms) {
        if (transform->Owner().Name() != element.Element)
            continue;
        // Only objects with the right name advance the count, so index 2 is the third of them.
        // Inactive ones count as well.
        if (seen++ == element.Index)
            return &transform->Owner();
    }
    return nullptr;
}

// Starts at element 1 because the caller has already resolved element 0 to current. A level
// without a match makes current null, which ends the walk and is the result.
engine::SceneObject* Descend(engine::SceneObject* current, const std::vector<HierarchyElement>& elements) {
    for (std::size_t i = 1; current && i < elements.size(); ++i)
        current = NthNamed(current->GetTransform().Children(), elements[i]);
    return current;
}

} // namespace

engine::SceneObject* FindActiveObjectByName(const engine::World& world, const std::string& name) {
    for (const auto& scene : world.Scenes()) {
        for (auto* root : scene->Roots()) {
            if (auto* found = FindActiveBelow(*root, name))
                return found;
        }
    }
    return nullptr;
}

engine::SceneObject* HierarchyObjectFinder::Find(const std::string& key) {
    std::vector<std::string_view> parts;
    const auto elements = ParseElements(key, parts);
    if (elements.empty())
        return nullptr;
    const engine::World& world = TestRun::World();
    // The index of the first element is not used here. Only that first object has to be active;
    // the levels below are matched by name and index alone.
    if (parts[0] == "Persistent")
        return Descend(FindActiveObjectByName(world, elements[0].Element), elements);
    for (const auto& scene : world.Scenes()) {
        if (scene->Name() != parts[0])
            continue;
        // The first scene with a matching root settles the result, even if a deeper element is
        // missing there; later scenes of the same name are tried only when the root is not found.
        if (auto* root = NthNamed(scene->Roots(), elements[0]))
            return Descend(root, elements);
    }
    return nullptr;
}

engine::SceneObject* TestLabelObjectFinder::Find(const std::string& key) {
    engine::SceneObject* found = nullptr;
    for (auto* label : TestRun::World().FindObjectsOfType<TestLabelComponent>()) {
        if (!label->IsActiveAndEnabled() || label->Label() != key)
            continue;
        // The scan goes on after the first hit so that an ambiguous label is reported instead of
        // resolved by chance.
        if (found)
            throw TestFrameworkDuplicateException("TestLabelObjectFinder", key);
        found = &label->Owner();
    }
    return found;
}

// A new finder is made for each call and dies on return, so finders keep no state between lookups.
engine::SceneObject* FindTestObjectsHelper::Find(const BaseTarget& target) {
    auto& registry = runtime::TypeRegistry::Current();
    const auto& kind = registry.Get<IObjectFinder>();
    const auto& type = TestClassNames::Resolve(target.Type, kind);
    auto instance = type.Create();
    // The created instance is untyped, so the registry must adjust its address to the interface
    // before the cast is valid.
    auto* finder = static_cast<IObjectFinder*>(type.UpcastTo(kind, instance.get()));
    return finder->Find(target.Id);
}

} // namespace framework
