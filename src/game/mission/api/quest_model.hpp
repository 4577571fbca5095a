// Mission goals as configured: the goal rows ("Quests.QuestModel", one table for every mission, linked
// to their mission by "MissionId") and their two trigger kinds, which count a value source up to a
// target or down to zero. Goal rows are shared by every play of their mission and carry its live values,
// so they are mutable; they are reset when a play ends (`Dispose`).
//
// A started goal hears its value source synchronously: a change of a watched mission counter reports
// progress, completes the goal and lowers its decision counter inside the same call. Any handler on the
// way may dispose the goal; the rest of that report is then dropped.
#pragma once

#include "app/configdb/db_collection.hpp"
#include "app/tableimport/import_class_fwd.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/task.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {
class Localization;
}

namespace game {

class GameContext;
class IEcsTrigger;
class IReward;
class MissionContext;
class MissionCounterWatch;

/// The goal kind: it decides a goal's icon, its place in goal lists and its widget.
enum class QuestViewType {
    CustomersAbandoned = 1,
    CustomersLimit = 2,
    CustomersServed = 3,
    EarnedSoft = 4,
    TimeLimit = 5,
    PerfectService = 6,
    ServiceScore = 7,
    ItemsDiscarded = 8,
    ProductionSpoiled = 9,
    GiftsServed = 10,
    BeveragesServed = 11,
};

/// What a goal counts and how far.
class IQuestTrigger {
public:
    virtual ~IQuestTrigger() = default;
    /// The target (or start value) is at most 1.
    virtual bool IsOneItemTarget() const = 0;
    /// An item category for category goals; Empty when none is configured.
    virtual const app::DbEntityId& TargetId() const = 0;
    /// The source of the values; may be none in a broken row.
    virtual IEcsTrigger* EcsTrigger() const = 0;
    /// The goal kind named in the trigger's row; carried, not consulted.
    virtual std::optional<game::QuestViewType> QuestViewType() const = 0;
    /// The target as text.
    virtual std::string GetTargetValue() const = 0;
    /// The term's translation used as a format whose {0} is the target as a whole number.
    virtual std::string GetTranslation(const engine::Localization& texts, std::string_view term) const = 0;

    /// Raised on every report that meets the target (not only the first).
    virtual runtime::Event<>& QuestCompleted() = 0;
    /// Raised on every report with (current, max, fill).
    virtual runtime::Event<float, float, float>& Progress() = 0;
    /// Starts counting in this mission: the source reports its first value before this returns. The
    /// task is complete on return.
    virtual runtime::Task<> Initialize(MissionContext& mission) = 0;
    /// Raises `QuestCompleted` at once, whatever the count.
    virtual void ActivateStep() = 0;
    /// Stops watching, disposes the source and drops every handler of both events.
    virtual void Dispose() = 0;
};

/// What both trigger kinds share: their two events and the watch over the mission's counters.
class QuestTriggerBase : public IQuestTrigger {
public:
    QuestTriggerBase();
    ~QuestTriggerBase() override;
    QuestTriggerBase(const QuestTriggerBase&) = delete;
    QuestTriggerBase& operator=(const QuestTriggerBase&) = delete;

    runtime::Event<>& QuestCompleted() override { return _questCompleted; }
    runtime::Event<float, float, float>& Progress() override { return _progress; }
    void ActivateStep() override { _questCompleted.Raise(); }
    void Dispose() override;

protected:
    /// Subscribes to the source and starts it (its first report comes before this returns).
    void StartSource(MissionContext& mission, const std::shared_ptr<IEcsTrigger>& source);
    /// Raises `Progress`, then `QuestCompleted` when `met` and nothing disposed this trigger meanwhile.
    void Report(double current, double max, double fill, bool met);
    virtual void OnValues(double current, std::optional<double> target) = 0;

