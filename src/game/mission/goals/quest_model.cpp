/*
 * Turns the reports of an ECS value source into goal progress and completion.
 * `QuestModel::Initialize` subscribes to its trigger and then starts it; `StartSource` connects
 * the source, whose reports pass through `OnValues` and `Report` to the goal's own events. One
 * trigger kind counts up to a target, the other down to 0. Listeners must be in place before a
 * source starts, because its first report comes during the start. `Dispose` ends the run, and a
 * generation number separates one run from the next.
 */
#include "game/mission/api/quest_model.hpp"

#include "engine/text/localization.hpp"
#include "game/economy/api/finance_contracts.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/goals/mission_counter_watch.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/goal_triggers.hpp"
#include "game/shell/api/scientific_notation.hpp"
#include "game/shell/api/timer_extensions.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace game {

namespace {

/// Whole target for an int counter, held inside the int range (NaN gives 0).
int ToWholeInt(double value) {
    // The negated comparison also catches NaN, which then fails `value < 0` and gives 0. Casting a
    // double outside the int range is undefined, so both ends are cut first: 3e9 gives 2147483647
    // and -3e9 gives -2147483648.
    if (!(value > std::numeric_limits<int>::min()))
        return value < 0 ? std::numeric_limits<int>::min() : 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(value); // toward zero
}

float ToSeconds(double value) {
    constexpr double top = std::numeric_limits<float>::max();
    // NaN would pass both range comparisons below unchanged, so it is caught first.
    if (std::isnan(value))
        return 0;
    return static_cast<float>(value > top ? top : value < -top ? -top : value);
}

std::string Translate(const engine::Localization& texts, std::string_view term, double target) {
    // The form follows the number as shown ("90" for 90.7).
    const std::string shown = ScientificNotation::ToShortString(target);
    // `from_chars` leaves `count` untouched when the text doesn't begin with a number, so the raw
    // target is the fallback.
    double count = target;
    std::from_chars(shown.data(), shown.data() + shown.size(), count);
    return texts.GetCounted(term, count, shown);
}

} // namespace

// Both trigger kinds. -----------------------------------------------------------------------------------

QuestTriggerBase::QuestTriggerBase() = default;

QuestTriggerBase::~QuestTriggerBase() {
    if (_started)
        _started->Dispose();
}

void QuestTriggerBase::Dispose() {
    // Ends the current run, so a `Report` that is still raising progress doesn't go on to raise
    // completion.
    ++_generation;
    _source.Disconnect();
    // Emptying `_started` first means that neither a second call nor the destructor disposes the
    // source again; the local pointer keeps it alive until its disposal returns.
    if (auto source = std::move(_started))
        source->Dispose(); // before the watch goes: the source reads the watch's counters
    _watch.reset();
    _questCompleted.Clear();
    _progress.Clear();
}

void QuestTriggerBase::StartSource(MissionContext& mission, const std::shared_ptr<IEcsTrigger>& source) {
    ++_generation;
    _source.Disconnect();
    if (_started)
        _started->Dispose();
    _watch.reset();
    _started = source;
    // Subscribed before the watch starts, since `Start` makes the source report once; a later
    // subscription would lose the starting value and a target that is already met.
    _source = source->SubscribeTriggered(
        [this](const TriggerValues& values) { OnValues(values.Current, values.Target); });
    _watch = std::make_unique<MissionCounterWatch>(mission, *source);
    _watch->Start();
}

void QuestTriggerBase::Report(double current, double max, double fill, bool met) {
    // A progress handler may dispose or restart this trigger. Both change `_generation`, so the
    // copy no longer matches and the old run's completion is dropped.
    const std::uint64_t generation = _generation;
    _progress.Raise(static_cast<float>(current), static_cast<float>(max), static_cast<float>(fill));
    if (met && generation == _generation)
        _questCompleted.Raise();
}

// Counting up. ------------------------------------------------------------------------------------------

