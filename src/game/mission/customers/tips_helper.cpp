/*
 * Scans a descending step table and takes the first match, so the order of the steps matters: 0.65
 * misses 0.9 and 0.7, meets 0.6 and gives 0.8.
 */
#include "game/mission/customers/tips_helper.hpp"

namespace game::TipsHelper {

const std::array<TipStep, 6>& TipsDict() {
    static const std::array<TipStep, 6> steps = {{
        {0.9f, 1.0},
        {0.7f, 0.9},
        {0.6f, 0.8},
        {0.5f, 0.7},
        {0.4f, 0.6},
        {0.0f, 0.0},
    }};
    return steps;
}

double GetTip(float timerRatio) {
    for (const TipStep& step : TipsDict())
        if (step.Threshold <= timerRatio)
            return step.Factor;
    return 0;
}

} // namespace game::TipsHelper
