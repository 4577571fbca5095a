/*
 * Serves named assets from a parsed bundle and makes each object when it is first asked for. An
 * index of lower-case names leads to the entry, and the entry's position leads to the object
 * already made, so repeated loads share one object. Opening a file reads and parses it on another
 * thread, while `Advance` collects the result; loading an asset asynchronously does its work
 * inside `Advance` itself. `Unload` empties the bundle, after which lookups find nothing.
 */
#include "engine/bundles/asset_bundle.hpp"

#include "runtime/errors.hpp"
#include "runtime/text/ascii.hpp"

#include <chrono>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Only the exact type "text" becomes text; other types keep their type name and raw bytes.
std::shared_ptr<AssetObject> Make(const BundleEntry& entry) {
    if (entry.type == "text")
        return std::make_shared<TextContent>(entry.name, std::string(entry.data.begin(), entry.data.end()));
    return std::make_shared<BinaryContent>(entry.name, entry.type, entry.data);
}

} // namespace

AssetBundle::AssetBundle(std::string name, std::vector<BundleEntry> entries)
    : AssetObject(std::move(name))
    , _entries(std::move(entries)) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        // Names differing only in ASCII case collide, so "Logo" and "logo" in one bundle throw.
        if (!_index.emplace(runtime::Ascii::ToLower(_entries[i].name), i).second)
            throw runtime::ArgumentException("The bundle lists " + _entries[i].name + " twice", "entries");
    }
}

std::shared_ptr<AssetBundle> AssetBundle::FromBytes(std::string name, std::span<const std::uint8_t> bytes,
                                                    std::uint32_t crc) {
    // A `crc` of 0 means that no check is wanted. The check comes before parsing, so damaged bytes
    // are reported as a mismatch and not as a parse error.
    if (crc != 0) {
        const auto actual = Crc32(bytes);
        if (actual != crc)
            throw runtime::FormatException("CRC mismatch for bundle " + name + ": expected " +
                                           std::to_string(crc) + ", got " + std::to_string(actual));
    }
    return std::make_shared<AssetBundle>(std::move(name), ParseBundle(bytes));
}

// The pointer leads into `_entries`, which `Unload` clears, so it must not be kept beyond that.
const BundleEntry* AssetBundle::Find(std::string_view assetName) const {
    auto found = _index.find(runtime::Ascii::ToLower(assetName));
    return found == _index.end() ? nullptr : &_entries[found->second];
}

bool AssetBundle::Contains(std::string_view assetName) const {
    return Find(assetName) != nullptr;
}

std::vector<std::string> AssetBundle::AllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& entry : _entries) {
        names.push_back(entry.name);
    }
    return names;
}

std::shared_ptr<AssetObject> AssetBundle::LoadAsset(std::string_view assetName, const AssetFilter& filter) {
    auto found = _index.find(runtime::Ascii::ToLower(assetName));
    if (found == _index.end())
        return nullptr;
    // Creates an empty slot on first use. If `Make` throws, the slot stays null and the next call
    // tries again.
    auto& made = _made[found->second];
    if (!made) {
        made = Make(_entries[found->second]);
        _madeOrder.push_back(made);
    }
    // The filter needs a finished object, so a refused asset has still been made and is kept for
    // later calls.
    if (filter && !filter(*made))
        return nullptr;
    return made;
}

std::shared_ptr<AssetBundle::LoadOperation> AssetBundle::LoadAssetAsync(std::string assetName,
                                                                        AssetFilter filter) {
    // `shared_from_this` requires the bundle to be owned by a `shared_ptr`, as `FromBytes`
    // arranges. The operation then keeps the bundle alive until it has run.
    return std::make_shared<LoadOperation>(shared_from_this(), std::move(assetName), std::move(filter));
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // With false, objects already handed out are left unmarked and live on with their holders; the
    // bundle only drops its own references.
    if (unloadAllLoadedObjects) {
        for (auto& made : _madeOrder) {
            made->MarkUnloaded();
        }
    }
    _madeOrder.clear();
    _made.clear();
    _entries.clear();
    _index.clear();
    MarkUnloaded();
}

AssetBundle::LoadOperation::LoadOperation(std::shared_ptr<AssetBundle> bundle, std::string assetName,
                                          AssetFilter filter)
    : _bundle(std::move(bundle))
    , _assetName(std::move(assetName))
    , _filter(std::move(filter)) {}

void AssetBundle::LoadOperation::Advance() {
    if (IsDone())
        return;
    // If the bundle was unloaded in the meantime, the lookup fails and the operation finishes with
    // a null asset.
    if (_bundle)
        _asset = _bundle->LoadAsset(_assetName, _filter);
    _bundle.reset();
    Finish();
}

std::shared_ptr<AssetBundle::OpenOperation> AssetBundle::LoadFromFileAsync(std::filesystem::path path,
                                                                           std::uint32_t crc) {
    return std::make_shared<OpenOperation>(std::move(path), crc);
}

AssetBundle::OpenOperation::OpenOperation(std::filesystem::path path, std::uint32_t crc) {
    // The task captures its path and `crc` by value and not the operation, so the two share
    // nothing but the future.
    _reading =
        std::async(std::launch::async, [path = std::move(path), crc]() -> std::shared_ptr<AssetBundle> {
            std::ifstream file(path, std::ios::binary);
            if (!file)
                throw runtime::Exception("Cannot open " + path.string());
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                            std::istreambuf_iterator<char>());
            return FromBytes(path.filename().string(), bytes, crc);
        });
}

AssetBundle::OpenOperation::~OpenOperation() {
    // Waits for a read still running; once `Advance` has taken the result, the future is no longer
    // valid and there is nothing to wait for.
    if (_reading.valid())
        _reading.wait();
}

void AssetBundle::OpenOperation::Advance() {
    if (IsDone() || !_reading.valid())
        return;
    // A wait of zero seconds only polls, so the caller is not held up by the disk.
    if (_reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    try {
        // `get` rethrows what the task threw, here turned into a message, so a failed open also
        // finishes, with a null bundle and the error set.
        _bundle = _reading.get();
    } catch (const std::exception& error) {
        _error = error.what();
    }
    Finish();
}

} // namespace engine
