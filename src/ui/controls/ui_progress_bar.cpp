/*
 * Drives fill images through the shared `FillProgress` helper with one common duration and ease,
 * and drops its result. The fill references are dereferenced untested, so they must be assigned
 * before a value is set. Fills and texts are independent: setting a value leaves the labels as
 * they are.
 */
#include "ui/controls/ui_progress_bar.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/ui_image.hpp"

namespace ui {

using FillImageUtility::DefaultDuration;
using FillImageUtility::DefaultEase;
using FillImageUtility::FillProgress;

void UIProgressBar::SetValue(float value, AnimDirection anim) {
    (void)FillProgress(value, *_imgFill, anim, DefaultDuration, DefaultEase);
}

void UIProgressBar::SetText(const std::string& text) {
    if (auto* label = _txtValue.Get())
        label->SetText(text);
}

void UIDoubleProgressBar::SetValue(float backValue, float frontValue, AnimDirection anim) {
    (void)FillProgress(backValue, *_imgBack, anim, DefaultDuration, DefaultEase);
    (void)FillProgress(frontValue, *_imgFront, anim, DefaultDuration, DefaultEase);
}

// After `SetValue(0.4f, anim)` the back fill stands at 0 and the front one heads for 0.4.
void UIDoubleProgressBar::SetValue(float frontValue, AnimDirection anim) {
    _imgBack->SetFillAmount(0);
    (void)FillProgress(frontValue, *_imgFront, anim, DefaultDuration, DefaultEase);
}

void UIDoubleProgressBar::SetBackValue(float backValue, AnimDirection anim) {
    _imgFront->SetFillAmount(0);
    (void)FillProgress(backValue, *_imgBack, anim, DefaultDuration, DefaultEase);
}

// Exactly one label group is left active by either overload; the hidden group keeps its old text.
void UIDoubleProgressBar::SetText(const std::string& minAmount, const std::string& maxAmount) {
    _pProgress->SetActive(true);
    _pStart->SetActive(false);
    _minValue->SetText(minAmount);
    _maxValue->SetText(maxAmount);
}

void UIDoubleProgressBar::SetText(const std::string& currentAmount) {
    _pProgress->SetActive(false);
    _pStart->SetActive(true);
    _currentValue->SetText(currentAmount);
}

} // namespace ui