TargetValueQuestTrigger::TargetValueQuestTrigger(std::shared_ptr<IEcsTrigger> ecsTrigger, double target,
                                                 bool fromCurrentPlayerValue, app::DbEntityId targetId,
                                                 std::optional<game::QuestViewType> questViewType)
    : ecsTrigger(std::move(ecsTrigger))
    , target(target)
    , fromCurrentPlayerValue(fromCurrentPlayerValue)
    , targetId(std::move(targetId))
    , questViewType(questViewType) {}

// Writes the shortest text that reads back as the same double, whatever the locale: 0.5 gives
// "0.5". That form takes at most 24 characters, so the buffer is large enough.
std::string TargetValueQuestTrigger::GetTargetValue() const {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, target);
    return std::string(buffer, result.ptr);
}

std::string TargetValueQuestTrigger::GetTranslation(const engine::Localization& texts,
                                                    std::string_view term) const {
    return Translate(texts, term, target);
}

runtime::Task<> TargetValueQuestTrigger::Initialize(MissionContext& mission) {
    if (!ecsTrigger)
        return runtime::Task<>::CompletedTask();
    // The limit and the category are set before `StartSource`, because the first report is already
    // made inside it.
    if (dynamic_cast<CustomersLimitTrigger*>(ecsTrigger.get()))
        mission.Set<CCustomersLimit>(ToWholeInt(target));
    else if (auto* category = dynamic_cast<CategoryServedTrigger*>(ecsTrigger.get());
             category && !targetId.IsEmpty())
        category->SetMissionGoalParams(targetId);
    // Makes the first report of this run the new baseline, so a restarted goal doesn't measure
    // from the previous run's value.
    _isSetValue = false;
    StartSource(mission, ecsTrigger);
    return runtime::Task<>::CompletedTask();
}

// A target carried by the report wins over `target`. With `fromCurrentPlayerValue`, a target of 10
// and a first report of 40, the goal stands at 0 of 10; 45 gives 5 with a fill of 0.5, and 50
// meets it. The fill isn't clamped: 55 gives 1.5.
void TargetValueQuestTrigger::OnValues(double current, std::optional<double> reported) {
    const double max = reported.value_or(target);
    if (fromCurrentPlayerValue) {
        if (!_isSetValue) {
            _startValue = current;
            _isSetValue = true;
        }
        current -= _startValue;
    }
    const bool met = current >= max;
    // With a target of 0 there is nothing to divide by, so the fill is 1 when met and 0 for a
    // negative value.
    const double fill = max != 0 ? current / max : (met ? 1.0 : 0.0);
    Report(current, max, fill, met);
}

// Counting down. ----------------------------------------------------------------------------------------

TargetValueToZeroQuestTrigger::TargetValueToZeroQuestTrigger(std::shared_ptr<IEcsTrigger> ecsTrigger,
                                                             double initialValue, bool fromCurrentPlayerValue,
                                                             app::DbEntityId itemId,
                                                             std::optional<game::QuestViewType> questViewType)
    : ecsTrigger(std::move(ecsTrigger))
    , initialValue(initialValue)
    , fromCurrentPlayerValue(fromCurrentPlayerValue)
    , itemId(std::move(itemId))
    , questViewType(questViewType) {}

std::string TargetValueToZeroQuestTrigger::GetTargetValue() const {
    return ScientificNotation::ToShortString(initialValue);
}

std::string TargetValueToZeroQuestTrigger::GetTranslation(const engine::Localization& texts,
                                                          std::string_view term) const {
    return Translate(texts, term, initialValue);
}

