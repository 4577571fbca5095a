/*
 * Holds the untemplated part of the models cache: collecting preload labels without repeats,
 * running the gathered requests in order, and finding an entry by type.
 */
#include "app/assets/models_cache.hpp"

namespace app {

ModelsCacheOptions::ModelsCacheOptions() {
    PreloadRequests.reserve(4);
    CacheRequests.reserve(4);
}

void ModelsCacheOptions::AddPreload(const std::string& label) {
    if (std::find(PreloadRequests.begin(), PreloadRequests.end(), label) == PreloadRequests.end())
        PreloadRequests.push_back(label);
}

ModelsCacheService::ModelsCacheService(IAssetProvider& provider)
    : _provider(provider) {}

// `options` is taken by value so the coroutine owns the requests across its suspensions. A request
// that throws stops those after it; models cached before it stay.
runtime::Task<> ModelsCacheService::ApplyAsync(ModelsCacheOptions options) {
    co_await _provider.PreloadAsync(options.PreloadRequests);
    for (const auto& request : options.CacheRequests)
        co_await request(&_provider, this);
}

// The pointer stays valid as later types are added, because map nodes do not move.
const CacheEntry* ModelsCacheService::Find(std::type_index type) const {
    auto found = _entries.find(type);
    return found == _entries.end() ? nullptr : &found->second;
}

void ModelsCacheService::DuplicateKey(const std::string& key) {
    throw runtime::ArgumentException("An item with the same key has already been added. Key: " + key);
}

} // namespace app
