// The store's question as a screen of the stack. While the panel asks, this screen is on top, so the
// back key answers the question (Cancel, as the Cancel button does) and leaves the windows under it in
// place, and whatever opens windows by itself sees that the player is busy. An answer takes the screen
// off the stack before the store hears it; hiding the screen by any other way cancels the question.
#pragma once

#include "engine/scene/object.hpp"
#include "game/monetization/purchases/desktop_store_service.hpp"
#include "ui/screens/ui_screen.hpp"

namespace game {

class StorePurchasePanel;

class StorePurchaseScreen final : public ui::UIScreen<>, public IStorePurchaseDialog {
public:
    /// The manager must outlive the screen; the panel may go first (its question then stays unanswered).
    StorePurchaseScreen(StorePurchasePanel& panel, ui::IScreenManager& screens);

    ui::ScreenStyle Style() const override { return ui::ScreenStyle::HandleAndroidBackButton; }
    /// Cancels a question still shown, shows this one on the panel and puts the screen on top.
    void Ask(const app::StoreProduct& product, std::function<void(StoreAnswer)> answered) override;

protected:
    runtime::Task<> ShowAsync() override;
    runtime::Task<> HideAsync() override;

private:
    void LeaveStack();

    engine::Ref<StorePurchasePanel> _panel;
};

} // namespace game
