// The engine's asset system: loads what the manifest lists, by address or by label, through loaders
// registered per asset type name ("text" is built in; the renderer registers its atlases, audio its
// sounds). Each load hands back a handle that must be released; an asset stays loaded, and is shared
// by every load of its address, until the last handle holding it is released.
// Loading is synchronous and reads through `IFileAccess`; a load costs one file read and one loader call
// the first time an address is loaded, and a map lookup after that.
#pragma once

#include "engine/assets/asset_manifest.hpp"
#include "engine/assets/file_access.hpp"
#include "runtime/tasks/task.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

/// What a loader gets: the manifest entry and read access to its files.
class AssetSource {
public:
    AssetSource(const AssetEntry& entry, const IFileAccess& files)
        : _entry(entry)
        , _files(files) {}

    const AssetEntry& Entry() const { return _entry; }
    /// The bytes of the entry's own file.
    std::string Read() const;
    /// The bytes of a file named relative to the folder of the entry's file (a sheet's texture).
    std::string ReadBeside(std::string_view relativePath) const;

private:
    const AssetEntry& _entry;
    const IFileAccess& _files;
};

/// The built-in asset of type "text": a text resource such as a JSON table.
struct TextAsset {
    std::string address;
    std::string text;
};

/// One load's claim on its assets. Copies name the same claim; it is released once.
class AssetHandle {
public:
    AssetHandle() = default;
    bool IsValid() const { return _id != 0; }
    std::uint64_t Id() const { return _id; }
    friend bool operator==(const AssetHandle&, const AssetHandle&) = default;

private:
    friend class AssetSystem;
    explicit AssetHandle(std::uint64_t id)
        : _id(id) {}
    std::uint64_t _id = 0;
};

template <typename T>
struct LoadedAsset {
    AssetHandle handle;
    std::shared_ptr<T> asset;
};

template <typename T>
struct LoadedAssets {
    AssetHandle handle;
    std::vector<std::shared_ptr<T>> assets; ///< in manifest order
};

class AssetSystem {
public:
    using Loader = std::function<std::shared_ptr<void>(const AssetSource&)>;

    AssetSystem(const IFileAccess& files, AssetManifest manifest);
    /// Reads the manifest from `manifestPath` through `files`.
    AssetSystem(const IFileAccess& files, std::string_view manifestPath);
    AssetSystem(const AssetSystem&) = delete;
    AssetSystem& operator=(const AssetSystem&) = delete;

    const AssetManifest& Manifest() const { return _manifest; }

    /// Makes `load` the loader of every asset of that type name, producing a `T`. Registering a type
    /// name twice is an `InvalidOperationException`.
    template <typename T>
    void RegisterLoader(std::string typeName, std::function<std::shared_ptr<T>(const AssetSource&)> load) {
        RegisterLoader(std::move(typeName), std::type_index(typeid(T)),
                       [load = std::move(load)](const AssetSource& source) -> std::shared_ptr<void> {
                           return load(source);
                       });
    }

    /// Loads the asset at `address`. `KeyNotFoundException` for an unknown address,
    /// `InvalidOperationException` when no loader serves its type or the loader gives nothing,
    /// `InvalidCastException` when that loader does not produce a `T`; a loader's own failure passes
    /// through. A failed load holds nothing.
    template <typename T>
    LoadedAsset<T> Load(std::string_view address) {
        auto [handle, assets] = Acquire({&_manifest.Get(address)}, std::type_index(typeid(T)), true);
        return {handle, std::static_pointer_cast<T>(assets.front())};
    }

    /// Loads every asset carrying `label` whose loader produces a `T`, in manifest order, under one
    /// handle. `KeyNotFoundException` when no asset carries the label.
    template <typename T>
    LoadedAssets<T> LoadByLabel(std::string_view label) {
        auto [handle, assets] = Acquire(Labelled(label), std::type_index(typeid(T)), false);
        LoadedAssets<T> result{handle, {}};
        for (auto& asset : assets) {
            result.assets.push_back(std::static_pointer_cast<T>(std::move(asset)));
        }
        return result;
    }

    /// Gives up the handle's claim; assets no longer claimed are dropped by the system (users that
    /// still hold the pointer keep their copy alive). An invalid or already released handle is an
    /// `InvalidOperationException`.
    void Release(AssetHandle handle);

    /// Content is always local, so there is nothing to fetch: completes at once. Unknown addresses or
    /// labels make the task fail with `KeyNotFoundException`.
    runtime::Task<> DownloadDependenciesAsync(const std::vector<std::string>& addressesOrLabels) const;

    bool IsLoaded(std::string_view address) const;
    /// True when the asset at `address` exists and its type's loader produces a `T`.
    template <typename T>
    bool LoadsAs(std::string_view address) const {
        return LoadsAs(address, std::type_index(typeid(T)));
    }
    std::size_t LoadedCount() const { return _loaded.size(); }
    std::size_t HandleCount() const { return _handles.size(); }

private:
    struct LoaderEntry {
        std::type_index produces;
        Loader load;
    };
    struct Loaded {
        std::shared_ptr<void> asset;
        int claims = 0;
    };

    void RegisterLoader(std::string typeName, std::type_index produces, Loader load);
    bool LoadsAs(std::string_view address, std::type_index produces) const;
    std::vector<const AssetEntry*> Labelled(std::string_view label) const;
    std::pair<AssetHandle, std::vector<std::shared_ptr<void>>>
    Acquire(const std::vector<const AssetEntry*>& entries, std::type_index wanted, bool strict);

    const IFileAccess& _files;
    AssetManifest _manifest;
    std::map<std::string, LoaderEntry, std::less<>> _loaders;
    std::map<std::string, Loaded, std::less<>> _loaded;
    std::map<std::uint64_t, std::vector<std::string>> _handles;
    std::uint64_t _nextHandle = 1;
};

} // namespace engine
