/*
 * Loads assets through the loader registered for their type name and shares them by counting
 * claims. Load and LoadByLabel both go through Acquire, which looks up or loads each asset, adds a
 * claim to it and notes its address under a new handle. Release walks those addresses, takes the
 * claims back and drops an asset whose count reaches zero. The file access is held by reference
 * and must outlive the system.
 */
#include "engine/assets/asset_system.hpp"

#include "runtime/errors.hpp"

namespace engine {

std::string AssetSource::Read() const {
    return _files.ReadAll(_entry.file);
}

// The folder keeps its trailing slash: for "audio/shop_loop.wav" the slash is at 5, so the first 6
// characters, "audio/", go before the relative path. A file without a folder gives an empty
// prefix.
std::string AssetSource::ReadBeside(std::string_view relativePath) const {
    const auto slash = _entry.file.rfind('/');
    const auto folder = slash == std::string::npos ? std::string() : _entry.file.substr(0, slash + 1);
    return _files.ReadAll(folder + std::string(relativePath));
}

AssetSystem::AssetSystem(const IFileAccess& files, AssetManifest manifest)
    : _files(files)
    , _manifest(std::move(manifest)) {
    RegisterLoader<TextAsset>("text", [](const AssetSource& source) {
        return std::make_shared<TextAsset>(TextAsset{source.Entry().address, source.Read()});
    });
}

// The path doubles as the source name, so a mistake in the manifest is reported with the file it
// came from.
AssetSystem::AssetSystem(const IFileAccess& files, std::string_view manifestPath)
    : AssetSystem(files, AssetManifest::Parse(files.ReadAll(manifestPath), manifestPath)) {}

// The produced type is stored beside the loader because the assets are kept as untyped pointers;
// Acquire compares it before Load or LoadByLabel casts them back.
void AssetSystem::RegisterLoader(std::string typeName, std::type_index produces, Loader load) {
    if (!load) {
        throw runtime::ArgumentNullException("load");
    }
    if (_loaders.contains(typeName)) {
        throw runtime::InvalidOperationException("A loader for assets of type '" + typeName +
                                                 "' is already registered.");
    }
    _loaders.emplace(std::move(typeName), LoaderEntry{produces, std::move(load)});
}

std::vector<const AssetEntry*> AssetSystem::Labelled(std::string_view label) const {
    auto entries = _manifest.WithLabel(label);
    if (entries.empty()) {
        throw runtime::KeyNotFoundException("No asset carries the label '" + std::string(label) + "'.");
    }
    return entries;
}

// Works in two passes: the first finds or loads the assets into local lists, the second records
// the claims. With strict set, an asset of another kind is an error; otherwise it is skipped.
std::pair<AssetHandle, std::vector<std::shared_ptr<void>>>
AssetSystem::Acquire(const std::vector<const AssetEntry*>& entries, std::type_index wanted, bool strict) {
    // Load everything first, so that a failure claims nothing.
    std::vector<const AssetEntry*> chosen;
    std::vector<std::shared_ptr<void>> assets;
    std::map<std::string, std::shared_ptr<void>, std::less<>> fresh;
    for (const auto* entry : entries) {
        const auto loader = _loaders.find(entry->type);
        if (loader == _loaders.end()) {
            throw runtime::InvalidOperationException("No loader for assets of type '" + entry->type +
                                                     "' (asset '" + entry->address + "').");
        }
        if (loader->second.produces != wanted) {
            // Load asks for one asset and takes the front of the result, so a skipped entry would
            // leave it reading an empty list. LoadByLabel may meet mixed kinds under one label and
            // passes over those that do not match.
            if (strict) {
                throw runtime::InvalidCastException("The asset '" + entry->address + "' of type '" +
                                                    entry->type + "' does not load as the requested kind.");
            }
            continue;
        }
        std::shared_ptr<void> asset;
        // An asset that is already loaded is reused without calling its loader, so all claims
        // share one object.
        if (const auto loaded = _loaded.find(entry->address); loaded != _loaded.end()) {
            asset = loaded->second.asset;
        } else if (const auto again = fresh.find(entry->address); again != fresh.end()) {
            asset = again->second;
        } else {
            asset = loader->second.load(AssetSource(*entry, _files));
            if (!asset) {
                throw runtime::InvalidOperationException("The loader of '" + entry->type +
                                                         "' gave nothing for '" + entry->address + "'.");
            }
            fresh.emplace(entry->address, asset);
        }
        chosen.push_back(entry);
        assets.push_back(std::move(asset));
    }

    // Ids start at 1, which leaves 0 for the default, invalid handle. A label whose assets are all
    // of other kinds still yields a valid handle with no addresses, and that handle needs
    // releasing too.
    const AssetHandle handle(_nextHandle++);
    auto& claimed = _handles[handle.Id()];
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        auto& slot = _loaded[chosen[i]->address];
        if (!slot.asset) {
            slot.asset = assets[i];
        }
        // Counts one claim per listed address, matching the single decrement per address in
        // Release. Two loads of "shop_loop" bring the count to 2, so the first Release leaves the
        // asset loaded and the second drops it.
        ++slot.claims;
        claimed.push_back(chosen[i]->address);
    }
    return {handle, std::move(assets)};
}

void AssetSystem::Release(AssetHandle handle) {
    const auto found = _handles.find(handle.Id());
    if (found == _handles.end()) {
        throw runtime::InvalidOperationException("The asset handle is not valid or was already released.");
    }
    for (const auto& address : found->second) {
        const auto loaded = _loaded.find(address);
        if (--loaded->second.claims == 0) {
            _loaded.erase(loaded);
        }
    }
    _handles.erase(found);
}

runtime::Task<>
AssetSystem::DownloadDependenciesAsync(const std::vector<std::string>& addressesOrLabels) const {
    for (const auto& key : addressesOrLabels) {
        // A key may be an address or a label, and the first one that is neither fails the task.
        // The exception travels in the task instead of being thrown here.
        if (_manifest.Find(key) == nullptr && _manifest.WithLabel(key).empty()) {
            return runtime::Task<>::FromException(std::make_exception_ptr(
                runtime::KeyNotFoundException("No asset or label '" + key + "' to download.")));
        }
    }
    return runtime::Task<>::CompletedTask();
}

// An unknown address or a type without a loader gives false here, where Load would throw. Nothing
// is loaded.
bool AssetSystem::LoadsAs(std::string_view address, std::type_index produces) const {
    const auto* entry = _manifest.Find(address);
    if (entry == nullptr)
        return false;
    const auto loader = _loaders.find(entry->type);
    return loader != _loaders.end() && loader->second.produces == produces;
}

bool AssetSystem::IsLoaded(std::string_view address) const {
    return _loaded.contains(address);
}

} // namespace engine
