// The shipped tutorial document: it reads, every node is a known class, every step builds, and the
// dead ends that the authoring rules name and a reading can see are absent.
#include "../tutorial/engine/engine_fixture.hpp"
#include "engine/assets/asset_manifest.hpp"
#include "engine/assets/asset_system.hpp"
#include "engine/assets/file_access.hpp"
#include "game/tutorial/actions/bubble/bubble_action_nodes.hpp"
#include "game/tutorial/actions/pointing/pointing_action_nodes.hpp"
#include "game/tutorial/actions/progress/progress_actions.hpp"
#include "game/tutorial/actions/screen/screen_actions.hpp"
#include "game/tutorial/actions/station/station_actions.hpp"
#include "game/tutorial/api/tutorial_graph.hpp"
#include "game/tutorial/engine/tutorial_trigger_nodes.hpp"
#include "runtime/json/text.hpp"
#include "runtime/json/value.hpp"
#include "test_paths.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

namespace tutorial_test {
namespace {

using game::TutorialNode;
using game::TutorialPort;
using game::TutorialStepNode;

/// Whether a trigger can only fire once a location or mission has started: steps are first started
/// while the game loads, before the consent screen, so a trigger that fires at once would run there.
bool WaitsForAStartedPlace(const TutorialNode& node) {
    using namespace game;
    if (dynamic_cast<const LocationStartedNode*>(&node) || dynamic_cast<const MissionStartedNode*>(&node) ||
        dynamic_cast<const ScreenDisplayedNode*>(&node) || dynamic_cast<const WaitForClientNode*>(&node))
        return true;
    auto sources = [&](const char* port) {
        std::vector<const TutorialNode*> found;
        if (const TutorialPort* in = node.Port(port))
            for (const TutorialPort* from : in->Connections())
                found.push_back(&from->Node());
        return found;
    };
    if (dynamic_cast<const AllNode*>(&node)) {
        const auto all = sources(AllNode::ConditionsPortName);
        return std::any_of(all.begin(), all.end(), [](auto* n) { return WaitsForAStartedPlace(*n); });
    }
    if (dynamic_cast<const AnyOfNode*>(&node)) {
        const auto any = sources(AnyOfNode::ConditionsPortName);
        return !any.empty() &&
               std::all_of(any.begin(), any.end(), [](auto* n) { return WaitsForAStartedPlace(*n); });
    }
    if (dynamic_cast<const SequenceNode*>(&node)) {
        const TutorialPort* last = nullptr;
        int lastNumber = -1;
        for (const auto& port : node.Ports())
            if (port->Name().starts_with(SequenceNode::ConditionsPortPrefix) && port->IsConnected()) {
                const int number = std::stoi(
                    port->Name().substr(std::string_view(SequenceNode::ConditionsPortPrefix).size()));
                if (number > lastNumber) {
                    lastNumber = number;
                    last = port.get();
                }
            }
        return last && WaitsForAStartedPlace(last->Connection()->Node());
    }
    return false; // the game start, a passed step
}

/// The shop and the mission number a trigger waits for, when it waits for a given mission of one shop
/// to start (itself, or through the conditions of a sequence or of an "all").
std::optional<std::pair<std::string, int>> MissionOf(const TutorialNode& node) {
    using namespace game;
    // A shop's screen before a given mission counts as that mission: what it unlocks is there for it.
    if (auto* started = dynamic_cast<const TutorialPlaceNode*>(&node);
        started &&
        (dynamic_cast<const MissionStartedNode*>(&node) || dynamic_cast<const LocationStartedNode*>(&node))) {
        static constexpr const char* shops[] = {"Location01", "Location02", "Location03"};
        const auto shop = static_cast<std::size_t>(started->_locationName);
        if (started->_anyLocation || started->_anyMission || shop >= std::size(shops))
            return std::nullopt;
        return std::pair<std::string, int>{shops[shop], started->_missionIndex};
    }
    if (dynamic_cast<const SequenceNode*>(&node) || dynamic_cast<const AllNode*>(&node))
        for (const auto& port : node.Ports()) {
            if (port->Direction() != game::TutorialPortDirection::Input)
                continue;
            std::vector<const TutorialPort*> from(port->Connections().begin(), port->Connections().end());
            if (port->Connection())
                from.push_back(port->Connection());
            for (const TutorialPort* source : from)
                if (auto place = MissionOf(source->Node()))
                    return place;
        }
    return std::nullopt;
}

/// The items that a trigger waits for a customer to want (itself, or through the conditions of a
/// sequence or of an "all").
void WantedItems(const TutorialNode& node, std::set<std::string>& out) {
    using namespace game;
    if (auto* wait = dynamic_cast<const WaitForClientNode*>(&node))
        out.insert(wait->_item.ToString());
    if (dynamic_cast<const SequenceNode*>(&node) || dynamic_cast<const AllNode*>(&node))
        for (const auto& port : node.Ports())
            if (port->Direction() == game::TutorialPortDirection::Input) {
                for (const TutorialPort* source : port->Connections())
                    WantedItems(source->Node(), out);
                if (port->Connection())
                    WantedItems(port->Connection()->Node(), out);
            }
}

runtime::json::Value ReadTable(const char* name) {
    std::ifstream in(std::filesystem::path(PETAL_GAME_CONTENT) / "text" / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return runtime::json::Parse(text.str());
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Flatten(const runtime::json::Value& node, const std::string& prefix, std::set<std::string>& out) {
    for (std::size_t i = 0; i < node.Size(); ++i) {
        const std::string term = prefix.empty() ? node.NameAt(i) : prefix + "/" + node.NameAt(i);
        if (node[i].IsObject())
            Flatten(node[i], term, out);
        else
            out.insert(term);
    }
}

class ShippedTutorialTest : public TutorialEngineTest {
protected:
    ShippedTutorialTest()
        : files(std::filesystem::path(PETAL_GAME_CONTENT).string())
        , assets(files, "manifest.json") {}

    std::string Text() { return assets.Load<engine::TextAsset>("MainTutorialDocument").asset->text; }

    /// The terms of each language file, by file.
    std::map<std::string, std::set<std::string>> Languages() {
        const std::filesystem::path folder(PETAL_GAME_CONTENT);
        const auto manifest =
            engine::AssetManifest::Parse(ReadFile(folder / "manifest.json"), "manifest.json");
        std::map<std::string, std::set<std::string>> languages;
        for (const auto* entry : manifest.WithLabel("Texts"))
            Flatten(runtime::json::Parse(ReadFile(folder / entry->file)), "", languages[entry->file]);
        return languages;
    }

    /// The text terms of each dialog's lines, by dialog id.
    std::map<std::string, std::vector<std::string>> Dialogs() {
        const auto table = runtime::json::Parse(
            ReadFile(std::filesystem::path(PETAL_GAME_CONTENT) / "text" / "dialogs.json"));
        std::map<std::string, std::vector<std::string>> dialogs;
        const runtime::json::Value* rows = table.Find("$value");
        for (std::size_t i = 0; rows && i < rows->Size(); ++i) {
            const runtime::json::Value& row = (*rows)[i];
            auto& lines = dialogs[row.Find("_id")->AsString()];
            if (const runtime::json::Value* items = row.Find("Items"))
                for (std::size_t j = 0; j < items->Size(); ++j)
                    lines.push_back((*items)[j].Find("TextTerm")->AsString());
        }
        return dialogs;
    }

    /// Each station's shop and the mission number from which it stands in that shop (1 when it is
    /// there from the start; none when something else, such as an upgrade, brings it).
    std::map<std::string, std::pair<std::string, std::optional<int>>> Stations() {
        const auto table = runtime::json::Parse(
            ReadFile(std::filesystem::path(PETAL_GAME_CONTENT) / "text" / "stations.json"));
        std::map<std::string, std::pair<std::string, std::optional<int>>> stations;
        const runtime::json::Value* rows = table.Find("$value");
        for (std::size_t i = 0; rows && i < rows->Size(); ++i) {
            const runtime::json::Value& row = (*rows)[i];
            std::optional<int> from = 1;
            if (const runtime::json::Value* conditions = row.Find("_unlockConditions"))
                for (std::size_t j = 0; j < conditions->Size(); ++j) {
                    const runtime::json::Value& condition = (*conditions)[j];
                    const runtime::json::Value* number = condition.Find("v")->Find("_missionNumber");
                    from = number ? std::optional<int>(static_cast<int>(number->AsInt64())) : std::nullopt;
                }
            stations[row.Find("_id")->AsString()] = {row.Find("_locationId")->AsString(), from};
        }
        return stations;
    }

    engine::FolderFileAccess files;
    engine::AssetSystem assets;
};

TEST_F(ShippedTutorialTest, TheDocumentBuildsEveryStepItHolds) {
    auto& tutorial = Controller(Text());
    std::size_t stepNodes = 0;
    for (const auto& chapter : tutorial.Config()->TutorialChapters())
        stepNodes += chapter->EnumerateStepNodes().size();
    EXPECT_GT(stepNodes, 0u);
    EXPECT_EQ(tutorial.Steps().size(), stepNodes) << "a step was skipped";
    for (const auto& record : log.Records())
        EXPECT_LT(record.level, runtime::LogLevel::Warning) << record.text;
}

TEST_F(ShippedTutorialTest, TheDocumentAvoidsTheDeadEndsItsAuthoringRulesName) {
    auto& tutorial = Controller(Text());
    bool saving = false;
    bool passes = false;
    std::vector<std::string> numericIds;
    for (const auto& step : tutorial.Steps()) {
        const TutorialStepNode& node = step->Model();
        const std::string& id = node.Id();
        if (std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; }))
            numericIds.push_back(id);
        const TutorialPort* enter = node.Port(TutorialStepNode::InputPortName);
        ASSERT_NE(enter, nullptr);
        for (const TutorialPort* from : enter->Connections())
            if (auto* screen = dynamic_cast<const game::ScreenDisplayedNode*>(&from->Node()))
                EXPECT_NE(screen->_screenType, "LocationScreen")
                    << id << ": never fires for the location screen";
        for (const TutorialPort* from : enter->Connections())
            if (!dynamic_cast<const TutorialStepNode*>(&from->Node()))
                EXPECT_TRUE(WaitsForAStartedPlace(from->Node()))
                    << id
                    << ": its trigger can fire while the game loads; end it with a location or mission start";
        // Past the tutorial every entry to a shop comes with an action pending (the first of a run,
        // the way back from a mission), and then only the steps that restart by themselves start.
        if (!node.Tutorial())
            EXPECT_TRUE(node.AutoRestart()) << id << ": past the tutorial it would never start";
        bool moneyShown = false;
        for (const auto& action : step->Actions()) {
            auto owner = action.Node();
            if (auto* allow = dynamic_cast<const game::tutorial::AllowSerializationNode*>(owner.get()))
                saving = saving || allow->_allowGame;
            if (auto* visibility = dynamic_cast<const game::tutorial::ChangeUIVisibilityNode*>(owner.get())) {
                moneyShown =
                    moneyShown ||
                    (visibility->_isVisible &&
                     (visibility->_allUi ||
                      game::HasFlag(visibility->_viewAvailableShowType, game::TutorialViewType::MoneyPanel) ||
                      game::HasFlag(visibility->_viewAvailableShowType, game::TutorialViewType::Offers)));
            }
            if (dynamic_cast<const game::tutorial::PassTutorialNode*>(owner.get()))
                passes = true;
        }
        // Saving switched on within the same step counts, in either order: the step replays whole.
        EXPECT_TRUE(!moneyShown || saving) << id << ": money or offers show before saving is allowed";
    }
    EXPECT_TRUE(saving) << "saving is never switched on";
    EXPECT_TRUE(passes) << "the tutorial is never passed";
    for (const auto& id : numericIds)
        EXPECT_EQ(id.size(), numericIds.front().size())
            << "numeric step ids sort only when zero-padded: " << id;
}

// What the player is shown exists in every language; the chains keep to the rules a reading can check.
TEST_F(ShippedTutorialTest, EveryTextIsTranslatedAndEveryChainKeepsToTheAuthoringRules) {
    using namespace game;
    auto& tutorial = Controller(Text());
    const auto languages = Languages();
    ASSERT_EQ(languages.size(), 2u);
    const auto dialogs = Dialogs();
    auto expectTerm = [&](const std::string& step, const std::string& term) {
        for (const auto& [file, terms] : languages)
            EXPECT_TRUE(terms.contains(term)) << step << ": " << file << " has no \"" << term << "\"";
    };
    for (const auto& step : tutorial.Steps()) {
        const std::string& id = step->Model().Id();
        std::vector<std::shared_ptr<const TutorialActionNode>> chain;
        for (const auto& action : step->Actions())
            chain.push_back(action.Node());
        int locks = 0;
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const TutorialActionNode* node = chain[i].get();
            const TutorialActionNode* next = i + 1 < chain.size() ? chain[i + 1].get() : nullptr;
            if (auto* text = dynamic_cast<const ShowTextNode*>(node)) {
                EXPECT_FALSE(text->_terms.empty()) << id << ": a bubble without text";
                for (const auto& term : text->_terms)
                    expectTerm(id, term.text);
                if (!text->_charName.empty())
                    expectTerm(id, text->_charName);
            }
            if (auto* black = dynamic_cast<const tutorial::ShowBlackScreenNode*>(node))
                expectTerm(id, black->_term);
            if (auto* talk = dynamic_cast<const tutorial::ShowDialogNode*>(node)) {
                const auto found = dialogs.find(talk->_dialogId.ToString());
                if (found == dialogs.end() || found->second.empty())
                    ADD_FAILURE() << id << ": no lines for the dialog \"" << talk->_dialogId.ToString()
                                  << "\"";
                else
                    for (const std::string& term : found->second)
                        expectTerm(id, term);
            }
            if (auto* lock = dynamic_cast<const LockScreenNode*>(node))
                locks += lock->_lock ? 1 : -1;
            if (dynamic_cast<const StationClickActionNode*>(node))
                EXPECT_TRUE(dynamic_cast<const TransferItemActionNode*>(next) ||
                            dynamic_cast<const ProduceItemTutorialNode*>(next))
                    << id << ": a station tap only walks; an item transfer or production must follow it";
            if (auto* click = dynamic_cast<const ClickOnButtonNode*>(node)) {
                if (click->_tutorialButton == TutorialViewName::StartMissionBriefing ||
                    click->_tutorialButton == TutorialViewName::VisitLocation1 ||
                    click->_tutorialButton == TutorialViewName::VisitLocation2 ||
                    click->_tutorialButton == TutorialViewName::VisitLocation3) {
                    EXPECT_TRUE(click->_executeAfterStep)
                        << id << ": a button that leaves the screen must be pressed after the step";
                    for (std::size_t j = i + 1; j < chain.size(); ++j)
                        EXPECT_TRUE(dynamic_cast<const HideTextNode*>(chain[j].get()) ||
                                    dynamic_cast<const HideUIArrowNode*>(chain[j].get()))
                            << id << ": only hiding the guidance can follow a button pressed after the step";
                }
            }
        }
        EXPECT_EQ(locks, 0) << id << ": the screen is locked and unlocked within one step";
    }
}

// A line about a station comes in a mission where the player can see it: an arrow or a tap in a step
// that waits for a mission's start points only at stations of that shop that stand there by then.
TEST_F(ShippedTutorialTest, EveryStationItPointsAtStandsInTheMissionWhereItPoints) {
    using namespace game;
    auto& tutorial = Controller(Text());
    const auto stations = Stations();
    std::map<std::string, std::string> outputs;
    const auto table = ReadTable("stations.json");
    if (const runtime::json::Value* rows = table.Find("$value"))
        for (std::size_t i = 0; i < rows->Size(); ++i)
            if (const runtime::json::Value* output = (*rows)[i].Find("_outputId"))
                outputs[(*rows)[i].Find("_id")->AsString()] = output->AsString();
    int pointed = 0;
    for (const auto& step : tutorial.Steps()) {
        const TutorialStepNode& node = step->Model();
        std::optional<std::pair<std::string, int>> place;
        std::set<std::string> wanted;
        if (const TutorialPort* enter = node.Port(TutorialStepNode::InputPortName))
            for (const TutorialPort* from : enter->Connections()) {
                if (!place)
                    place = MissionOf(from->Node());
                WantedItems(from->Node(), wanted);
            }
        for (const auto& action : step->Actions()) {
            auto owner = action.Node();
            std::string station;
            if (auto* arrow = dynamic_cast<const ShowStationArrowNode*>(owner.get()))
                station = arrow->_stationId.ToString();
            if (auto* tap = dynamic_cast<const StationClickActionNode*>(owner.get()))
                station = tap->_stationId.ToString();
            if (station.empty())
                continue;
            ++pointed;
            SCOPED_TRACE(node.Id() + " points at " + station);
            ASSERT_TRUE(place) << "a station is pointed at in a step that waits for no mission";
            const auto found = stations.find(station);
            ASSERT_NE(found, stations.end()) << "no such station";
            EXPECT_EQ(found->second.first, place->first) << "a station of another shop";
            if (!found->second.second) {
                // Something else brings it (an upgrade): it stands once a customer there wants what
                // it makes, if the step waits for that.
                EXPECT_TRUE(outputs.contains(station) && wanted.contains(outputs.at(station)))
                    << "only an upgrade brings it, and the step waits for no customer who wants its "
                       "product";
                continue;
            }
            EXPECT_LE(*found->second.second, place->second)
                << "it stands in the shop only from mission " << *found->second.second;
        }
    }
    EXPECT_GE(pointed, 5);
}

// A booster that helps with pots is offered only once the shop has pots: the step that unlocks it
// comes no earlier than the first mission with a pot, and every pack that holds it waits for the same
// unlock. Each booster is unlocked somewhere, or the briefing would grey it out for good.
TEST_F(ShippedTutorialTest, NoBoosterIsOfferedBeforeTheStationItHelpsStands) {
    using namespace game;
    auto& tutorial = Controller(Text());
    // The first mission with a pot (a group that is watered) in each shop.
    std::set<std::string> potGroups;
    const auto groups = ReadTable("station_groups.json");
    for (std::size_t i = 0; i < groups.Find("$value")->Size(); ++i) {
        const runtime::json::Value& group = (*groups.Find("$value"))[i];
        const runtime::json::Value& actions = *group.Find("Actions");
        for (std::size_t j = 0; j < actions.Size(); ++j)
            if (actions[j].Find("t")->AsString() == "Actions.PlantsWateringActionModel")
                potGroups.insert(group.Find("Id")->AsString());
    }
    std::map<std::string, int> firstPot;
    const auto stations = Stations();
    const auto stationRows = ReadTable("stations.json");
    for (std::size_t i = 0; i < stationRows.Find("$value")->Size(); ++i) {
        const runtime::json::Value& row = (*stationRows.Find("$value"))[i];
        const auto& [shop, from] = stations.at(row.Find("_id")->AsString());
        if (potGroups.contains(row.Find("_groupId")->AsString()) && from)
            firstPot[shop] = firstPot.contains(shop) ? std::min(firstPot[shop], *from) : *from;
    }
    ASSERT_TRUE(firstPot.contains("Location01"));
    const std::set<std::string> forPots{"AutoWatering", "InstantMissionTimers"};

    // Where each booster is unlocked: the shop and mission of the step (none: from the first days).
    std::map<std::string, std::optional<std::pair<std::string, int>>> unlocked;
    for (const auto& step : tutorial.Steps()) {
        std::optional<std::pair<std::string, int>> place;
        if (const TutorialPort* enter = step->Model().Port(TutorialStepNode::InputPortName))
            for (const TutorialPort* from : enter->Connections())
                if (!place)
                    place = MissionOf(from->Node());
        for (const auto& action : step->Actions())
            if (auto* unlock = dynamic_cast<const tutorial::UnlockBoosterNode*>(action.Node().get()))
                unlocked[unlock->_boosterId] = place;
    }
    const auto boosters = ReadTable("boosters.json");
    for (std::size_t i = 0; i < boosters.Find("$value")->Size(); ++i) {
        const std::string id = (*boosters.Find("$value"))[i].Find("_id")->AsString();
        SCOPED_TRACE(id);
        const auto found = unlocked.find(id);
        ASSERT_NE(found, unlocked.end()) << "never unlocked";
        if (!forPots.contains(id))
            continue;
        ASSERT_TRUE(found->second) << "unlocked in the first days, long before the pots";
        EXPECT_EQ(found->second->first, "Location01");
        EXPECT_GE(found->second->second, firstPot.at("Location01"))
            << "unlocked before the first mission with pots";
    }
    // A pack that holds a booster for pots is shown only once that booster is unlocked.
    const auto bank = ReadTable("bank_items.json");
    int packs = 0;
    for (std::size_t i = 0; i < bank.Find("$value")->Size(); ++i) {
        const runtime::json::Value& item = (*bank.Find("$value"))[i];
        const std::string text = runtime::json::Write(item);
        for (const std::string& booster : forPots) {
            if (text.find("\"Id\":\"" + booster + "\"") == std::string::npos &&
                text.find("\"Id\": \"" + booster + "\"") == std::string::npos)
                continue;
            ++packs;
            std::set<std::string> tags;
            const runtime::json::Value* filters = item.Find("_viewFilters");
            for (std::size_t j = 0; filters && j < filters->Size(); ++j)
                if ((*filters)[j].Find("t")->AsString() == "ViewFilters.OnlyWhenEnabledViewFilter")
                    tags.insert((*filters)[j].Find("v")->Find("_tag")->AsString());
            EXPECT_TRUE(tags.contains(booster))
                << item.Find("_id")->AsString() << " offers " << booster << " before it is unlocked";
        }
    }
    EXPECT_GE(packs, 1);
}

} // namespace
} // namespace tutorial_test
