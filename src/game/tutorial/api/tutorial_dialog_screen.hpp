// The character dialog screen: up to two characters, one each side, whose lines are typed one after
// another in a band at the bottom. A tap completes the line being typed or goes on to the next; after
// 8 s without one a hand hints at the tap; Skip ends the dialog at once. The screen closes itself
// after the last line. While shown it exempts itself from the input lock, so it stays usable under
// the tutorial's lock; the back key does not close it.
//
//     co_await ScreenManagerExtensions::ShowAndWaitAsync<TutorialDialogScreen>(screens,
//         std::make_shared<TutorialDialogScreen::Args>(app::DbEntityId("Intro")));
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "engine/scene/object.hpp"
#include "ui/screens/ui_mediator_screen.hpp"

#include <memory>

namespace game {

class LockScreenView;
class TutorialDialogMediator;

struct TutorialDialogScreenArgs final : ui::IScreenArgs {
    TutorialDialogScreenArgs() = default;
    explicit TutorialDialogScreenArgs(app::DbEntityId dialogId)
        : DialogId(std::move(dialogId)) {}
    app::DbEntityId DialogId;
};

class TutorialDialogScreen final
    : public ui::UIMediatorScreen<TutorialDialogMediator, TutorialDialogScreenArgs> {
public:
    static constexpr const char* UnlockerId = "TutorialDialogScreen";

    /// `lock` may be null (no input lock to be exempted from).
    TutorialDialogScreen(std::shared_ptr<TutorialDialogMediator> mediator, LockScreenView* lock,
                         ui::IScreenManager& screens);
    ui::ScreenStyle Style() const override { return ui::ScreenStyle::None; }

protected:
    runtime::Task<> ShowAsync(std::shared_ptr<Args> args) override;
    runtime::Task<> HideAsync() override;

private:
    /// The lock lives in the location's scene and may be gone when a show resumes.
    engine::Ref<LockScreenView> _lock;
};

} // namespace game
