// The base view of popup windows: a close widget and a title widget (both required), and the close
// action the screen's mediator sets while the popup is shown.
#pragma once

#include "ui/views/ui_view.hpp"

#include <functional>
#include <string>

namespace ui {

class CloseableWidget;
class TitleWidget;

class UIPopupView : public UIView {
public:
    engine::Ref<CloseableWidget> _closeableView;
    engine::Ref<TitleWidget> _titleView;

    using UIView::HideAsync;
    using UIView::ShowAsync;

    /// Run on each allowed close click; none ignores them. May clear itself while it runs.
    const std::function<void()>& CloseClick() const { return _closeClick; }
    void SetCloseClick(std::function<void()> action) { _closeClick = std::move(action); }
    bool CloseEnabled() const;
    void SetCloseEnabled(bool enabled);
    void SetTitleTerm(std::string term);
    void SetTitleText(std::string text);

protected:
    /// Derived popup views extend it and call it first.
    void Awake() override;

private:
    std::function<void()> _closeClick;
    runtime::Connection _closeConnection;
};

} // namespace ui
