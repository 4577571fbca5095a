// The tutorial's state in the game context: the passed step ids, whether the whole tutorial is passed,
// whether a step is active, and which gated parts of the interface are visible (each unique), and the
// pointer targets that entities may carry.
#pragma once

#include "ecs/component.hpp"
#include "ecs/value_component.hpp"
#include "game/mission_view/api/view_ref.hpp"
#include "game/tutorial/api/tutorial_view.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The gated parts of the interface whose visibility the tutorial controls; saved by member name.
enum class TutorialViewType : std::int32_t {
    None = 0,
    Settings = 1,
    MoneyPanel = 2,
    GiftPanel = 4,
    UpgradeShop = 8,
    ChangeLocation = 16,
    PlayMissionButton = 32,
    Offers = 64,
    MissionBriefingWindow = 128,
    MissionBoosters = 256,
    MissionPause = 512,
};

constexpr TutorialViewType operator|(TutorialViewType a, TutorialViewType b) {
    return static_cast<TutorialViewType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr TutorialViewType operator&(TutorialViewType a, TutorialViewType b) {
    return static_cast<TutorialViewType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr TutorialViewType operator~(TutorialViewType a) {
    return static_cast<TutorialViewType>(~static_cast<std::int32_t>(a));
}
/// Every bit of `flag` is set in `set` (a `None` flag: false).
constexpr bool HasFlag(TutorialViewType set, TutorialViewType flag) {
    return flag != TutorialViewType::None && (set & flag) == flag;
}

/// The passed step ids: for good, and only until the next start of the tutorial. Each list holds an
/// id at most once. Change it only through the progress controller. Emptied when it leaves its
/// carrier, so a pooled instance starts clean.
struct CPassedTutorialSteps final : ecs::IComponent, ecs::IUnique, ecs::IResetable {
    CPassedTutorialSteps();
    void Reset() override;
    std::vector<std::string> ForeverPassed;
    std::vector<std::string> TemporaryPassed;

    /// In either list (ordinal, case-sensitive).
    bool IsPassed(std::string_view id) const;
};

/// The whole tutorial is passed.
struct CTutorialPassed final : ecs::IComponent, ecs::IUnique {};

/// A step is active, from the moment its trigger fires until its run ends; while set, the back key
/// does not close the top screen.
struct CTutorialActive final : ecs::IComponent, ecs::IUnique {};

/// The gated parts of the interface that are visible; absent means none.
struct CAvailableShowViews final : ecs::ValueComponent<TutorialViewType>, ecs::IUnique {};

/// A target of the tutorial's pointers attached to an entity; it reads as null once the view's scene
/// object is gone. Nothing in the game attaches one yet.
struct CTutorialView final : ecs::ValueComponent<ViewRef<ITutorialView>> {};

} // namespace game
