// Converts a profile of a build before version 21. A player who had not reached the fifth mission of
// the first location starts afresh (the profile is deleted); anyone further keeps the progress, has
// the tutorial marked passed with every tutorial step listed, and gets the six booster display tags.
#pragma once

#include "game/location/api/migration_service.hpp"
#include "runtime/di/inject.hpp"

#include <string>
#include <vector>

namespace app {
class IPlayerProfileService;
}
namespace runtime::di {
class Container;
}

namespace game {

/// The ids of the tutorial's own steps, in the order of its document; an empty list for a document
/// without chapters. A failure to load the document propagates to the caller.
class ITutorialStepIds {
public:
    virtual ~ITutorialStepIds() = default;
    virtual runtime::Task<std::vector<std::string>> LoadTutorialStepIdsAsync() = 0;
};

/// The ids read from the shipped tutorial document, through the container's asset provider (looked up
/// only when the ids are asked for).
class TutorialDocumentStepIds final : public ITutorialStepIds {
public:
    using Inject = runtime::di::Inject<runtime::di::Container&>;
    explicit TutorialDocumentStepIds(runtime::di::Container& container)
        : _container(container) {}
    runtime::Task<std::vector<std::string>> LoadTutorialStepIdsAsync() override;

private:
    runtime::di::Container& _container;
};

class MigrationService final : public IMigrationService {
public:
    /// Profiles of this version or later are left alone.
    static constexpr int FirstCurrentVersion = 21;

    using Inject = runtime::di::Inject<app::IPlayerProfileService&, ITutorialStepIds&>;
    MigrationService(app::IPlayerProfileService& profile, ITutorialStepIds& tutorialSteps)
        : _profile(profile)
        , _tutorialSteps(tutorialSteps) {}

    runtime::Task<> TryMigrate(std::int32_t profileServiceLoadedVersion) override;

private:
    app::IPlayerProfileService& _profile;
    ITutorialStepIds& _tutorialSteps;
};

} // namespace game
