/*
 * Upgrades an old profile in place, working on the raw document held by the profile service. The
 * mission index in the first location's record decides between deleting the profile and marking
 * the tutorial as passed; the finance records of the same document then get their display tags.
 * The steps depend on this order, because the tutorial ids are loaded asynchronously before any
 * tag is added.
 */
#include "game/location/save/migration_service.hpp"

#include "app/assets/asset_provider.hpp"
#include "app/persistence/player_profile_service.hpp"
#include "game/economy/api/finance_global_data.hpp"
#include "game/location/save/location_records.hpp"
#include "game/tutorial/api/tutorial_global_data.hpp"
#include "game/tutorial/api/tutorial_step_ids.hpp"
#include "runtime/di/container.hpp"

#include <algorithm>
#include <array>

namespace game {

namespace {

constexpr std::array<const char*, 6> BoosterDisplayTags = {"ResetCustomerTimers", "CloseAllOrders",
                                                           "MovementSpeedUp",     "AutoWatering",
                                                           "MissionIncomeBoost",  "InstantMissionTimers"};

// Appends only the tags that are not there yet, so existing ones keep their place and a second run
// adds nothing.
void AddBoosterDisplayTags(FinanceGlobalData& finance) {
    if (!finance.DisplayTags)
        finance.DisplayTags.emplace();
    auto& tags = *finance.DisplayTags;
    for (const char* name : BoosterDisplayTags) {
        const DisplayTag tag(name);
        if (std::find(tags.begin(), tags.end(), tag) == tags.end())
            tags.push_back(tag);
    }
}

} // namespace

// The `game::` is needed: the member of the same name hides the free function inside this class.
runtime::Task<std::vector<std::string>> TutorialDocumentStepIds::LoadTutorialStepIdsAsync() {
    return game::LoadTutorialStepIdsAsync(*_container.Resolve<app::IAssetProvider>());
}

runtime::Task<> MigrationService::TryMigrate(std::int32_t profileServiceLoadedVersion) {
    if (profileServiceLoadedVersion >= FirstCurrentVersion)
        co_return;
    // Held here: deleting the profile replaces the document in the service, and the steps below then
    // only touch the discarded one.
    const std::shared_ptr<app::IProfileData> document = _profile.RawData();
    if (!document || !document->Locations() || document->Locations()->empty())
        co_return;
    const std::shared_ptr<app::IProfileLocationData> first = document->Locations()->front();
    if (!first || !first->Data())
        co_return;

    // A copy of the list, so that the loop does not depend on the profile's own list across the
    // deletion and the await below.
    const app::SegmentList segments = *first->Data();
    for (const auto& segment : segments) {
        const auto* location = dynamic_cast<const LocationData*>(segment.get());
        if (!location)
            continue;
        // The index counts from 0: 3 is the fourth mission and deletes the profile, 4 is the fifth
        // and keeps it.
        if (location->MissionIndex < 4) {
            _profile.DeleteAll();
        } else if (document->Global() && !document->Global()->empty()) {
            const app::SegmentList global = *document->Global();
            for (const auto& record : global) {
                auto* tutorial = dynamic_cast<TutorialGlobalData*>(record.get());
                if (!tutorial)
                    continue;
                // Loaded before the record is touched: if loading throws, both tutorial fields
                // keep their old values and no tags are added.
                std::vector<std::string> steps = co_await _tutorialSteps.LoadTutorialStepIdsAsync();
                tutorial->PassedTutorialSteps = std::move(steps);
                tutorial->TutorialPassed = true;
            }
        }
    }

    if (!document->Global() || document->Global()->empty())
        co_return;
    for (const auto& record : *document->Global())
        if (auto* finance = dynamic_cast<FinanceGlobalData*>(record.get()))
            AddBoosterDisplayTags(*finance);
}

} // namespace game
