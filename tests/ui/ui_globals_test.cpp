// The interface's configuration asset sets the button presets by field name.
#include "engine/register_types.hpp"
#include "runtime/errors.hpp"
#include "runtime/json/text.hpp"
#include "runtime/types/type_registry.hpp"
#include "toolkit/register_types.hpp"
#include "ui/register_types.hpp"
#include "ui/views/ui_globals.hpp"

#include <gtest/gtest.h>

namespace ui {
namespace {

// Registers the types of the engine, the toolkit and the interface for one test. The test declares
// it before the globals, so it is destroyed after them.
struct Registry {
    runtime::ScopedTypeRegistry registry;
    Registry() {
        engine::RegisterTypes(*registry);
        toolkit::RegisterTypes(*registry);
        RegisterTypes(*registry);
    }
};

TEST(UIGlobalsTest, TheAssetSetsThePresetsAndLeavesTheRestAtTheirDefaults) {
    Registry r;
    UIGlobals globals;
    globals.ReadFrom(runtime::json::Parse(R"({"_animations": {
        "_scaleDownButton": {"_maxScale": 0.9, "_pointerDownEase": "OutQuad"},
        "_disabledButton": {"_shakeVibrato": 20, "_shakeEase": "Linear"}}})"));

    // The lookup is by enum value and the cast checks that the preset found is a scale preset. The
    // assertion has to end the test on null, because the next lines dereference the pointer.
    const auto* down = dynamic_cast<const UIAnimationScalePreset*>(
        globals.Animations().Get(UIAnimationType::ScaleDownButton));
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->MaxScale(), 0.9f);
    EXPECT_EQ(down->PointerDownEase(), engine::Ease::OutQuad);
    EXPECT_EQ(down->ScaleDurationSec(), 0.1f); // not in the document: the default
    EXPECT_EQ(down->PointerUpEase(), engine::Ease::InCubic);

    const auto& shake = globals.Animations()._disabledButton;
    EXPECT_EQ(shake.ShakeVibrato(), 20);
    EXPECT_EQ(shake.ShakeEase(), engine::Ease::Linear);
    EXPECT_EQ(shake.ShakeStrength(), 10.0f);
    // This preset is not named in the document at all, so it keeps its default.
    EXPECT_EQ(globals.Animations()._scaleUpButton.MaxScale(), 1.2f);

    // An empty document changes nothing; a value of the wrong kind is refused.
    UIGlobals plain;
    plain.ReadFrom(runtime::json::Parse("{}"));
    // The first object read 0.9 into this same preset; 1.2 here shows that reading changed that
    // object and not a shared default.
    EXPECT_EQ(plain.Animations()._scaleDownButton.MaxScale(), 1.2f);
    EXPECT_THROW(plain.ReadFrom(runtime::json::Parse(R"({"_animations": {"_scaleUpButton": [1]}})")),
                 runtime::Exception);
    // The root itself must be an object, just as each preset must be.
    EXPECT_THROW(plain.ReadFrom(runtime::json::Parse("[]")), runtime::Exception);
}

} // namespace
} // namespace ui
