// The tutorial's record in the global section of the profile ("Serialization.TutorialGlobalData").
// Carries the lasting part of the tutorial's state; the temporary passes and the active flag are never
// saved.
#pragma once

#include "app/persistence/profile_data.hpp"
#include "game/tutorial/api/tutorial_components.hpp"

#include <optional>
#include <string>
#include <vector>

namespace game {

class TutorialGlobalData final : public app::ProfileSegmentJsonData {
public:
    std::int32_t Version() const override { return 1; }

    bool TutorialPassed = false;
    /// The forever-passed ids in their order; absent when the context had no passed list.
    std::optional<std::vector<std::string>> PassedTutorialSteps;
    TutorialViewType ViewAvailableShow = TutorialViewType::None;

    /// The older form of the passed list. Reading it replaces `PassedTutorialSteps` by the decimal
    /// texts of its numbers; it is never written.
    void SetLegacyStepsPassed(const std::optional<std::vector<std::int32_t>>& steps);
};

} // namespace game
