// Scene files place the interface components and the effects and set their designer fields by name.
#include "engine/register_types.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/localized_label.hpp"
#include "engine/widgets/ui_image.hpp"
#include "runtime/types/type_registry.hpp"
#include "toolkit/effects/bezier_spline.hpp"
#include "toolkit/effects/letter_spacing.hpp"
#include "toolkit/effects/texture_sheet_animation.hpp"
#include "toolkit/effects/ui_curved_label.hpp"
#include "toolkit/effects/ui_gradient.hpp"
#include "toolkit/effects/ui_material_replace.hpp"
#include "toolkit/effects/ui_mesh_slicer.hpp"
#include "toolkit/register_types.hpp"
#include "ui/controls/ui_button.hpp"
#include "ui/controls/ui_button_animation.hpp"
#include "ui/controls/ui_button_state.hpp"
#include "ui/controls/ui_progress_bar.hpp"
#include "ui/controls/ui_toggle_button.hpp"
#include "ui/layout/layout_controls.hpp"
#include "ui/register_types.hpp"
#include "ui/views/ui_popup_view.hpp"
#include "ui/views/ui_view_animation.hpp"
#include "ui/widgets/close_title_widgets.hpp"

#include <gtest/gtest.h>

namespace ui {
namespace {

// The root stays inactive, so nothing wakes: the test reads what the file wrote.
const char* const Scene = R"({"objects": [
  {"name": "Root", "active": false, "rect": {}, "children": [
    {"name": "Label", "rect": {}, "components": [{"type": "Ui.Label"}, {"type": "Ui.LocalizedLabel"},
      {"type": "Toolkit.LetterSpacing", "_spacing": 3.5},
      {"type": "Toolkit.UICurvedLabel", "_spline": {"ref": "Root/Spline"}}]},
    {"name": "Spline", "components": [{"type": "Toolkit.BezierSpline", "points": [[0, 0, 0], [1, 2, 0], [3, 2, 0], [4, 0, 0]]}]},
    {"name": "Fill", "rect": {}, "components": [{"type": "Ui.Image"},
      {"type": "Toolkit.UIGradient", "_topLeftColor": "#FF0000", "_botRightColor": [0, 0, 1, 0.5]},
      {"type": "Toolkit.UIMeshSlicer", "_sliceLocalAngle": 45, "_invert": true}]},
    {"name": "Button", "rect": {}, "components": [
      {"type": "Ui.Button"},
      {"type": "Ui.UIButton", "_lbTitle": {"ref": "Root/Label"}, "_lbTitleLoc": {"ref": "Root/Label"}, "_term": "Kit/Ok"},
      {"type": "Ui.UIButtonState", "_normalState": {"ref": "Root/Fill"}, "_disabledState": null},
      {"type": "Ui.UIButtonAnimation", "_content": {"ref": "Root/Fill"}, "_enabledAnimPresetType": "ScaleDownButton"},
      {"type": "Ui.UIToggleButton", "_button": {"ref": "Root/Button"}, "_toggleOnContainer": {"ref": "Root/Fill"},
       "_toggleOffContainer": {"ref": "Root/Label"}, "_text": [{"ref": "Root/Label"}], "IsOn": true},
      {"type": "Ui.UIProgressBar", "_imgFill": {"ref": "Root/Fill"}, "_txtValue": {"ref": "Root/Label"}},
      {"type": "Ui.UIDoubleProgressBar", "_imgBack": {"ref": "Root/Fill"}, "_imgFront": {"ref": "Root/Fill"},
       "_pProgress": {"ref": "Root/Fill"}, "_minValue": {"ref": "Root/Label"}, "_maxValue": {"ref": "Root/Label"},
       "_pStart": {"ref": "Root/Label"}, "_currentValue": {"ref": "Root/Label"}},
      {"type": "Toolkit.UIMaterialReplace", "_objects": [{"root": {"ref": "Root/Fill"}, "includeChildren": true}],
       "_excludeObjects": [{"ref": "Root/Label"}]},
      {"type": "Toolkit.TextureSheetAnimation", "_dimensions": [4, 2], "_fps": 12}]},
    {"name": "Popup", "rect": {}, "components": [
      {"type": "Ui.AnimatedView"},
      {"type": "Ui.CloseableWidget", "_closeButtons": [{"ref": "Root/Button"}], "_closeButtonsToHide": [{"ref": "Root/Fill"}]},
      {"type": "Ui.TitleWidget", "_lbTitle": {"ref": "Root/Label"}, "_term": "Kit/Title"},
      {"type": "Ui.UIPopupView", "_closeableView": {"ref": "Root/Popup"}, "_titleView": {"ref": "Root/Popup"}},
      {"type": "Ui.UIViewAnimation", "_content": {"ref": "Root/Popup"}, "_disabledAnimPresetType": "FadeOutView"}]},
    {"name": "Layout", "rect": {}, "components": [
      {"type": "Ui.UIRootView", "_overlayRoot": {"ref": "Root/Layout"}, "_windowsSafeArea": {"ref": "Root/Popup"}},
      {"type": "Ui.UIContentScaler", "_referenceSizeWidth": 1920, "_referenceSizeHeight": 1080},
      {"type": "Ui.UIAspectRatioScaler", "_matchWidthOrHeight43": 0.25},
      {"type": "Ui.UIRotateIt", "_degPerSec": -90},
      {"type": "Ui.UIBringToFront"}]}
  ]}
]})";

