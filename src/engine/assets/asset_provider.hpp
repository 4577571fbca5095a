// Loads assets within lifetime categories: every load is recorded under a category (default
// "Persistent", kept for the whole run), and `Unload(category)` releases all loads of that category at
// once. Categories are plain strings compared exactly; any string may be one. Destroying the provider
// releases everything it still holds.
// Cost: as `AssetSystem`, plus one list entry per load; `Unload` walks the list.
#pragma once

#include "engine/assets/asset_system.hpp"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace AssetCategory {
inline constexpr std::string_view Persistent = "Persistent";
inline constexpr std::string_view Level = "Level";
inline constexpr std::string_view Default = Persistent;
} // namespace AssetCategory

class AssetProvider {
public:
    explicit AssetProvider(AssetSystem& system)
        : _system(system) {}
    ~AssetProvider();
    AssetProvider(const AssetProvider&) = delete;
    AssetProvider& operator=(const AssetProvider&) = delete;

    /// The asset at `address`. An empty address is an `ArgumentException` ("key is null or empty");
    /// other failures are those of `AssetSystem::Load`, and record nothing.
    template <typename T>
    std::shared_ptr<T> Load(std::string_view address, std::string_view category = AssetCategory::Default) {
        CheckKey(address);
        auto loaded = _system.Load<T>(address);
        Record(loaded.handle, category);
        return std::move(loaded.asset);
    }

    /// Each address in order; a failure releases what this call had loaded and passes on.
    template <typename T>
    std::vector<std::shared_ptr<T>> Load(std::span<const std::string> addresses,
                                         std::string_view category = AssetCategory::Default) {
        const auto mark = _loads.size();
        std::vector<std::shared_ptr<T>> result;
        try {
            for (const auto& address : addresses) {
                result.push_back(Load<T>(address, category));
            }
        } catch (...) {
            ReleaseFrom(mark);
            throw;
        }
        return result;
    }

    /// Every asset of kind `T` carrying the label, in manifest order.
    template <typename T>
    std::vector<std::shared_ptr<T>> LoadByLabel(std::string_view label,
                                                std::string_view category = AssetCategory::Default) {
        CheckKey(label);
        auto loaded = _system.LoadByLabel<T>(label);
        Record(loaded.handle, category);
        return std::move(loaded.assets);
    }

    /// The text of a text resource.
    std::string LoadText(std::string_view address, std::string_view category = AssetCategory::Default);

    /// Nothing to fetch for local content; completes at once (an empty list too).
    runtime::Task<> PreloadAsync(const std::vector<std::string>& addresses) const;

    /// Releases every load of that category, oldest first; the other loads keep their order.
    void Unload(std::string_view category);
    /// Releases every load.
    void Dispose();

    std::size_t LoadCount(std::string_view category) const;

private:
    struct Claim {
        AssetHandle handle;
        std::string category;
    };

    static void CheckKey(std::string_view key);
    void Record(AssetHandle handle, std::string_view category);
    void ReleaseFrom(std::size_t first);

    AssetSystem& _system;
    std::vector<Claim> _loads;
};

} // namespace engine
