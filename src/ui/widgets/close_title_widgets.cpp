/*
 * Merges the clicks of several close buttons into one event gated by a flag, and switches a title
 * between localized and plain text. The label's localizer is enabled for a term and disabled for
 * plain text, so the two modes exclude each other.
 */
#include "ui/widgets/close_title_widgets.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/localized_label.hpp"
#include "runtime/log.hpp"

namespace ui {

void CloseableWidget::SetCloseEnabled(bool enabled) {
    if (enabled == _closeEnabled)
        return;
    _closeEnabled = enabled;
    UpdateHideList();
}

void CloseableWidget::Awake() {
    for (const auto& button : _closeButtons) {
        if (button)
            _clicks += button->onClick.Subscribe([this] { OnCloseClicked(); });
        else
            runtime::Log::Error("null button in CloseableView/_closeButtons " + GetTransform().Path());
    }
    // Applies the starting state, since `SetCloseEnabled` skips the update when the value is
    // unchanged.
    UpdateHideList();
}

void CloseableWidget::OnCloseClicked() {
    // The buttons stay subscribed while closing is off; the flag is read at click time.
    if (_closeEnabled)
        CloseClick.Raise();
}

void CloseableWidget::UpdateHideList() {
    if (!_closeButtonsToHide)
        return;
    for (const auto& object : *_closeButtonsToHide) {
        if (object)
            object->SetActive(_closeEnabled);
        else
            runtime::Log::Error("null button in CloseableView/_closeButtonsToHide " + GetTransform().Path());
    }
}

void TitleWidget::SetTitleTerm(std::string term) {
    _term = std::move(term);
    _lbTitleLoc->SetEnabled(true);
    _lbTitleLoc->SetTerm(_term);
}

void TitleWidget::SetTitleText(std::string text) {
    // The stored term is kept, so a later `ApplyTerm` brings the localized title back.
    _lbTitleLoc->SetEnabled(false);
    _lbTitle->SetText(std::move(text));
}

void TitleWidget::ApplyTerm() {
    _lbTitleLoc->SetEnabled(true);
    _lbTitleLoc->SetTerm(_term);
    _lbTitleLoc->LocalizeNow();
}

void TitleWidget::Awake() {
    if (!_term.empty())
        SetTitleTerm(_term);
}

} // namespace ui
