// The small vocabulary of the resource system: owners, resources, the descriptor of a requested
// resource type, and the resource name of an address.
#pragma once

#include "engine/bundles/asset_object.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace framework {

/// A holder of resources, compared by identity. Create one per holder and keep it while its resources
/// are needed.
class ResourceOwner {
public:
    ResourceOwner() = default;
    ResourceOwner(const ResourceOwner&) = delete;
    ResourceOwner& operator=(const ResourceOwner&) = delete;
};
using OwnerPtr = std::shared_ptr<ResourceOwner>;

/// Everything the loaders hand out is an engine asset object (a bundle, a text, bytes ...).
using Resource = std::shared_ptr<engine::AssetObject>;

/// A requested resource type: which objects count as one ("is a T"). One descriptor per type.
struct ResourceType {
    std::type_index id;
    bool (*accepts)(const engine::AssetObject&);
};

template <typename T>
const ResourceType& ResourceTypeOf() {
    static_assert(std::is_base_of_v<engine::AssetObject, T>, "resources are engine asset objects");
    static const ResourceType type{std::type_index(typeid(T)), [](const engine::AssetObject& o) {
                                       return dynamic_cast<const T*>(&o) != nullptr;
                                   }};
    return type;
}

/// Event arguments for applications that publish load progress.
struct ResourceLoadingProgressEventArgs {
    float Progress = 0;
};

/// A label for kinds of assets, offered to applications.
struct GameAssetType {
    std::string Tag;
};

namespace UrlHelper {
/// The text after the first "://"; the whole address when there is none or it stands at the start.
std::string GetResourceName(std::string_view uri);
} // namespace UrlHelper

/// The registered short name of the type, for messages ("TextContent"); "Object" when unregistered.
std::string ReadableTypeName(const ResourceType& type);
/// The registered full name of the type.
std::string FullTypeName(const ResourceType& type);

} // namespace framework
