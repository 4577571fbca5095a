/*
 * Builds the type names and item descriptions used in pool messages, covering both kinds of pool
 * item and tolerating empty or destroyed ones.
 */
#include "framework/pools/pool.hpp"

#include "engine/scene/component.hpp"
#include "engine/scene/scene_object.hpp"
#include "framework/managers/type_name.hpp"

namespace framework {

std::string PoolTypeNameOf(const std::type_info& type) {
    return FullTypeName(type);
}

std::string PoolItemTypeName(const PoolTarget& item) {
    if (auto* plain = std::get_if<std::shared_ptr<IPoolable>>(&item); plain && *plain) {
        // typeid on the dereferenced object yields its run-time class, not IPoolable.
        const IPoolable& handle = **plain;
        return FullTypeName(typeid(handle));
    }
    if (auto* object = std::get_if<engine::Ref<engine::Object>>(&item))
        if (engine::Object* o = object->Get())
            return FullTypeName(typeid(*o));
    return "null";
}

std::string PoolItemText(const PoolTarget& item) {
    if (auto* object = std::get_if<engine::Ref<engine::Object>>(&item)) {
        if (auto* so = dynamic_cast<engine::SceneObject*>(object->Get()))
            return so->Name();
        // A component is described by the name of the scene object that owns it.
        if (auto* c = dynamic_cast<engine::Component*>(object->Get()))
            return c->Owner().Name();
    }
    // A reference whose object is gone fails both casts above and ends as "null" through
    // PoolItemTypeName.
    return std::holds_alternative<std::monostate>(item) ? "null" : PoolItemTypeName(item);
}

} // namespace framework