runtime::Task<> TargetValueToZeroQuestTrigger::Initialize(MissionContext& mission) {
    if (!ecsTrigger)
        return runtime::Task<>::CompletedTask();
    // The limit's entity and timer are created before the source starts, so they exist at its
    // first report.
    if (dynamic_cast<TimeLimitTrigger*>(ecsTrigger.get())) {
        ecs::Entity& limit = mission.CreateEntity();
        limit.SetFlag<CMissionTimeLimit>(true);
        const float seconds = ToSeconds(initialValue);
        CTimerEntityExtensions::Add<CTimeoutTimer>(limit, seconds, seconds, std::nullopt, false);
    }
    StartSource(mission, ecsTrigger);
    return runtime::Task<>::CompletedTask();
}

void TargetValueToZeroQuestTrigger::OnValues(double current, std::optional<double> reported) {
    const double max = reported.value_or(initialValue);
    if (fromCurrentPlayerValue) {
        if (!_isSetValue) {
            _startValue = initialValue;
            _isSetValue = true;
        }
        current -= _startValue;
    }
    // The fill shrinks as the value falls: 30 of 60 gives 0.5. The goal is met at 0 or below.
    const double fill = max != 0 ? current / max : 0.0;
    Report(current, max, fill, current <= 0);
}

// The goal. ---------------------------------------------------------------------------------------------

QuestModel::QuestModel(app::DbEntityId missionId, app::DbEntityId id, std::string term,
                       std::shared_ptr<IQuestTrigger> questTrigger, std::shared_ptr<IReward> reward,
                       std::string titleTerm, QuestViewType viewName)
    : _missionId(std::move(missionId))
    , _id(std::move(id))
    , _term(std::move(term))
    , _questTrigger(std::move(questTrigger))
    , _reward(std::move(reward))
    , _titleTerm(std::move(titleTerm))
    , _viewName(viewName) {}

bool QuestModel::IsOneItemTarget() const {
    return !_questTrigger || _questTrigger->IsOneItemTarget();
}

std::string QuestModel::GetTargetValue() const {
    return _questTrigger ? _questTrigger->GetTargetValue() : std::string();
}

std::string QuestModel::Title(const engine::Localization& texts) const {
    return _questTrigger ? _questTrigger->GetTranslation(texts, _titleTerm) : texts.Get(_titleTerm);
}

std::string QuestModel::Description(const engine::Localization& texts) const {
    return _questTrigger ? _questTrigger->GetTranslation(texts, _term) : texts.Get(_term);
}

std::optional<std::type_index> QuestModel::TriggerType() const {
    const IEcsTrigger* source = _questTrigger ? _questTrigger->EcsTrigger() : nullptr;
    if (!source)
        return std::nullopt;
    // On a dereferenced pointer `typeid` gives the source's run-time class; it would throw on
    // null, hence the check above.
    return std::type_index(typeid(*source));
}

runtime::Task<> QuestModel::Initialize(MissionContext& mission, GameContext&) {
    if (!_questTrigger)
        return runtime::Task<>::CompletedTask();
    // Clearing first keeps a repeated call from doubling the handlers.
    _triggerConnections.Clear();
    _triggerConnections += _questTrigger->QuestCompleted().Subscribe([this] {
        // The trigger raises completion for every report that meets the goal; the flag lets only
        // the first through until it is reset.
        if (_isCompleted)
            return;
        _isCompleted = true;
        _onCompleted.Raise(*this);
    });
    _triggerConnections += _questTrigger->Progress().Subscribe([this](float current, float max, float fill) {
        // Stored before the event is raised, so its handlers read the new values from the goal.
        _current = current;
        _max = max;
        _progress = fill;
        _onProgress.Raise(*this);
    });
    return _questTrigger->Initialize(mission);
}

void QuestModel::Dispose() {
    _current = 0;
    _max = 0;
    _progress = 0;
    _isCompleted = false;
    // Disconnected before the trigger is disposed, so nothing raised during that disposal can
    // overwrite the values just reset.
    _triggerConnections.Clear();
    if (_questTrigger)
        _questTrigger->Dispose();
    _onCompleted.Clear();
    _onProgress.Clear();
}

} // namespace game
