/*
 * Fills the type registry with the interface framework's enum, presets, views, controls and layout
 * components, pairing a string with each class, field or enumerator listed. It is one straight run
 * of builder chains on a single module handle, and the registry is what it changes. Parents and
 * interfaces from this framework are registered above the classes that name them. Class strings
 * are the C++ class name behind "Ui.", and field strings repeat the member name exactly.
 */
#include "ui/register_types.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/localized_label.hpp"
#include "engine/widgets/ui_image.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/controls/ui_button.hpp"
#include "ui/controls/ui_button_animation.hpp"
#include "ui/controls/ui_button_sound.hpp"
#include "ui/controls/ui_button_state.hpp"
#include "ui/controls/ui_progress_bar.hpp"
#include "ui/controls/ui_toggle_button.hpp"
#include "ui/layout/layout_controls.hpp"
#include "ui/views/ui_globals.hpp"
#include "ui/views/ui_popup_view.hpp"
#include "ui/views/ui_view.hpp"
#include "ui/views/ui_view_animation.hpp"
#include "ui/widgets/close_title_widgets.hpp"

namespace ui {

// Scene files use the strings and the program uses the member pointers, so the two can drift
// apart. Renaming a C++ member forces a change to the pointer, but the string beside it has to
// stay for existing files to find the field. Taking these pointers also needs access to the
// members: one made private has to befriend this function. A member without a line here is simply
// not in this registration, and the compiler does not report it.
void RegisterTypes(runtime::TypeRegistry& registry) {
    using engine::Behaviour;
    auto m = registry.Module("Velmora.Core.UI");
    // Enumerators are listed by hand, so a new `UIAnimationType` value needs its own line to get a
    // name. Names are paired with enumerators, not with written numbers, so reordering the C++
    // enum needs no edit here.
    m.Enum<UIAnimationType>("Ui.UIAnimationType")
        .Value("None", UIAnimationType::None)
        .Value("ScaleUpButton", UIAnimationType::ScaleUpButton)
        .Value("ScaleDownButton", UIAnimationType::ScaleDownButton)
        .Value("DisabledButton", UIAnimationType::DisabledButton)
        .Value("ScalePunchShowUpView", UIAnimationType::ScalePunchShowUpView)
        .Value("ScalePunchShowDownView", UIAnimationType::ScalePunchShowDownView)
        .Value("FadeInView", UIAnimationType::FadeInView)
        .Value("FadeOutView", UIAnimationType::FadeOutView);

    // the interface's configuration asset
    m.Interface<IUIAnimationPreset>("Ui.IUIAnimationPreset");
    // This preset names the interface and its fields in one chain; the shake preset below splits
    // the same job over two classes.
    m.Class<UIAnimationScalePreset>("Ui.UIAnimationScalePreset")
        .Implements<IUIAnimationPreset>()
        .Field("_maxScale", &UIAnimationScalePreset::_maxScale)
        .Field("_scaleDurationSec", &UIAnimationScalePreset::_scaleDurationSec)
        .Field("_pointerDownEase", &UIAnimationScalePreset::_pointerDownEase)
        .Field("_pointerUpEase", &UIAnimationScalePreset::_pointerUpEase);
    m.Class<UIAnimationShakeFields>("Ui.UIAnimationShakeFields")
        .Implements<IUIAnimationPreset>()
        .Field("_shakeDurationSec", &UIAnimationShakeFields::_shakeDurationSec)
        .Field("_shakeStrength", &UIAnimationShakeFields::_shakeStrength)
        .Field("_shakeVibrato", &UIAnimationShakeFields::_shakeVibrato)
        .Field("_shakeEase", &UIAnimationShakeFields::_shakeEase);
    // Adds no field of its own: the four shake fields and the link to `IUIAnimationPreset` are
    // registered on the base, so a new shared shake field belongs there.
    m.Class<UIAnimationShakePreset>("Ui.UIAnimationShakePreset").Base<UIAnimationShakeFields>();
    // Three button presets are registered as fields. The view values of the enum above have no
    // field in this class.
    m.Class<UIAnimations>("Ui.UIAnimations")
        .Field("_scaleUpButton", &UIAnimations::_scaleUpButton)
        .Field("_scaleDownButton", &UIAnimations::_scaleDownButton)
        .Field("_disabledButton", &UIAnimations::_disabledButton);
    // Registered without a base, unlike the components below, which lead to `Behaviour` directly
    // or through `UIView`.
    m.Class<UIGlobals>("Ui.UIGlobals").Field("_animations", &UIGlobals::_animations);

    // views and the parts of a popup window
    m.Class<CloseableWidget>("Ui.CloseableWidget")
        .Base<Behaviour>()
        .Field("_closeButtons", &CloseableWidget::_closeButtons)
        .Field("_closeButtonsToHide", &CloseableWidget::_closeButtonsToHide);
    // `UIButton` registers the same three field names. Neither class is registered as the other's
    // base, so a renamed field has to be changed in both chains.
    m.Class<TitleWidget>("Ui.TitleWidget")
        .Base<Behaviour>()
        .Field("_lbTitle", &TitleWidget::_lbTitle)
        .Field("_lbTitleLoc", &TitleWidget::_lbTitleLoc)
        .Field("_term", &TitleWidget::_term);
    // No fields to set, but the entry lets scene files place the class and gives `UIPopupView` a
    // registered base.
    m.Class<UIView>("Ui.UIView").Base<Behaviour>();
    // Reaches `Behaviour` through `UIView`, so just its own two fields are listed.
    m.Class<UIPopupView>("Ui.UIPopupView")
        .Base<UIView>()
        .Field("_closeableView", &UIPopupView::_closeableView)
        .Field("_titleView", &UIPopupView::_titleView);
    // Shares its three field names with `UIButtonAnimation`, yet each chain points at the members
    // of its own class; a chain copied from one to the other needs every pointer changed.
    m.Class<UIViewAnimation>("Ui.UIViewAnimation")
        .Base<Behaviour>()
        .Field("_content", &UIViewAnimation::_content)
        .Field("_enabledAnimPresetType", &UIViewAnimation::_enabledAnimPresetType)
        .Field("_disabledAnimPresetType", &UIViewAnimation::_disabledAnimPresetType);

    // controls
    m.Class<UIButton>("Ui.UIButton")
        .Base<Behaviour>()
        .Field("_lbTitle", &UIButton::_lbTitle)
        .Field("_lbTitleLoc", &UIButton::_lbTitleLoc)
        .Field("_term", &UIButton::_term);
    m.Class<UIButtonState>("Ui.UIButtonState")
        .Base<Behaviour>()
        .Field("_normalState", &UIButtonState::_normalState)
        .Field("_disabledState", &UIButtonState::_disabledState);
    // The click clip is set by code: sounds are not assets that scene files name.
    m.Class<UIButtonSound>("Ui.UIButtonSound").Base<Behaviour>();
    m.Class<UIButtonAnimation>("Ui.UIButtonAnimation")
        .Base<Behaviour>()
        .Field("_content", &UIButtonAnimation::_content)
        .Field("_enabledAnimPresetType", &UIButtonAnimation::_enabledAnimPresetType)
        .Field("_disabledAnimPresetType", &UIButtonAnimation::_disabledAnimPresetType);
    // `IsOn` has no leading underscore because the string follows the member name character for
    // character.
    m.Class<UIToggleButton>("Ui.UIToggleButton")
        .Base<Behaviour>()
        .Field("_button", &UIToggleButton::_button)
        .Field("_toggleOnContainer", &UIToggleButton::_toggleOnContainer)
        .Field("_toggleOffContainer", &UIToggleButton::_toggleOffContainer)
        .Field("_toggleDisabledContainer", &UIToggleButton::_toggleDisabledContainer)
        .Field("_text", &UIToggleButton::_text)
        .Field("IsOn", &UIToggleButton::IsOn);
    // Two fields and no number among the names: minimum, maximum and current value are registered
    // for the double bar only.
    m.Class<UIProgressBar>("Ui.UIProgressBar")
        .Base<Behaviour>()
        .Field("_imgFill", &UIProgressBar::_imgFill)
        .Field("_txtValue", &UIProgressBar::_txtValue);
    // Based on `Behaviour` and not on `UIProgressBar`, so a field added to the single bar does not
    // appear here. `_currentValue` is registered beside its limits, which lets a scene file give
    // the value to start from.
    m.Class<UIDoubleProgressBar>("Ui.UIDoubleProgressBar")
        .Base<Behaviour>()
        .Field("_imgBack", &UIDoubleProgressBar::_imgBack)
        .Field("_imgFront", &UIDoubleProgressBar::_imgFront)
        .Field("_pProgress", &UIDoubleProgressBar::_pProgress)
        .Field("_minValue", &UIDoubleProgressBar::_minValue)
        .Field("_maxValue", &UIDoubleProgressBar::_maxValue)
        .Field("_pStart", &UIDoubleProgressBar::_pStart)
        .Field("_currentValue", &UIDoubleProgressBar::_currentValue);

    // layout
    m.Class<UIRootView>("Ui.UIRootView")
        .Base<Behaviour>()
        .Field("_overlayRoot", &UIRootView::_overlayRoot)
        .Field("_tutorialRoot", &UIRootView::_tutorialRoot)
        .Field("_windowsSafeArea", &UIRootView::_windowsSafeArea);
    m.Class<UIDockInSafeArea>("Ui.UIDockInSafeArea")
        .Base<Behaviour>()
        .Field("_boundsTm", &UIDockInSafeArea::_boundsTm);
    // The three names differ only in their closing digits. If the members share a type, a string
    // paired with the wrong pointer still compiles, so check both halves of each line when
    // editing.
    m.Class<UIAspectRatioScaler>("Ui.UIAspectRatioScaler")
        .Base<Behaviour>()
        .Field("_matchWidthOrHeight169", &UIAspectRatioScaler::_matchWidthOrHeight169)
        .Field("_matchWidthOrHeight1610", &UIAspectRatioScaler::_matchWidthOrHeight1610)
        .Field("_matchWidthOrHeight43", &UIAspectRatioScaler::_matchWidthOrHeight43);
    m.Class<UIContentScaler>("Ui.UIContentScaler")
        .Base<Behaviour>()
        .Field("_scalingTransform", &UIContentScaler::_scalingTransform)
        .Field("_referenceSizeWidth", &UIContentScaler::_referenceSizeWidth)
        .Field("_referenceSizeHeight", &UIContentScaler::_referenceSizeHeight);
    m.Class<UIRawImageScaler>("Ui.UIRawImageScaler")
        .Base<Behaviour>()
        .Field("_textureWidth", &UIRawImageScaler::_textureWidth);
    m.Class<UIRotateIt>("Ui.UIRotateIt").Base<Behaviour>().Field("_degPerSec", &UIRotateIt::_degPerSec);
    // Nothing to configure: scene files can place it, and there is no field for them to set.
    m.Class<UIBringToFront>("Ui.UIBringToFront").Base<Behaviour>();
}

} // namespace ui