    double _startValue = 0;
    bool _isSetValue = false;

private:
    runtime::Event<> _questCompleted;
    runtime::Event<float, float, float> _progress;
    std::shared_ptr<IEcsTrigger> _started; // the source while it runs
    std::unique_ptr<MissionCounterWatch> _watch;
    runtime::Connection _source;
    std::uint64_t _generation = 0; // bumped by every start and every disposal
};

/// Counts the source up to a target.
class TargetValueQuestTrigger final : public QuestTriggerBase {
public:
    static app::ImportClass<TargetValueQuestTrigger> DescribeImport();
    TargetValueQuestTrigger() = default;
    TargetValueQuestTrigger(std::shared_ptr<IEcsTrigger> ecsTrigger, double target,
                            bool fromCurrentPlayerValue, app::DbEntityId targetId,
                            std::optional<game::QuestViewType> questViewType);

    bool IsOneItemTarget() const override { return target <= 1; }
    const app::DbEntityId& TargetId() const override { return targetId; }
    IEcsTrigger* EcsTrigger() const override { return ecsTrigger.get(); }
    std::optional<game::QuestViewType> QuestViewType() const override { return questViewType; }
    /// The target in its shortest form ("10", "2.5").
    std::string GetTargetValue() const override;
    std::string GetTranslation(const engine::Localization& texts, std::string_view term) const override;
    /// A customers-limit source fixes the mission's `CCustomersLimit` to the whole target first; a
    /// category source learns its category. Counting from the current value starts afresh.
    runtime::Task<> Initialize(MissionContext& mission) override;

    // Table members, named after the constructor's arguments.
    std::shared_ptr<IEcsTrigger> ecsTrigger;
    double target = 0;
    /// Count only what is gained after the goal starts.
    bool fromCurrentPlayerValue = false;
    app::DbEntityId targetId;
    std::optional<game::QuestViewType> questViewType;

private:
    void OnValues(double current, std::optional<double> target) override;
};

/// Counts the source down to zero from an initial value (a time limit).
class TargetValueToZeroQuestTrigger final : public QuestTriggerBase {
public:
    static app::ImportClass<TargetValueToZeroQuestTrigger> DescribeImport();
    TargetValueToZeroQuestTrigger() = default;
    TargetValueToZeroQuestTrigger(std::shared_ptr<IEcsTrigger> ecsTrigger, double initialValue,
                                  bool fromCurrentPlayerValue, app::DbEntityId itemId,
                                  std::optional<game::QuestViewType> questViewType);

    bool IsOneItemTarget() const override { return initialValue <= 1; }
    const app::DbEntityId& TargetId() const override { return itemId; }
    IEcsTrigger* EcsTrigger() const override { return ecsTrigger.get(); }
    std::optional<game::QuestViewType> QuestViewType() const override { return questViewType; }
    /// The initial value as a whole number.
    std::string GetTargetValue() const override;
    std::string GetTranslation(const engine::Localization& texts, std::string_view term) const override;
    /// A time-limit source gets a new mission entity marked `CMissionTimeLimit` whose `CTimeoutTimer`
    /// runs from the initial value (seconds) and stays at 0.
    runtime::Task<> Initialize(MissionContext& mission) override;

