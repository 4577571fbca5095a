// Small values shared by the mission's scene views and the systems that drive them.
#pragma once

#include <cstdint>

namespace game {

/// The two looks of a production indicator (a grow lamp).
enum class ProductionIndicatorStatus : std::int32_t { Off = 0, On = 1 };

/// The looks of a pot's plants.
enum class PlantsStatus : std::int32_t { None = 0, Growing = 1, Blooming = 2, Withering = 3, Dead = 4 };

/// Where a counter's customer view is in its visit.
enum class CustomerState : std::int32_t { Empty = 0, Arriving = 1, Waiting = 2 };

/// The animations a customer plays while it waits.
enum class AnimType : std::int32_t { Order = 0, Angry = 1, RandomIdle = 2 };

/// How a character holds an item in one hand.
enum class HoldHandType : std::int32_t {
    None = 0,
    Default = 0,
    Grabbing = 1,
    OpenPalmLow = 2,
    OpenPalmHigh = 3,
    WideGrabbing = 4,
};

} // namespace game
