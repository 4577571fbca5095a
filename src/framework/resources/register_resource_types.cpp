/*
 * Enters the bundle content classes, the resource exceptions and the storage into the registry's
 * "Framework" module, each under a literal dotted name. The names are plain strings beside the C++
 * types, so renaming a class or namespace leaves its registered name as it was. The Base calls on
 * the exceptions restate C++ inheritance by hand and have to change together with the class
 * declarations.
 */
#include "framework/resources/register_resource_types.hpp"

#include "engine/bundles/asset_bundle.hpp"
#include "framework/resources/resource_exceptions.hpp"
#include "framework/resources/resource_storage.hpp"
#include "runtime/types/type_registry.hpp"

namespace framework {

void RegisterResourceTypes(runtime::TypeRegistry& registry) {
    auto m = registry.Module("Framework");
    m.Class<engine::AssetObject>("Engine.Bundles.AssetObject");
    m.Class<engine::AssetBundle>("Engine.Bundles.AssetBundle").Base<engine::AssetObject>();
    m.Class<engine::TextContent>("Engine.Bundles.TextContent").Base<engine::AssetObject>();
    m.Class<engine::BinaryContent>("Engine.Bundles.BinaryContent").Base<engine::AssetObject>();
    m.Class<engine::ImageContent>("Engine.Bundles.ImageContent").Base<engine::AssetObject>();
    m.Class<ResourceSystemException>("Framework.Resources.ResourceSystemException");
    m.Class<URIResourceSystemException>("Framework.Resources.URIResourceSystemException")
        .Base<ResourceSystemException>();
    m.Class<DataCreatorResourceSystemException>("Framework.Resources.DataCreatorResourceSystemException")
        .Base<ResourceSystemException>();
    m.Class<EngineResourceFolderLoaderException>("Framework.Resources.EngineResourceFolderLoaderException")
        .Base<ResourceSystemException>();
    m.Class<EngineResourceFromBundleLoaderException>(
         "Framework.Resources.EngineResourceFromBundleLoaderException")
        .Base<ResourceSystemException>();
    m.Class<WebRequestLoaderException>("Framework.Resources.WebRequestLoaderException")
        .Base<ResourceSystemException>();
    // Has no Base call because it derives from runtime::Exception directly, so code that catches
    // ResourceSystemException does not catch a cache miss.
    m.Class<ResourceMemoryCacheException>("Framework.Resources.ResourceMemoryCacheException");
    m.Class<ResourceStorage>("Framework.Resources.ResourceStorage");
}

} // namespace framework
