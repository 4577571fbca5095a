// Answers the requests for sprite atlases that are not loaded on their own: when such a sprite is
// first shown, `AtlasRequested` is raised with the atlas tag and a callback that takes the atlas. The
// manager loads every listed atlas address ending in "<tag>.atlas" for its owner and hands each to
// the callback. Requests that arrive before the list is supplied are held until then.
#pragma once

#include "framework/managers/base_manager.hpp"
#include "framework/resources/resource_types.hpp"
#include "runtime/event.hpp"
#include "runtime/ordered_map.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace framework {

class ErrorHandler;
class ResourceStorage;

using AtlasCallback = std::function<void(const Resource& atlas)>;
/// Raised by whoever draws sprites when a sprite needs an atlas that is not loaded.
using AtlasRequestEvent = runtime::Event<const std::string&, const AtlasCallback&>;

class AtlasSpriteManager final : public BaseManager {
public:
    /// All references must outlive the manager.
    AtlasSpriteManager(OwnerPtr owner, ResourceStorage& storage, ErrorHandler& errorHandler,
                       AtlasRequestEvent& atlasRequested);

    /// The event handler: answers at once once the list is known, else holds the request. Failures
    /// (a failed load, a second request for a tag still waiting) go to the error handler.
    void RequestAtlas(const std::string& tag, const AtlasCallback& callback);
    /// Keeps the list, answers every held request in the order they came, then forgets them.
    /// Failures reach the caller.
    void PrepareAllSpriteAtlases(std::vector<std::string> atlases);

    std::size_t PendingCount() const { return _pending ? _pending->size() : 0; }

protected:
    void Init() override;
    void Uninit() override;

private:
    void LoadFor(const std::string& tag, const AtlasCallback& callback);

    OwnerPtr _owner;
    ResourceStorage& _storage;
    ErrorHandler& _errorHandler;
    AtlasRequestEvent& _atlasRequested;
    std::optional<std::vector<std::string>> _atlases;
    std::optional<runtime::OrderedMap<std::string, AtlasCallback>> _pending;
    runtime::Connection _subscription;
};

} // namespace framework
