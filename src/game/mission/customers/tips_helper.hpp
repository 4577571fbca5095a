// The tip a served customer adds to the bill, by how much of the patience was left.
#pragma once

#include <array>

namespace game::TipsHelper {

struct TipStep {
    float Threshold; ///< the least share of patience left for this factor
    double Factor;   ///< the share of the full tip
};

/// The steps, tried in this order: 0.9 → 1, 0.7 → 0.9, 0.6 → 0.8, 0.5 → 0.7, 0.4 → 0.6, 0 → 0.
const std::array<TipStep, 6>& TipsDict();

/// The factor of the first step whose threshold is at most `timerRatio`; 0 below 0 (and for NaN).
double GetTip(float timerRatio);

} // namespace game::TipsHelper