    // Table members, named after the constructor's arguments.
    std::shared_ptr<IEcsTrigger> ecsTrigger;
    double initialValue = 0;
    bool fromCurrentPlayerValue = false;
    app::DbEntityId itemId;
    std::optional<game::QuestViewType> questViewType;

private:
    void OnValues(double current, std::optional<double> target) override;
};

/// A mission goal: its kind, what completing it does (`Reward`), its texts and its live values.
class IQuest : public app::IDbEntity {
public:
    virtual const app::DbEntityId& MissionId() const = 0;
    virtual QuestViewType QuestView() const = 0;
    /// One of `MissionCompleteReward`, `MissionEndReward`, `MissionFailedReward`.
    virtual const std::shared_ptr<IReward>& Reward() const = 0;
    /// The last reported count, target and fill; 0 until the first report.
    virtual float Current() const = 0;
    virtual float Max() const = 0;
    virtual float Progress() const = 0;
    virtual bool IsCompleted() const = 0;
    /// The trigger's answer; true without a trigger.
    virtual bool IsOneItemTarget() const = 0;
    /// The target as text; "" without a trigger.
    virtual std::string GetTargetValue() const = 0;
    /// Opens a completed goal again; the values and the trigger stay.
    virtual void SetIncomplete() = 0;
    /// Raised with the goal on every report, and once when it completes.
    virtual runtime::Event<IQuest&>& OnProgress() = 0;
    virtual runtime::Event<IQuest&>& OnCompleted() = 0;

    /// The translated title and description, their {0} filled with the target; without a trigger the
    /// plain translations.
    virtual std::string Title(const engine::Localization& texts) const = 0;
    virtual std::string Description(const engine::Localization& texts) const = 0;
    /// The class of the trigger's value source (`typeid(ItemsDiscardedTrigger)`, ...); none without one.
    virtual std::optional<std::type_index> TriggerType() const = 0;
    /// Starts the goal in this mission: it hears its trigger, whose source reports at once (a target
    /// already met completes the goal here). Without a trigger nothing happens. Complete on return.
    virtual runtime::Task<> Initialize(MissionContext& mission, GameContext& game) = 0;
    /// Resets the values to 0 and not completed, disposes the trigger and drops every handler of
    /// `OnProgress` and `OnCompleted`. The goal can be started again for the next play.
    virtual void Dispose() = 0;
};

class QuestModel final : public IQuest {
public:
    QuestModel() = default;
    QuestModel(app::DbEntityId missionId, app::DbEntityId id, std::string term,
               std::shared_ptr<IQuestTrigger> questTrigger, std::shared_ptr<IReward> reward,
               std::string titleTerm, QuestViewType viewName);

    app::DbEntityId Id() const override { return _id; }
    const app::DbEntityId& MissionId() const override { return _missionId; }
    QuestViewType QuestView() const override { return _viewName; }
    const std::shared_ptr<IReward>& Reward() const override { return _reward; }
    float Current() const override { return _current; }
    float Max() const override { return _max; }
    float Progress() const override { return _progress; }
    bool IsCompleted() const override { return _isCompleted; }
    bool IsOneItemTarget() const override;
    std::string GetTargetValue() const override;
    void SetIncomplete() override { _isCompleted = false; }
    runtime::Event<IQuest&>& OnProgress() override { return _onProgress; }
    runtime::Event<IQuest&>& OnCompleted() override { return _onCompleted; }
    std::string Title(const engine::Localization& texts) const override;
    std::string Description(const engine::Localization& texts) const override;
    std::optional<std::type_index> TriggerType() const override;
    runtime::Task<> Initialize(MissionContext& mission, GameContext& game) override;
    void Dispose() override;

    /// The description's localization term; its translation is a format whose {0} is the target.
    const std::string& DescriptionTerm() const { return _term; }
    const std::string& TitleTerm() const { return _titleTerm; }
    IQuestTrigger* Trigger() const { return _questTrigger.get(); }

    // Table members: "MissionId", then the constructor's argument names.
    app::DbEntityId _missionId;
    app::DbEntityId _id;
    std::string _term;
    std::shared_ptr<IQuestTrigger> _questTrigger;
    std::shared_ptr<IReward> _reward;
    std::string _titleTerm;
    QuestViewType _viewName = QuestViewType::CustomersServed;

private:
    float _current = 0;
    float _max = 0;
    float _progress = 0;
    bool _isCompleted = false;
    runtime::Event<IQuest&> _onProgress;
    runtime::Event<IQuest&> _onCompleted;
    runtime::ConnectionSet _triggerConnections;
};

} // namespace game