// Finds the component by a path relative to the root passed in, so `Label` here is what the
// scene's references call `Root/Label`. The path must name an existing child. A missing component
// throws with the path in its text, which ends the test at that spot rather than handing back a
// null reference.
template <typename T>
T& Get(engine::SceneObject& root, const char* path) {
    T* component = root.GetTransform().Find(path)->Owner().GetComponent<T>();
    if (!component)
        throw std::runtime_error(std::string("missing component on ") + path);
    return *component;
}

TEST(RegisterTypes, SceneFilesSetTheFieldsOfTheInterfaceComponentsAndEffects) {
    // The components come from the engine, toolkit and ui namespaces, so all three registrations
    // run before the load, which looks types up by the names in the text. The unqualified call is
    // the ui one.
    runtime::ScopedTypeRegistry registry;
    engine::RegisterTypes(*registry);
    toolkit::RegisterTypes(*registry);
    RegisterTypes(*registry);
    engine::World world;
    engine::SceneLoader loader(world);
    // The `objects` list has one entry, so `at(0)` is Root; it throws should the load return
    // nothing. The paths below start from it.
    engine::SceneObject& root = *loader.Load("components.json", Scene).at(0);
    // Three targets that several references share. `fill` is the scene object itself, while
    // `label` and `button` are components, because the fields compared with them below differ in
    // type.
    auto* label = &Get<engine::Label>(root, "Label");
    auto* fill = &root.GetTransform().Find("Fill")->Owner();
    auto* button = &Get<engine::Button>(root, "Button");

    EXPECT_EQ(Get<toolkit::LetterSpacing>(root, "Label")._spacing, 3.5f);
    // Label stands before Spline in the text, so this reference points forward to an object
    // described later and still has to resolve.
    EXPECT_EQ(Get<toolkit::UICurvedLabel>(root, "Label")._spline.Get(),
              &Get<toolkit::BezierSpline>(root, "Spline"));
    EXPECT_EQ(Get<toolkit::BezierSpline>(root, "Spline").points.at(1), (engine::Vector3{1, 2, 0}));
    const auto& gradient = Get<toolkit::UIGradient>(root, "Fill");
    // Two spellings of a colour: the six-digit hex form has no alpha and gets 1, while the list of
    // four gives the alpha itself, here 0.5.
    EXPECT_EQ(gradient._topLeftColor, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(gradient._botRightColor, (engine::Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(gradient._topRightColor, engine::Color::White()); // unset fields keep their defaults
    EXPECT_EQ(Get<toolkit::UIMeshSlicer>(root, "Fill")._sliceLocalAngle, 45.0f);
    EXPECT_TRUE(Get<toolkit::UIMeshSlicer>(root, "Fill")._invert);

    const auto& uiButton = Get<UIButton>(root, "Button");
    // Both fields are written as `Root/Label`, yet one holds the Label and the other the
    // LocalizedLabel: the field's type picks the component on the object named.
    EXPECT_EQ(uiButton._lbTitle.Get(), label);
    EXPECT_EQ(uiButton._lbTitleLoc.Get(), &Get<engine::LocalizedLabel>(root, "Label"));
    EXPECT_EQ(uiButton._term, "Kit/Ok");
    EXPECT_EQ(Get<UIButtonState>(root, "Button")._normalState.Get(), fill);
    // An explicit null in the text is accepted and leaves the reference empty.
    EXPECT_EQ(Get<UIButtonState>(root, "Button")._disabledState.Get(), nullptr);
    const auto& animation = Get<UIButtonAnimation>(root, "Button");
    // `Root/Fill` again, this time for a field that holds a rect transform; `_normalState` above
    // took the scene object from the same text.
    EXPECT_EQ(animation._content.Get(), fill->GetRectTransform());
    EXPECT_EQ(animation._enabledAnimPresetType, UIAnimationType::ScaleDownButton);
    // The text sets just the enabled preset, by the enumerator's name, so the disabled one shows
    // the component's own default.
    EXPECT_EQ(animation._disabledAnimPresetType, UIAnimationType::DisabledButton);
    const auto& toggle = Get<UIToggleButton>(root, "Button");
    // The Button object points at itself here and also carries a UIButton; the field takes the
    // engine's Button.
    EXPECT_EQ(toggle._button.Get(), button);
    EXPECT_EQ(toggle._toggleOnContainer.Get(), fill);
    ASSERT_EQ(toggle._text.size(), 1u);
    EXPECT_TRUE(toggle.IsOn);
    EXPECT_EQ(Get<UIProgressBar>(root, "Button")._imgFill.Get(), &Get<engine::UiImage>(root, "Fill"));
    const auto& bar = Get<UIDoubleProgressBar>(root, "Button");
    EXPECT_EQ(bar._pProgress.Get(), fill);
    EXPECT_EQ(bar._currentValue.Get(), label);
    const auto& replace = Get<toolkit::UIMaterialReplace>(root, "Button");
    // An entry of this list is a small record with its own reference and flag, unlike
    // `_excludeObjects`, a plain list of references. The size is asserted first because indexing
    // an empty vector is undefined.
    ASSERT_EQ(replace._objects.size(), 1u);
    EXPECT_EQ(replace._objects[0].root.Get(), fill);
    EXPECT_TRUE(replace._objects[0].includeChildren);
    EXPECT_EQ(replace._excludeObjects.size(), 1u);
    EXPECT_EQ(Get<toolkit::TextureSheetAnimation>(root, "Button")._dimensions, (engine::Vector2Int{4, 2}));
    EXPECT_EQ(Get<toolkit::TextureSheetAnimation>(root, "Button")._fps, 12.0f);

    const auto& closeable = Get<CloseableWidget>(root, "Popup");
    ASSERT_EQ(closeable._closeButtons.size(), 1u);
    EXPECT_EQ(closeable._closeButtons[0].Get(), button);
    // The list is optional, so its presence is asserted before it is read; the text gives one
    // entry, the Fill object.
    ASSERT_TRUE(closeable._closeButtonsToHide.has_value());
    EXPECT_EQ(closeable._closeButtonsToHide->at(0).Get(), fill);
    EXPECT_EQ(Get<TitleWidget>(root, "Popup")._term, "Kit/Title");
    const auto& popup = Get<UIPopupView>(root, "Popup");
    // The popup's references name its own object, where the two widgets are separate components,
    // so the same `Root/Popup` gives a different target for each field.
    EXPECT_EQ(popup._closeableView.Get(), &closeable);
    EXPECT_EQ(popup._titleView.Get(), &Get<TitleWidget>(root, "Popup"));
    EXPECT_EQ(Get<UIViewAnimation>(root, "Popup")._disabledAnimPresetType, UIAnimationType::FadeOutView);

    // Layout refers back to Popup, a sibling described earlier; the field holds its rect
    // transform.
    EXPECT_EQ(Get<UIRootView>(root, "Layout")._windowsSafeArea.Get(),
              root.GetTransform().Find("Popup")->Owner().GetRectTransform());
    EXPECT_EQ(Get<UIContentScaler>(root, "Layout")._referenceSizeWidth, 1920.0f);
    EXPECT_EQ(Get<UIContentScaler>(root, "Layout")._referenceSizeHeight, 1080.0f);
    EXPECT_EQ(Get<UIAspectRatioScaler>(root, "Layout")._matchWidthOrHeight43, 0.25f);
    EXPECT_EQ(Get<UIRotateIt>(root, "Layout")._degPerSec, -90.0f);
}

} // namespace
} // namespace ui
