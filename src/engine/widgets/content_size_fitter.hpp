// Sizes its own rectangle to what its layout elements (a layout group, a label) ask for, per axis.
#pragma once

#include "engine/widgets/layout_element.hpp"

#include <cstdint>

namespace engine {

class ContentSizeFitter final : public Behaviour, public ILayoutSelfController {
public:
    enum class FitMode : std::uint8_t { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void SetDirty();

    static void Reflect(runtime::ClassBuilder<ContentSizeFitter>& t);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Fit(int axis);
};

} // namespace engine
