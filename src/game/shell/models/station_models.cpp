/*
 * Picks entries from level lists by 1-based level and renders the station, item and upgrade models
 * as short text. LevelViewOf and GetLevel share one clamping helper, so a level outside the list
 * yields its nearest end and only an empty list throws. The text of an upgrade is built from the
 * inside out: a level joins the texts of its prices and parameters, and a parameter writes an
 * enumeration value as a name or, failing that, a number.
 */
#include "game/shell/api/station_models.hpp"

#include "game/economy/api/finance_contracts.hpp"
#include "runtime/errors.hpp"
#include "runtime/text/format.hpp"

#include <algorithm>

namespace game {
namespace {

// Levels count from 1 and indexes from 0. With 3 entries, level 1 gives 0, level 0 also gives 0,
// and level 5 gives 4, which is cut to 2.
std::size_t ClampedIndex(std::size_t count, int level, const char* what) {
    // An empty list has to be refused first, because the clamp below would get an upper bound of
    // -1 under its lower bound of 0, which std::clamp does not allow.
    if (count == 0)
        throw runtime::ArgumentOutOfRangeException("level",
                                                   std::string("No ") + what + " to pick a level from");
    const int index = std::clamp(level - 1, 0, static_cast<int>(count) - 1);
    return static_cast<std::size_t>(index);
}

const char* ActionName(UpgradeActionName action) {
    return action == UpgradeActionName::ItemProduction ? "ItemProduction" : nullptr;
}

// An enumeration name, or its number when it has none.
template <typename E>
std::string NameOr(const char* name, E value) {
    return name ? std::string(name) : runtime::ToText(static_cast<int>(value));
}

} // namespace

const char* PropertyName(UpgradePropertyName property) {
    switch (property) {
    case UpgradePropertyName::Timeout:
        return "Timeout";
    case UpgradePropertyName::ProductionPrice:
        return "ProductionPrice";
    case UpgradePropertyName::ProductionTime:
        return "ProductionTime";
    case UpgradePropertyName::SplitProduction:
        return "SplitProduction";
    }
    // Reached by a value without a case above; NameOr then prints the number instead.
    return nullptr;
}

const std::string& LevelViewOf(const std::vector<std::string>& views, int level) {
    return views[ClampedIndex(views.size(), level, "views")];
}

// The first action with a positive timeout wins, not the largest. Actions that are null or have no
// timeout interface fail the cast and are skipped, and 0 means that none was found.
float StationGroupModel::StationTimeout() const {
    for (const auto& action : Actions)
        if (auto* timed = dynamic_cast<const ITimeoutActionModel*>(action.get());
            timed && timed->Timeout() > 0)
            return timed->Timeout();
    return 0;
}

std::string StationGroupModel::ToString() const {
    return runtime::Format("{0} {1}", _id.ToString(), LocationId.ToString());
}

std::string StationModel::ToString() const {
    return runtime::Format("{0} {1}", _id.ToString(), _locationId.ToString());
}

std::string ItemModel::ToString() const {
    return runtime::Format("{0} {1}", _id.ToString(), _locationId.ToString());
}

// The value is printed with two decimals, so 1.5 on the Timeout property of ItemProduction reads
// "ItemProduction.Timeout -> 1.50".
std::string UpgradeParameterModel::ToString() const {
    return runtime::Format("{0}.{1} -> {2:0.00}", NameOr(ActionName(_action), _action),
                           NameOr(PropertyName(_propertyName), _propertyName), _value);
}

std::string UpgradeLevelModel::ToString() const {
    std::string prices;
    // A null price adds no text but keeps its comma, so the positions of the other prices stay
    // readable.
    for (std::size_t i = 0; i < _prices.size(); ++i)
        prices += (i ? "," : "") + (_prices[i] ? _prices[i]->ToString() : std::string());
    std::string parameters;
    for (std::size_t i = 0; i < _parameters.size(); ++i)
        parameters += (i ? "," : "") + _parameters[i].ToString();
    return runtime::Format("{0}: {1}/{2}", _level, prices, parameters);
}

// The level selects by position and is not compared with the _level stored in the entry, so
// _levels must be kept in ascending order from level 1. The reference points into _levels and
// lives no longer than that storage.
const UpgradeLevelModel& UpgradeModel::GetLevel(int level) const {
    return _levels[ClampedIndex(_levels.size(), level, "levels")];
}

bool UpgradeModel::IsGroupSplitPresent() const {
    return std::any_of(_levels.begin(), _levels.end(),
                       [](const UpgradeLevelModel& l) { return l._isGroupSplit; });
}

bool UpgradeModel::IsViewSplitPresent() const {
    return std::any_of(_levels.begin(), _levels.end(),
                       [](const UpgradeLevelModel& l) { return l._isViewSplit; });
}

std::string UpgradeModel::ToString() const {
    return runtime::Format("{0} {1}", _id.ToString(), _locationId.ToString());
}

} // namespace game
