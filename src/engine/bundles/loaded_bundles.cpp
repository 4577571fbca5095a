/*
 * Tracks bundles through weak references, with Prune removing dead and unloaded ones before Add or
 * All uses the list. UnloadAll works from the strong references that All returns.
 */
#include "engine/bundles/loaded_bundles.hpp"

#include "engine/bundles/asset_bundle.hpp"

#include <algorithm>

namespace engine {

void LoadedBundles::Prune() const {
    std::erase_if(_bundles, [](const std::weak_ptr<AssetBundle>& weak) {
        auto bundle = weak.lock();
        return !bundle || bundle->IsUnloaded();
    });
}

void LoadedBundles::Add(const std::shared_ptr<AssetBundle>& bundle) {
    if (!bundle || bundle->IsUnloaded())
        return;
    Prune();
    const bool listed =
        std::any_of(_bundles.begin(), _bundles.end(),
                    [&](const std::weak_ptr<AssetBundle>& weak) { return weak.lock() == bundle; });
    if (!listed)
        _bundles.push_back(bundle);
}

std::vector<std::shared_ptr<AssetBundle>> LoadedBundles::All() const {
    Prune();
    std::vector<std::shared_ptr<AssetBundle>> all;
    for (const auto& weak : _bundles)
        all.push_back(weak.lock());
    return all;
}

void LoadedBundles::UnloadAll(bool unloadAllLoadedObjects) {
    auto all = All();
    // The list is emptied first, and the local copy keeps the bundles alive, so a change to the
    // list during an Unload cannot disturb the loop.
    _bundles.clear();
    for (auto& bundle : all)
        bundle->Unload(unloadAllLoadedObjects);
}

} // namespace engine
