/*
 * Builds scene settings out of plain ones and prints untyped settings for error messages.
 */
#include "framework/pools/pool_settings.hpp"

#include "engine/scene/transform.hpp"
#include "runtime/text/format.hpp"
#include "runtime/types/type_info.hpp"

namespace framework {

ScenePoolSettings::ScenePoolSettings(const PoolSettings& settings) {
    // Context and Root are not part of the plain settings, so the caller still has to fill them
    // in.
    PreloadCount = settings.PreloadCount;
    Pooling = settings.Pooling;
    Tag = settings.Tag;
}

std::string UntypedPoolSettings::ToString() const {
    return runtime::Format("ContextFullName:{0} ContextType:{1}", ContextFullName,
                           ContextType ? std::string(ContextType->FullName()) : std::string());
}

} // namespace framework
