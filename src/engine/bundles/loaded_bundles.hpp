// The bundles that are loaded, in the order they were first added. The list does not keep a bundle
// alive: one that nobody holds any more, or that was unloaded elsewhere, drops out of it.
//
// Cost: every call walks the list once.
#pragma once

#include <memory>
#include <vector>

namespace engine {

class AssetBundle;

class LoadedBundles {
public:
    /// Adds the bundle; nothing for null or for one already listed.
    void Add(const std::shared_ptr<AssetBundle>& bundle);
    /// The bundles still alive and loaded, oldest first.
    std::vector<std::shared_ptr<AssetBundle>> All() const;
    /// Unloads every listed bundle, oldest first (with every object made from it when
    /// `unloadAllLoadedObjects`), and empties the list.
    void UnloadAll(bool unloadAllLoadedObjects);

private:
    void Prune() const;
    mutable std::vector<std::weak_ptr<AssetBundle>> _bundles;
};

} // namespace engine
