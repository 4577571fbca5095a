/*
 * Forwards close and title calls to the two widgets and, from wake-up on, runs the stored close
 * action on the close widget's event. The action is looked up at each click, so it can be set
 * later.
 */
#include "ui/views/ui_popup_view.hpp"

#include "ui/widgets/close_title_widgets.hpp"

namespace ui {

bool UIPopupView::CloseEnabled() const {
    return _closeableView->CloseEnabled();
}

void UIPopupView::SetCloseEnabled(bool enabled) {
    _closeableView->SetCloseEnabled(enabled);
}

void UIPopupView::SetTitleTerm(std::string term) {
    _titleView->SetTitleTerm(std::move(term));
}

void UIPopupView::SetTitleText(std::string text) {
    _titleView->SetTitleText(std::move(text));
}

void UIPopupView::Awake() {
    _closeConnection = _closeableView->CloseClick.Subscribe([this] {
        if (auto action = _closeClick) // a copy: the action may clear or replace itself
            action();
    });
}

} // namespace ui
