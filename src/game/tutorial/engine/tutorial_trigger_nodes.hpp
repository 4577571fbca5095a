// The document's trigger and condition nodes. Each trigger node makes a new trigger; a composite node
// makes the triggers of the nodes wired into it (they must be trigger nodes or step nodes, else
// `InvalidCastException`).
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "game/tutorial/api/tutorial_graph.hpp"

#include <cstdint>
#include <string>

namespace game {

struct TutorialPlace;

enum class TutorialLocationName : std::int32_t { Location01 = 0, Location02 = 1, Location03 = 2 };

class GameStartNode final : public TutorialTriggerNode {
public:
    std::shared_ptr<ITutorialTrigger> CreateTutorialTrigger() const override;
};

class StepCompletedNode final : public TutorialTriggerNode {
public:
    std::shared_ptr<ITutorialTrigger> CreateTutorialTrigger() const override;
    std::string _id;
};

/// Every node wired into "conditions", all at once.
class AllNode final : public TutorialTriggerNode {
public:
    static constexpr const char* ConditionsPortName = "conditions";
    AllNode();
    std::shared_ptr<ITutorialTrigger> CreateTutorialTrigger() const override;
};

/// The nodes wired into "conditions0", "conditions1", ... one after another, in number order; each
/// port counts with its first connection.
class SequenceNode final : public TutorialTriggerNode {
public:
    static constexpr const char* ConditionsPortPrefix = "conditions";
    std::shared_ptr<ITutorialTrigger> CreateTutorialTrigger() const override;
};

/// The first of the nodes wired into "conditions".
class AnyOfNode final : public TutorialTriggerNode {
public:
    static constexpr const char* ConditionsPortName = "conditions";
    AnyOfNode();
    std::shared_ptr<ITutorialTrigger> CreateTutorialTrigger() const override;
};

/// The place fields shared by the location, mission and screen nodes. `_missionIndex` is the 1-based
/// mission number the player sees.
class TutorialPlaceNode : public TutorialTriggerNode {
public:
    bool _anyLocation = false;
    TutorialLocationName _locationName = TutorialLocationName::Location01;
    bool _anyMission = true;
    std::int32_t _missionIndex = 0;

protected:
    TutorialPlace Place() const;
};

class LocationStartedNode final : public TutorialPlaceNode {
public:
    std::shared_ptr<ITutorialTrigger> CreateTutorialTrigger() const override;
};

class MissionStartedNode final : public TutorialPlaceNode {
public:
    std::shared_ptr<ITutorialTrigger> CreateTutorialTrigger() const override;
};

class ScreenDisplayedNode final : public TutorialPlaceNode {
public:
    /// An unknown screen class is an `InvalidOperationException` "Failed to find serialized type: ...".
    std::shared_ptr<ITutorialTrigger> CreateTutorialTrigger() const override;
    std::string _screenType;
};

/// Wired from condition nodes through "_tutorialConditions".
class WaitForClientNode final : public TutorialTriggerNode {
public:
    static constexpr const char* ConditionsPortName = "_tutorialConditions";
    WaitForClientNode();
    std::shared_ptr<ITutorialTrigger> CreateTutorialTrigger() const override;
    app::DbEntityId _item;
};

class LocationTutorialConditionNode final : public BaseTutorialConditionNode {
public:
    std::shared_ptr<ITutorialCondition> GetTutorialCondition() const override;
    app::DbEntityId _locationId;
};

class MissionTutorialConditionNode final : public BaseTutorialConditionNode {
public:
    std::shared_ptr<ITutorialCondition> GetTutorialCondition() const override;
    std::int32_t _missionNumber = 0;
};

/// The trigger of a node wired into a step or a composite: `InvalidCastException` unless it is a
/// trigger node or a step node.
std::shared_ptr<ITutorialTrigger> MakeTriggerOfNode(const TutorialNode& node);

} // namespace game
