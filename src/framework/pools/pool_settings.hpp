// What a pool is told when it starts: how many items to make at once, whether returned items are
// kept, and a group label. The scene-object and untyped pools take their own kinds of settings.
#pragma once

#include "engine/scene/object.hpp"

#include <optional>
#include <string>

namespace engine {
class Transform;
}
namespace runtime {
class TypeInfo;
}

namespace framework {

struct PoolSettings {
    /// Items made and put on the free list when the pool starts.
    int PreloadCount = 0;
    /// Returned items go back to the free list; otherwise they are dropped (scene objects destroyed).
    bool Pooling = true;
    /// The group `PoolManager::DestroyPoolsWithTag` works on; none is a group of its own.
    std::optional<std::string> Tag;

    virtual ~PoolSettings() = default;
};

struct ScenePoolSettings : PoolSettings {
    /// The template to clone: a scene object or a component.
    engine::Ref<engine::Object> Context;
    /// Where clones are made and parked.
    engine::Ref<engine::Transform> Root;

    ScenePoolSettings() = default;
    /// Copies the count, the pooling flag and the tag.
    explicit ScenePoolSettings(const PoolSettings& settings);
};

struct UntypedPoolSettings : PoolSettings {
    /// The full registered name of the prototype's class.
    std::string ContextFullName;
    /// The prototype's class; used instead of the name when set.
    const runtime::TypeInfo* ContextType = nullptr;

    explicit UntypedPoolSettings(std::string contextFullName)
        : ContextFullName(std::move(contextFullName)) {}
    explicit UntypedPoolSettings(const runtime::TypeInfo* contextType)
        : ContextType(contextType) {}

    /// "ContextFullName:{0} ContextType:{1}".
    std::string ToString() const;
};

} // namespace framework
