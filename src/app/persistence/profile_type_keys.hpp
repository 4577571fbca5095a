// The catalogue of the profile's type keys. These strings are the save file's format: a record whose
// key does not resolve is dropped when read and so lost at the next save. Each class is registered
// with its key as its full name, so the key is written exactly as listed here.
#pragma once

#include "app/persistence/profile_data.hpp"
#include "runtime/errors.hpp"
#include "runtime/types/type_registry.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace app::ProfileTypeKeys {

inline constexpr std::string_view ProfileJsonData = "Data.ProfileJsonData";
inline constexpr std::string_view ProfileLocationJsonData = "Data.ProfileLocationJsonData";

/// The records of the game, in the order of their features' saving priorities.
inline constexpr std::array<std::string_view, 11> Records = {
    "Serialization.SystemData",          "Serialization.GlobalData",
    "Serialization.LocationsGlobalData", "Serialization.FinanceGlobalData",
    "Serialization.CollectionsData",     "Serialization.TutorialGlobalData",
    "Serialization.RewardedAdsData",     "Serialization.DailyBonusData",
    "Serialization.LocationData",        "Serialization.ProgressRewardData",
    "Serialization.InappPurchasesData",
};

/// The record keys of `Records` that no class of `registry` carries; start-up fails on any.
std::vector<std::string> MissingRecordKeys(runtime::TypeRegistry& registry);

} // namespace app::ProfileTypeKeys

namespace app {

/// Registers record class T under `key`, which must be one of `ProfileTypeKeys::Records` (else an
/// `ArgumentException`), with its "Version" first; add the record's own members to the result.
template <typename T>
runtime::ClassBuilder<T> RegisterProfileRecord(runtime::ModuleBuilder& module, std::string_view key) {
    static_assert(std::is_base_of_v<ProfileSegmentJsonData, T>);
    bool known = false;
    for (auto k : ProfileTypeKeys::Records)
        known = known || k == key;
    if (!known)
        throw runtime::ArgumentException("'" + std::string(key) + "' is not a profile record key", "key");
    auto builder = module.Class<T>(std::string(key));
    builder.template Base<ProfileSegmentJsonData>();
    return builder;
}

} // namespace app
