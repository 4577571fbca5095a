// Components of the entity core: the frame time of each context, the countdown and wall-clock timers,
// and the end-of-frame removal flag. Every one except `CGlobalTimer` (game context) is in all contexts.
#pragma once

#include "ecs/component.hpp"
#include "ecs/value_component.hpp"
#include "runtime/time/date_time.hpp"

#include <optional>
#include <string>

namespace game {

/// The scaled frame time in seconds that the context's countdowns use this frame; one per context.
struct CTick final : ecs::ValueComponent<float>, ecs::IUnique {};

/// While a context has it, the frame tick leaves that context's `CTick` alone.
struct CPaused final : ecs::IComponent, ecs::IUnique {};

/// A countdown on the frame time. Derived classes are further countdown kinds, each counted on its own.
/// A pooled instance keeps its old fields: start one through `CTimerEntityExtensions::Add`.
struct CTimer : ecs::IComponent {
    float Current = 0;
    float Max = 0;
    /// The short name of the class that started the countdown, or none.
    std::optional<std::string> Source;
    bool RemoveOnComplete = true;
};

/// The mission's timeout countdown.
struct CTimeoutTimer final : CTimer {};

/// On an entity: none of its countdowns is counted down.
struct CTimerPaused final : ecs::IComponent {};

/// A wall-clock timer on the trusted clock (UTC), removed once `End` is reached.
struct CGlobalTimer final : ecs::IComponent {
    runtime::DateTime Start;
    runtime::DateTime End;
    /// "[start=<Start> end=<End>]".
    std::string ToString() const;
};

/// The entity is destroyed in the cleanup step at the end of the frame.
struct CCleanup final : ecs::IComponent {};

} // namespace game
