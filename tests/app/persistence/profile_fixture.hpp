// A registry with the profile's types and two small record classes, a temporary save folder, and the
// cipher settings used by the tests.
#pragma once

#include "app/persistence/cipher_settings.hpp"
#include "app/persistence/profile_type_keys.hpp"
#include "app/persistence/register_persistence_types.hpp"
#include "foundation/register_types.hpp"
#include "runtime/register_types.hpp"
#include "runtime/types/type_registry.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace app::test {

// The key a record is registered under becomes its "t" in the JSON, and its "v" opens with the
// number from Version(), ahead of the registered fields.
struct CounterData final : ProfileSegmentJsonData {
    std::int32_t Version() const override { return 1; }
    std::int64_t ticks = 0;
    // Unset means the field is left out of the JSON entirely, and a record read without it comes
    // back unset rather than holding an empty list.
    std::optional<std::vector<std::string>> names;
};

struct LocationRecord final : ProfileSegmentJsonData {
    std::int32_t Version() const override { return 1; }
    std::int32_t mission = 0;
};

struct ProfileRegistry {
    runtime::ScopedTypeRegistry registry;
    // The two records go in last, after the persistence types. Their keys must be among those the
    // profile knows, as RegisterProfileRecord throws ArgumentException for one it does not.
    ProfileRegistry() {
        runtime::RegisterTypes(*registry);
        foundation::RegisterTypes(*registry);
        RegisterPersistenceTypes(*registry);
        auto m = registry->Module("Tests.Persistence");
        RegisterProfileRecord<CounterData>(m, "Serialization.SystemData")
            .Field("ticks", &CounterData::ticks)
            .Field("names", &CounterData::names);
        RegisterProfileRecord<LocationRecord>(m, "Serialization.LocationData")
            .Field("mission", &LocationRecord::mission);
    }
};

inline CipherSettings TestCipher() {
    return {"TestPassword0001", "TestSaltValue002", "TestInitVector03X"};
}

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        char pattern[] = "/tmp/petal-persist-XXXXXX";
        path = ::mkdtemp(pattern);
    }
    ~TempFolder() {
        // Owner access is restored before the removal, because an entry left without it could
        // block listing or deleting. The error code keeps a failed permission change or removal
        // from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
        for (auto& e : std::filesystem::recursive_directory_iterator(path, ec))
            std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path, ec);
    }
    // A folder that does not exist gives an empty list. The names are sorted because directory
    // iteration has no set order and the tests compare whole lists.
    std::vector<std::string> Files(const std::string& sub = "Data") const {
        std::vector<std::string> names;
        std::error_code ec;
        for (auto& e : std::filesystem::directory_iterator(path / sub, ec))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

} // namespace app::test
