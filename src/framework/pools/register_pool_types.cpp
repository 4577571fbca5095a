/*
 * Describes the pool types to the registry under their full names, which is how settings can name
 * a class as text. The interfaces come first, ahead of the classes that list them.
 */
#include "framework/pools/register_pool_types.hpp"

#include "framework/pools/pool_manager.hpp"
#include "framework/pools/scene_poolable_object.hpp"
#include "framework/pools/untyped_pool.hpp"
#include "runtime/types/type_registry.hpp"

namespace framework {

void RegisterPoolTypes(runtime::TypeRegistry& registry) {
    auto m = registry.Module("Framework");
    // UntypedPool::Init looks up this interface and ICloneable by their C++ types. Without either
    // entry it refuses each prototype as not implementing it.
    m.Interface<IPoolable>("Framework.Pools.IPoolable");
    m.Interface<ICloneable>("Framework.Pools.ICloneable");
    m.Class<GenericPoolable>("Framework.Pools.GenericPoolable").Implements<IPoolable>();
    m.Class<ScenePoolableObject>("Framework.Pools.ScenePoolableObject")
        .Base<engine::Behaviour>()
        .Implements<IPoolable>();
    // The three fields are described once here, and both derived settings classes name this one as
    // their base.
    m.Class<PoolSettings>("Framework.Pools.PoolSettings")
        .Field("PreloadCount", &PoolSettings::PreloadCount)
        .Field("Pooling", &PoolSettings::Pooling)
        .Field("Tag", &PoolSettings::Tag);
    m.Class<ScenePoolSettings>("Framework.Pools.ScenePoolSettings").Base<PoolSettings>();
    m.Class<UntypedPoolSettings>("Framework.Pools.UntypedPoolSettings").Base<PoolSettings>();
    m.Class<UntypedPool>("Framework.Pools.UntypedPool");
    m.Class<PoolManager>("Framework.Pools.PoolManager").Base<BaseManager>();
    m.Class<PoolException>("Framework.Pools.PoolException");
    m.Class<PoolManagerException>("Framework.Pools.PoolManagerException");
    m.Class<PoolableException>("Framework.Pools.PoolableException");
}

} // namespace framework
