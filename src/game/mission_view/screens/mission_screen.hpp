// The heads-up display of a running mission: the booster panel with the pause button, and the goals
// panel. It lies under every other mission window; the back key does nothing while it is on top.
#pragma once

#include "runtime/di/inject.hpp"
#include "ui/screens/ui_screen.hpp"

#include <memory>

namespace game {

class MissionMainMediator;
class QuestsMediator;

class MissionScreen final : public ui::UIScreen<> {
public:
    using Inject = runtime::di::Inject<std::shared_ptr<MissionMainMediator>, std::shared_ptr<QuestsMediator>>;
    MissionScreen(std::shared_ptr<MissionMainMediator> main, std::shared_ptr<QuestsMediator> quests);

    ui::ScreenStyle Style() const override { return ui::ScreenStyle::None; }
    MissionMainMediator& Main() const { return *_main; }
    QuestsMediator& Quests() const { return *_quests; }

protected:
    /// Both panels show together; complete when both have.
    runtime::Task<> ShowAsync() override;
    runtime::Task<> HideAsync() override;

private:
    std::shared_ptr<MissionMainMediator> _main;
    std::shared_ptr<QuestsMediator> _quests;
};

} // namespace game
