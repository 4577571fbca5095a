/*
 * Turns the goals of the mission into pooled widgets and keeps their numbers current. ShowAsync
 * sorts the goals, lets AddWidget spawn and wire a widget for those that have one, connects the
 * customers counter, fills in the first values and then shows the view. From then on progress
 * events and group events drive the updates. The event handlers capture `this`, so Dispose has to
 * drop them before the object goes, and HideAsync calls it before it gives the widgets back.
 */
#include "game/mission_view/screens/quests_mediator.hpp"

#include "app/assets/asset_provider.hpp"
#include "ecs/context.hpp"
#include "ecs/entity.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_data.hpp"
#include "game/mission/api/quest_view_type_extensions.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/mission_view/screens/icon_loads.hpp"
#include "game/mission_view/screens/quest_widgets.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/visual_context.hpp"
#include "runtime/errors.hpp"
#include "runtime/tasks/task_scope.hpp"
#include "toolkit/pool/object_pool.hpp"
#include "ui/screens/screen_manager.hpp"

#include <algorithm>

namespace game {

namespace QVT = QuestViewTypeExtensions;

void MissionQuestsView::Awake() {
    UIView::Awake();
    // The templates are models of the widgets and never show themselves.
    auto hide = [](engine::Component* c) {
        // An unassigned template is passed over here; AddWidget throws later if a goal needs it.
        if (c)
            c->Owner().SetActive(false);
    };
    hide(_timeLimitQuestTemplate.Get());
    hide(_progressQuestTemplate.Get());
    hide(_progressbarQuestTemplate.Get());
    hide(_conditionQuestTemplate.Get());
}

QuestsMediator::QuestsMediator(MissionQuestsView& view, app::IAssetProvider& assets, VisualContext& visual,
                               MissionContext& mission, IMissionData& missionData,
                               ui::IScreenManager& screens)
    : _view(view)
    , _assets(assets)
    , _visual(visual)
    , _mission(mission)
    , _missionData(missionData)
    , _screens(screens) {}

QuestsMediator::~QuestsMediator() {
    Dispose();
}

// Ends the events and the icon loads but leaves `_views` filled: the widgets stay on the panel
// until HideAsync recycles them.
void QuestsMediator::Dispose() {
    _subscriptions.Clear();
    if (_showing)
        _showing->Cancel();
}

std::vector<IQuestWidget*> QuestsMediator::Widgets() const {
    std::vector<IQuestWidget*> widgets;
    for (const Entry& e : _views)
        if (e.handle)
            widgets.push_back(e.widget);
    return widgets;
}

runtime::Task<> QuestsMediator::ShowAsync() {
    // A repeated show must not keep the earlier handlers, or one progress event would refresh the
    // panel twice.
    Dispose();
    // AddWidget dereferences this scope for its icon loads, so it has to exist before the loop
    // over the goals.
    _showing = std::make_unique<runtime::TaskScope>();
    MissionQuestsView& view = *_view;
    if (!toolkit::ObjectPool::IsBound())
        toolkit::ObjectPool::Bind(view.GetWorld(), _screens.Frames());
    std::vector<IQuest*> goals = _missionData.Rows<IQuest>();
    // The stable sort keeps goals of equal rank in the order of the mission's rows.
    std::stable_sort(goals.begin(), goals.end(), [](IQuest* a, IQuest* b) {
        return QVT::ToSortOrder(a->QuestView()) < QVT::ToSortOrder(b->QuestView());
    });
    bool customerCounter = false;
    for (IQuest* goal : goals) {
        // The two tests are independent: a goal can switch the counter on and still get a widget,
        // or do so without one.
        if (QVT::HasAdditionalCustomerCounter(goal->QuestView()))
            customerCounter = true;
        if (!QVT::IsDisabledUIServedCustomerCounter(goal->QuestView()))
            AddWidget(*goal);
    }
    if (auto* timeLimit = TimeLimitWidget(); timeLimit && timeLimit->_customersVisitCounter) {
        CustomersVisitCounterWidget& counter = *timeLimit->_customersVisitCounter;
        if (customerCounter) {
            counter.EnableCounter(true);
            // The first value is the limit alone; later events subtract the visits, so a limit of
            // 20 with 3 visits then shows 17.
            counter.UpdateCounterValue(_mission.Get<CCustomersLimit>(0));
            auto& group = _mission.AnyOf<CCustomersLimit, CCustomersVisit>();
            _subscriptions.Add(group.OnEntityUpdated.Subscribe(
                [this](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&, const ecs::ComponentPtr&) {
                    UpdateCustomersCounter();
                }));
            _subscriptions.Add(group.OnEntityAdded.Subscribe(
                [this](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&) {
                    UpdateCustomersCounter();
                }));
        } else {
            counter.EnableCounter(false);
        }
    }
    UpdateView(false);
    return view.ShowAsync(ui::UIShowFlags::BringToFront);
}

void QuestsMediator::UpdateCustomersCounter() {
    if (auto* timeLimit = TimeLimitWidget(); timeLimit && timeLimit->_customersVisitCounter)
        timeLimit->_customersVisitCounter->UpdateCounterValue(_mission.Get<CCustomersLimit>(0) -
                                                              _mission.Get<CCustomersVisit>(0));
}

// The order of the tests decides: a time limit comes first, then a one-item target, so a goal of a
// big-bar kind with a single item to reach gets the icon-only widget.
void QuestsMediator::AddWidget(IQuest& quest) {
    MissionQuestsView& view = *_view;
    const QuestViewType kind = quest.QuestView();
    IQuestWidget* tmpl = nullptr;
    if (kind == QuestViewType::TimeLimit)
        tmpl = view._timeLimitQuestTemplate.Get();
    else if (quest.IsOneItemTarget())
        tmpl = view._conditionQuestTemplate.Get();
    else if (QVT::IsBigProgressbar(kind))
        tmpl = view._progressbarQuestTemplate.Get();
    else
        tmpl = view._progressQuestTemplate.Get();
    if (!tmpl || !view._root)
        throw runtime::InvalidOperationException("The goals panel lacks a widget template or its root");
    IQuestWidget* widget = tmpl->Spawn(*view._root);
    widget->SetVisible(true);
    if (kind == QuestViewType::TimeLimit) {
        // The typed pointer is stored with a handle, and TimeLimitWidget() returns it only while
        // that handle is alive.
        _timeLimitQuestView = dynamic_cast<TimeLimitQuestWidget*>(widget);
        _timeLimitHandle = widget->Handle();
    }
    if (auto icon = QVT::ToIconName(kind); icon && !icon->empty()) {
        // The sprite may arrive after the widget is gone, so the callback tests the handle before
        // it touches the raw pointer.
        engine::Ref<engine::Component> handle = widget->Handle();
        LoadIconInto(*_showing, _assets, *icon, [handle, widget](std::shared_ptr<engine::Sprite> sprite) {
            if (handle)
                widget->SetIcon(std::move(sprite));
        });
    }
    _views.push_back({&quest, widget, widget->Handle()});
    switch (kind) {
    case QuestViewType::CustomersServed:
    case QuestViewType::EarnedSoft:
    case QuestViewType::PerfectService:
    case QuestViewType::ServiceScore:
    case QuestViewType::GiftsServed:
    case QuestViewType::BeveragesServed: {
        auto& target = _visual.CreateEntity().Add<VQuestParticleTarget>();
        target.QuestType = kind;
        target.TargetTransform = engine::Ref<engine::Transform>(&widget->ParticleTargetTransform());
        break;
    }
    default:
        break;
    }
    // Progress of one goal refreshes the whole panel, not just its own widget.
    _subscriptions.Add(quest.OnProgress().Subscribe([this](IQuest&) { UpdateView(true); }));
}

void QuestsMediator::UpdateView(bool animate) {
    // The loop runs over a copy, so a change to `_views` during an update cannot invalidate the
    // iteration.
    const std::vector<Entry> entries = _views;
    for (const Entry& e : entries)
        if (e.handle)
            e.widget->UpdateValues(*e.quest,
                                   animate && e.quest->QuestView() != QuestViewType::CustomersServed);
}

runtime::Task<> QuestsMediator::HideAsync() {
    // Handlers go first, so no progress event can write to a widget that is already back in the
    // pool.
    Dispose();
    for (const Entry& e : _views)
        if (e.handle && toolkit::ObjectPool::IsBound())
            e.widget->Recycle();
    _views.clear();
    _timeLimitQuestView = nullptr;
    _timeLimitHandle = {};
    return _view->HideAsync(ui::UIHideFlags::None);
}

} // namespace game
