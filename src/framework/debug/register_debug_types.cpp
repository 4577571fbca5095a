/*
 * Registers the three development components under their full names, each with `engine::Behaviour`
 * as its base. A further component of this kind needs its own line here to be known to the
 * registry under such a name.
 */
#include "framework/debug/register_debug_types.hpp"

#include "framework/debug/debug_routine_processor.hpp"
#include "framework/debug/fps_display.hpp"
#include "framework/debug/runtime_screenshot_maker.hpp"
#include "runtime/types/type_registry.hpp"

namespace framework {

void RegisterDebugTypes(runtime::TypeRegistry& registry) {
    auto m = registry.Module("Framework");
    m.Class<DebugRoutineProcessor>("Framework.Debug.DebugRoutineProcessor").Base<engine::Behaviour>();
    m.Class<FPSDisplay>("Framework.Debug.FPSDisplay").Base<engine::Behaviour>();
    m.Class<RuntimeScreenshotMaker>("Framework.Debug.RuntimeScreenshotMaker").Base<engine::Behaviour>();
}

} // namespace framework
