// The collections' saved record ("Serialization.CollectionsData", global part of the profile): the
// collections and cards the player holds. Only entries with a count other than 0 are written; counts
// are kept within the ranges of the record's fields (see `CollectionsSerializer`).
#pragma once

#include "app/persistence/profile_data.hpp"

#include <cstdint>
#include <vector>

namespace game {

struct CollectionData {
    std::int32_t Version() const { return 1; }
    std::int32_t Id = 0;
    std::int32_t CollectedCount = 0;     ///< -32768..32767
    std::int32_t CollectionProgress = 0; ///< -32768..32767
    std::int32_t RemainRewards = 0;      ///< 0..255
    friend bool operator==(const CollectionData&, const CollectionData&) = default;
};

struct CollectionItemData {
    std::int32_t Version() const { return 1; }
    std::int32_t ItemId = 0;
    std::int32_t Count = 0; ///< 0..65535
    friend bool operator==(const CollectionItemData&, const CollectionItemData&) = default;
};

struct CollectionsData final : app::ProfileSegmentJsonData {
    std::int32_t Version() const override { return 1; }
    std::vector<CollectionData> Collections;
    std::vector<CollectionItemData> Items;
};

} // namespace game
