// The goals panel of the heads-up display: one widget per goal of the running mission, in the order
// of their kinds, with live values. A customers limit has no widget of its own: it shows as the
// customers still to come inside the time-limit widget. Counted kinds also give the customer views
// the point their goal particles fly to. Built on every show, emptied on every hide. Main thread only.
#pragma once

#include "runtime/event.hpp"
#include "runtime/tasks/task.hpp"
#include "ui/views/ui_view.hpp"

#include <memory>
#include <utility>
#include <vector>

namespace app {
class IAssetProvider;
}
namespace runtime {
class TaskScope;
}
namespace ui {
class IScreenManager;
}

namespace game {

class ConditionQuestWidget;
class IMissionData;
class IQuest;
class IQuestWidget;
class MissionContext;
class ProgressQuestWidget;
class ProgressbarQuestWidget;
class TimeLimitQuestWidget;
class VisualContext;

class MissionQuestsView final : public ui::UIView {
public:
    engine::Ref<engine::Transform> _root;
    engine::Ref<TimeLimitQuestWidget> _timeLimitQuestTemplate;
    engine::Ref<ProgressQuestWidget> _progressQuestTemplate;
    engine::Ref<ProgressbarQuestWidget> _progressbarQuestTemplate;
    engine::Ref<ConditionQuestWidget> _conditionQuestTemplate;

protected:
    void Awake() override;
};

class QuestsMediator final {
public:
    QuestsMediator(MissionQuestsView& view, app::IAssetProvider& assets, VisualContext& visual,
                   MissionContext& mission, IMissionData& missionData, ui::IScreenManager& screens);
    ~QuestsMediator();
    QuestsMediator(const QuestsMediator&) = delete;
    QuestsMediator& operator=(const QuestsMediator&) = delete;

    runtime::Task<> ShowAsync();
    runtime::Task<> HideAsync();
    /// Drops the panel's subscriptions.
    void Dispose();

    /// The widgets of this showing, in panel order.
    std::vector<IQuestWidget*> Widgets() const;
    TimeLimitQuestWidget* TimeLimitWidget() const { return _timeLimitHandle ? _timeLimitQuestView : nullptr; }

private:
    void AddWidget(IQuest& quest);
    void UpdateView(bool animate);
    void UpdateCustomersCounter();

    engine::Ref<MissionQuestsView> _view;
    app::IAssetProvider& _assets;
    VisualContext& _visual;
    MissionContext& _mission;
    IMissionData& _missionData;
    ui::IScreenManager& _screens;
    struct Entry {
        IQuest* quest;
        IQuestWidget* widget;
        engine::Ref<engine::Component> handle; ///< tested before `widget` is used
    };
    std::vector<Entry> _views;
    TimeLimitQuestWidget* _timeLimitQuestView = nullptr;
    engine::Ref<engine::Component> _timeLimitHandle;
    runtime::ConnectionSet _subscriptions;
    std::unique_ptr<runtime::TaskScope> _showing;
};

} // namespace game
