// A loaded bundle: its entries, looked up by name without regard to ASCII case, and the objects made
// from them. An object is made once per entry and shared by every later load of that name. Unloading
// drops the entries; with `unloadAllLoadedObjects` every object made from the bundle is unloaded too.
//
// Opening a file is asynchronous: the file is read and checked on a thread of its own, and the
// operation finishes on the thread that advances it.
#pragma once

#include "engine/bundles/asset_object.hpp"
#include "engine/bundles/bundle_format.hpp"
#include "engine/web/stepped_operation.hpp"

#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Which objects a load accepts (for example "is a `TextContent`"); an empty filter accepts any.
using AssetFilter = std::function<bool(const AssetObject&)>;

class AssetBundle final : public AssetObject, public std::enable_shared_from_this<AssetBundle> {
public:
    /// A bundle of these entries. `name` is for messages only.
    AssetBundle(std::string name, std::vector<BundleEntry> entries);

    /// Parses archive bytes; with a `crc` other than 0 the bytes must have that checksum. Failures are
    /// `runtime::FormatException` ("CRC mismatch ..." for a wrong checksum).
    static std::shared_ptr<AssetBundle> FromBytes(std::string name, std::span<const std::uint8_t> bytes,
                                                  std::uint32_t crc = 0);

    bool Contains(std::string_view assetName) const;
    /// Entry names in archive order.
    std::vector<std::string> AllAssetNames() const;

    /// The object of that entry when it passes the filter; null when there is no such entry, it does
    /// not pass, or the bundle is unloaded.
    std::shared_ptr<AssetObject> LoadAsset(std::string_view assetName, const AssetFilter& filter = {});
    template <typename T>
    std::shared_ptr<T> LoadAsset(std::string_view assetName) {
        return std::dynamic_pointer_cast<T>(
            LoadAsset(assetName, [](const AssetObject& o) { return dynamic_cast<const T*>(&o) != nullptr; }));
    }

    class LoadOperation;
    /// As `LoadAsset`, finishing at the first advance. The bundle must be held by a `shared_ptr`.
    std::shared_ptr<LoadOperation> LoadAssetAsync(std::string assetName, AssetFilter filter = {});

    class OpenOperation;
    /// Opens a bundle file; see `OpenOperation`.
    static std::shared_ptr<OpenOperation> LoadFromFileAsync(std::filesystem::path path,
                                                            std::uint32_t crc = 0);

    void Unload(bool unloadAllLoadedObjects);
    /// The objects made so far, in the order they were made.
    std::size_t LoadedObjectCount() const { return _madeOrder.size(); }

private:
    void DropContent() override { Unload(false); }
    const BundleEntry* Find(std::string_view assetName) const;

    std::vector<BundleEntry> _entries;
    std::map<std::string, std::size_t> _index; ///< lower-cased name -> entry
    std::map<std::size_t, std::shared_ptr<AssetObject>> _made;
    std::vector<std::shared_ptr<AssetObject>> _madeOrder;
};

class AssetBundle::LoadOperation final : public SteppedOperation {
public:
    LoadOperation(std::shared_ptr<AssetBundle> bundle, std::string assetName, AssetFilter filter);
    void Advance() override;
    /// Null until done, and when nothing was found.
    const std::shared_ptr<AssetObject>& Asset() const { return _asset; }

private:
    std::shared_ptr<AssetBundle> _bundle;
    std::string _assetName;
    AssetFilter _filter;
    std::shared_ptr<AssetObject> _asset;
};

class AssetBundle::OpenOperation final : public SteppedOperation {
public:
    OpenOperation(std::filesystem::path path, std::uint32_t crc);
    ~OpenOperation() override;
    void Advance() override;
    /// Null until done, and when the file could not be opened.
    const std::shared_ptr<AssetBundle>& Bundle() const { return _bundle; }
    /// Why it failed; empty on success.
    const std::string& Error() const { return _error; }

private:
    std::future<std::shared_ptr<AssetBundle>> _reading;
    std::shared_ptr<AssetBundle> _bundle;
    std::string _error;
};

} // namespace engine
