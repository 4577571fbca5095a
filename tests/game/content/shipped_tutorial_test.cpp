// The shipped tutorial document: it reads, every node is a known class, every step builds, and the
// dead ends that the authoring rules name and a reading can see are absent.
#include "../tutorial/engine/engine_fixture.hpp"
#include "engine/assets/asset_system.hpp"
#include "engine/assets/file_access.hpp"
#include "game/tutorial/actions/progress/progress_actions.hpp"
#include "game/tutorial/actions/screen/screen_actions.hpp"
#include "game/tutorial/api/tutorial_graph.hpp"
#include "game/tutorial/engine/tutorial_trigger_nodes.hpp"

#include <algorithm>
#include <filesystem>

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

class ShippedTutorialTest : public TutorialEngineTest {
protected:
    ShippedTutorialTest()
        : files(std::filesystem::path(PETAL_GAME_CONTENT).string())
        , assets(files, "manifest.json") {}

    std::string Text() { return assets.Load<engine::TextAsset>("MainTutorialDocument").asset->text; }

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

} // namespace
} // namespace tutorial_test
