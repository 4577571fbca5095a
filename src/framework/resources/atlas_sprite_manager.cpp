/*
 * Matches atlas requests against a list of addresses that may arrive after the subscription
 * starts. Until the list exists, requests collect in `_pending`; afterwards both new and held
 * requests go through `LoadFor`. Loading happens on the spot, so the callbacks run before the call
 * returns.
 */
#include "framework/resources/atlas_sprite_manager.hpp"

#include "framework/logging/error_handler.hpp"
#include "framework/resources/resource_storage.hpp"

namespace framework {

AtlasSpriteManager::AtlasSpriteManager(OwnerPtr owner, ResourceStorage& storage, ErrorHandler& errorHandler,
                                       AtlasRequestEvent& atlasRequested)
    : _owner(std::move(owner))
    , _storage(storage)
    , _errorHandler(errorHandler)
    , _atlasRequested(atlasRequested) {}

void AtlasSpriteManager::Init() {
    _pending.emplace();
    _subscription = _atlasRequested.Subscribe(
        [this](const std::string& tag, const AtlasCallback& callback) { RequestAtlas(tag, callback); });
}

void AtlasSpriteManager::Uninit() {
    _pending.reset();
    _subscription.Disconnect();
}

void AtlasSpriteManager::LoadFor(const std::string& tag, const AtlasCallback& callback) {
    const std::string suffix = tag + ".atlas";
    // Iterates over a copy, because a callback may bring in a new list while the loop runs. Tag
    // "ui" gives the suffix "ui.atlas", so "hud/ui.atlas" matches.
    const auto atlases = *_atlases;
    for (const auto& address : atlases) {
        if (address.size() >= suffix.size() &&
            address.compare(address.size() - suffix.size(), suffix.size(), suffix) == 0)
            callback(
                _storage.LoadResourceImmediately(_owner, address, ResourceTypeOf<engine::AssetObject>()));
    }
}

void AtlasSpriteManager::RequestAtlas(const std::string& tag, const AtlasCallback& callback) {
    try {
        if (_atlases) {
            LoadFor(tag, callback);
            return;
        }
        if (!_pending)
            throw runtime::InvalidOperationException("AtlasSpriteManager is not inited");
        _pending->Add(tag, callback);
    } catch (...) {
        _errorHandler.Process(std::current_exception());
    }
}

void AtlasSpriteManager::PrepareAllSpriteAtlases(std::vector<std::string> atlases) {
    // Stored before the held requests are answered, so a request raised from inside a callback is
    // served directly.
    _atlases = std::move(atlases);
    if (!_pending)
        return;
    const auto pending = *_pending;
    for (const auto& [tag, callback] : pending) {
        LoadFor(tag, callback);
    }
    _pending->clear();
}

} // namespace framework
