/*
 * Keeps one record per successful load, pairing the asset system's handle with a category. The
 * system throws when a handle is released twice, so each path that releases a handle also drops
 * its record. The destructor releases what is left, so the asset system must outlive the provider.
 */
#include "engine/assets/asset_provider.hpp"

#include "runtime/errors.hpp"

namespace engine {

AssetProvider::~AssetProvider() {
    Dispose();
}

// Each call records another claim, even for the same address. The returned string is a copy and
// outlives Unload.
std::string AssetProvider::LoadText(std::string_view address, std::string_view category) {
    return Load<TextAsset>(address, category)->text;
}

runtime::Task<> AssetProvider::PreloadAsync(const std::vector<std::string>& addresses) const {
    if (addresses.empty()) {
        return runtime::Task<>::CompletedTask();
    }
    return _system.DownloadDependenciesAsync(addresses);
}

void AssetProvider::Unload(std::string_view category) {
    std::vector<Claim> kept;
    for (auto& load : _loads) {
        if (load.category == category) {
            _system.Release(load.handle);
        } else {
            kept.push_back(std::move(load));
        }
    }
    _loads = std::move(kept);
}

void AssetProvider::Dispose() {
    for (const auto& load : _loads) {
        _system.Release(load.handle);
    }
    _loads.clear();
}

std::size_t AssetProvider::LoadCount(std::string_view category) const {
    return static_cast<std::size_t>(std::count_if(
        _loads.begin(), _loads.end(), [&](const Claim& load) { return load.category == category; }));
}

void AssetProvider::CheckKey(std::string_view key) {
    if (key.empty()) {
        throw runtime::ArgumentException("key is null or empty");
    }
}

void AssetProvider::Record(AssetHandle handle, std::string_view category) {
    _loads.push_back({handle, std::string(category)});
}

// With five records and a first of 3, records 3 and 4 are released and 0 to 2 stay.
void AssetProvider::ReleaseFrom(std::size_t first) {
    for (std::size_t i = first; i < _loads.size(); ++i) {
        _system.Release(_loads[i].handle);
    }
    _loads.resize(first);
}

} // namespace engine
