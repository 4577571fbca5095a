// A profile held in memory: `DeleteAll` replaces the document and counts.
#pragma once

#include "app/persistence/player_profile_service.hpp"
#include "app/persistence/profile_data.hpp"

#include <memory>

namespace location_test {

class FakeProfile final : public app::IPlayerProfileService {
public:
    // Returns the member itself: a caller holding the reference sees the new document after
    // DeleteAll, while a copied pointer keeps the old one alive.
    const std::shared_ptr<app::IProfileData>& RawData() const override { return document; }
    bool IsLoadedFromSave() const override { return true; }
    std::int32_t LoadedVersion() const override { return 27; }
    // Nothing leaves memory, so tests can't observe a save through this fake.
    void Write() override {}
    void DeleteAll() override {
        document = std::make_shared<app::ProfileJsonData>();
        ++deleted;
    }

    std::shared_ptr<app::IProfileData> document = std::make_shared<app::ProfileJsonData>();
    int deleted = 0;
};

} // namespace location_test
