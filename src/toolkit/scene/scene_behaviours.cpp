/*
 * Acts once per behaviour, on waking or on start: keeps the object, destroys it, or raises the
 * drag threshold.
 */
#include "toolkit/scene/scene_behaviours.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/text/number_text.hpp"

#include <algorithm>
#include <cmath>

namespace toolkit {

void PersistentObject::Awake() {
    GetWorld().DontDestroyOnLoad(Owner());
}

void DestroyOnAwake::Awake() {
    GetWorld().Destroy(Owner());
}

void DragThresholdUtil::Start() {
    if (!input)
        throw runtime::InvalidOperationException("DragThresholdUtil has no input to adjust");
    const int threshold = input->DragThreshold();
    // With a reference of 160 and a threshold of 10, 320 dpi gives 20; 96 dpi gives 6, which is
    // smaller, so 10 stays.
    const float scaled =
        std::trunc(input->Dpi() * static_cast<float>(threshold) / _mediumSizedScreenDevicesDpi);
    int adjusted = threshold;
    // Infinity and NaN, as from a zero reference, keep the old threshold. Larger finite values are
    // clamped because converting a float beyond int's range is undefined.
    if (std::isfinite(scaled) && scaled > threshold)
        adjusted = scaled >= 2147483647.0f ? 2147483647 : static_cast<int>(scaled);
    runtime::Log::Info(">>> Pixel drag threshold: " + runtime::NumberText::ToString(adjusted));
    input->SetDragThreshold(adjusted);
}

} // namespace toolkit
