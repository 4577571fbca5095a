/*
 * Registers the routine types under one module; `RoutineHost` names `Behaviour` as its base, which
 * is why the scene-graph classes have to be in the registry already.
 */
#include "engine/routines/register_routine_types.hpp"

#include "engine/routines/routine_host.hpp"
#include "runtime/types/type_registry.hpp"

namespace engine {

void RegisterRoutineTypes(runtime::TypeRegistry& registry) {
    auto m = registry.Module("Engine");
    m.Struct<WaitForFrameEnd>("Engine.WaitForFrameEnd");
    m.Struct<WaitForSeconds>("Engine.WaitForSeconds");
    m.Struct<WaitForSecondsRealtime>("Engine.WaitForSecondsRealtime");
    m.Class<RoutineHost>("Engine.RoutineHost").Base<Behaviour>();
}

} // namespace engine
