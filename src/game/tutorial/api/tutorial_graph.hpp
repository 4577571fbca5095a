// The tutorial document as designers write it: chapters of nodes (steps, triggers, conditions and
// actions) wired port to port. The document is a JSON asset; each node is a registered class read from
// the {"t", "v"} envelope, and a chapter's links name ports as "<node key>.<port name>". Links are
// resolved once after reading; connection order is link order.
//
// Nodes, ports and chapters live as long as the loaded document. Code that keeps a node beyond a call
// holds a `std::weak_ptr` and tests it.
#pragma once

#include "game/tutorial/api/tutorial_step_contracts.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace game {

class TutorialNode;
class TutorialChapter;
class TutorialStepNode;
class TutorialActionNode;

enum class TutorialPortDirection { Input, Output };

/// What a port carries, named by an empty marker type: what starts a step (triggers and steps waiting
/// for steps), a chain of actions, or conditions. A link may only join ports of the same kind.
struct TutorialStepRef {};
struct TutorialActionRef {};
struct TutorialConditionRef {};

/// A port's marker type and its name in messages.
struct TutorialPortType {
    std::type_index marker;
    const char* name;

    template <typename TMarker>
    static TutorialPortType Of(const char* name) {
        return {typeid(TMarker), name};
    }
    bool operator==(const TutorialPortType& other) const { return marker == other.marker; }
};

inline const TutorialPortType StepPortType = TutorialPortType::Of<TutorialStepRef>("step");
inline const TutorialPortType ActionPortType = TutorialPortType::Of<TutorialActionRef>("action");
inline const TutorialPortType ConditionPortType = TutorialPortType::Of<TutorialConditionRef>("condition");

/// One named port of a node and the ports wired to it.
class TutorialPort {
public:
    TutorialPort(TutorialNode& node, std::string name, TutorialPortDirection direction,
                 std::optional<TutorialPortType> type = std::nullopt);

    const std::string& Name() const { return _name; }
    TutorialPortDirection Direction() const { return _direction; }
    /// The marker type the node declared the port with; none for a port that only a link made (it
    /// takes the type of the port at the link's other end).
    const std::optional<TutorialPortType>& Type() const { return _type; }
    void SetType(TutorialPortType type) { _type = type; }
    TutorialNode& Node() const { return *_node; }
    bool IsConnected() const { return !_connections.empty(); }
    /// The first port wired to this one, or null.
    TutorialPort* Connection() const { return _connections.empty() ? nullptr : _connections.front(); }
    /// Every port wired to this one, in link order.
    const std::vector<TutorialPort*>& Connections() const { return _connections; }

    void Connect(TutorialPort& other); ///< graph loading only; wires both ends

private:
    TutorialNode* _node;
    std::string _name;
    TutorialPortDirection _direction;
    std::optional<TutorialPortType> _type;
    std::vector<TutorialPort*> _connections;
};

/// Base of every node of a chapter. Node classes declare their static ports in their constructor;
/// links to a port a node does not declare create it (the dynamic ports of composites).
class TutorialNode : public std::enable_shared_from_this<TutorialNode> {
public:
    virtual ~TutorialNode();
    TutorialNode(const TutorialNode&) = delete;
    TutorialNode& operator=(const TutorialNode&) = delete;

    /// The node's name in its chapter, used by the chapter's links.
    std::string _key;

    /// The port of that name, or null.
    TutorialPort* Port(std::string_view name) const;
    /// The port of that name, created (as `direction`) when absent.
    TutorialPort& PortOrAdd(std::string_view name, TutorialPortDirection direction);
    const std::vector<std::unique_ptr<TutorialPort>>& Ports() const { return _ports; }

    /// The chapter the node belongs to (null before it is added to one).
    const TutorialChapter* Chapter() const { return _chapter; }
    void SetChapter(const TutorialChapter* chapter) { _chapter = chapter; }

    /// The editor's "dead node" query: true when the node cannot be reached by a step's run.
    virtual bool IsDisconnected() const { return false; }

protected:
    TutorialNode() = default;
    void DeclarePort(std::string_view name, TutorialPortDirection direction, TutorialPortType type);

private:
    std::vector<std::unique_ptr<TutorialPort>> _ports;
    const TutorialChapter* _chapter = nullptr;
};

class TutorialActionNode;

/// An action paired with the node that made it.
class TutorialActionInstance {
public:
    TutorialActionInstance() = default;
    TutorialActionInstance(std::weak_ptr<const TutorialActionNode> node,
                           std::shared_ptr<ITutorialAction> action)
        : _node(std::move(node))
        , _action(std::move(action)) {}

    /// Runs the action: nothing when its node is gone; any failure, cancellation included, is logged as
    /// an error and swallowed.
    runtime::Task<> ExecuteAsync() const;
    /// Hands the action its services (see `ITutorialAction::Inject`).
    void Inject(runtime::di::Container& container) const;

    const std::shared_ptr<ITutorialAction>& Action() const { return _action; }
    std::shared_ptr<const TutorialActionNode> Node() const { return _node.lock(); }
    /// The action's class name, for logs.
    std::string ActionTypeName() const;

private:
    std::weak_ptr<const TutorialActionNode> _node;
    std::shared_ptr<ITutorialAction> _action;
};

/// Base of action nodes: "link" in, "next" out.
class TutorialActionNode : public TutorialNode {
public:
    static constexpr const char* InputPortName = "link";
    static constexpr const char* OutputPortName = "next";

    /// A new action with the node's settings copied in; its services come later, by injection.
    virtual std::shared_ptr<ITutorialAction> CreateAction() const = 0;
    /// `CreateAction()` paired with this node.
    TutorialActionInstance CreateActionInstance() const;

    bool IsDisconnected() const override;

protected:
    TutorialActionNode();
};

/// A node that makes a trigger: trigger nodes and step nodes.
class ITutorialTriggerFactoryNode {
public:
    virtual ~ITutorialTriggerFactoryNode() = default;
    virtual std::shared_ptr<ITutorialTrigger> CreateTutorialTrigger() const = 0;
};

/// A node that makes a condition.
class ITutorialConditionNode {
public:
    virtual ~ITutorialConditionNode() = default;
    virtual std::shared_ptr<ITutorialCondition> GetTutorialCondition() const = 0;
};

/// Base of trigger nodes: "completed" out.
class TutorialTriggerNode : public TutorialNode, public ITutorialTriggerFactoryNode {
public:
    static constexpr const char* OutputPortName = "completed";
    bool IsDisconnected() const override;

protected:
    TutorialTriggerNode();
};

/// Base of condition nodes: "outputs" out.
class BaseTutorialConditionNode : public TutorialNode, public ITutorialConditionNode {
public:
    static constexpr const char* OutputPortName = "outputs";

protected:
    BaseTutorialConditionNode();
};

/// A step: "enter" in (what starts it), "action" out (its first action), "completed" out (for steps
/// that wait for this one).
class TutorialStepNode final : public TutorialNode, public ITutorialTriggerFactoryNode {
public:
    static constexpr const char* InputPortName = "enter";
    static constexpr const char* ActionsPortName = "action";
    static constexpr const char* OutputPortName = "completed";

    TutorialStepNode();

    std::string id;
    bool _tutorial = false;
    bool _neverCompleted = false;
    bool _autoRestart = false;

    const std::string& Id() const { return id; }
    bool Tutorial() const { return _tutorial; }
    bool NeverCompleted() const { return _neverCompleted; }
    bool AutoRestart() const { return _autoRestart; }

    /// Waits until this step's id is passed.
    std::shared_ptr<ITutorialTrigger> CreateTutorialTrigger() const override;
    bool IsDisconnected() const override;
};

/// A link of a chapter: "<node key>.<port name>" to "<node key>.<port name>", output first.
struct TutorialLink {
    std::string From;
    std::string To;
};

/// One node graph of the document.
class TutorialChapter {
public:
    std::string _name; ///< the chapter's asset name, used in messages
    std::vector<std::shared_ptr<TutorialNode>> _nodes;
    std::vector<TutorialLink> _links;

    /// Wires the links into the nodes' ports. A link naming an unknown node, going from an input or
    /// into an output, or joining ports of two kinds is an `InvalidOperationException` naming the
    /// chapter and the link.
    void Resolve();
    /// The step nodes, in node order.
    std::vector<std::shared_ptr<TutorialStepNode>> EnumerateStepNodes() const;
    const std::string& Name() const { return _name; }
};

/// A watcher of which steps and actions of the document are running, for developer tools that show
/// the graph. None is installed in normal play (`S()` is null); the tutorial reports to the one that is.
/// Nodes are remembered weakly, so a document unloaded meanwhile leaves nothing behind.
class TutorialGraphDebug {
public:
    TutorialGraphDebug() = default;
    /// Uninstalls itself when installed.
    ~TutorialGraphDebug();
    TutorialGraphDebug(const TutorialGraphDebug&) = delete;
    TutorialGraphDebug& operator=(const TutorialGraphDebug&) = delete;

    /// The installed watcher, or null.
    static TutorialGraphDebug* S();
    /// Installs `debug` (null: none). The caller keeps it alive while installed.
    static void Install(TutorialGraphDebug* debug);

    void SetActive(const TutorialStepNode& step, bool active);
    void SetActive(const TutorialActionNode& action, bool active);
    bool IsActive(const TutorialStepNode& step) const;
    bool IsActive(const TutorialActionNode& action) const;

    /// The running nodes in the order they started: "step <chapter>/<id>" or "action <chapter>/<key>".
    std::vector<std::string> Describe() const;

private:
    struct Entry {
        const TutorialNode* node;
        std::weak_ptr<const TutorialNode> alive;
    };
    void Set(const TutorialNode& node, bool active);
    bool Has(const TutorialNode& node) const;

    std::vector<Entry> _active;
};

/// While it lives, its node counts as running for the installed watcher, if there is one.
template <typename TNode>
class TutorialGraphDebugScope {
public:
    explicit TutorialGraphDebugScope(std::shared_ptr<const TNode> node)
        : _node(std::move(node)) {
        if (TutorialGraphDebug* debug = TutorialGraphDebug::S(); debug && _node)
            debug->SetActive(*_node, true);
    }
    ~TutorialGraphDebugScope() {
        if (TutorialGraphDebug* debug = TutorialGraphDebug::S(); debug && _node)
            debug->SetActive(*_node, false);
    }
    TutorialGraphDebugScope(const TutorialGraphDebugScope&) = delete;
    TutorialGraphDebugScope& operator=(const TutorialGraphDebugScope&) = delete;

private:
    std::shared_ptr<const TNode> _node;
};

/// The document: its chapters in order.
class TutorialConfig {
public:
    std::vector<std::shared_ptr<TutorialChapter>> _chapters;
    const std::vector<std::shared_ptr<TutorialChapter>>& TutorialChapters() const { return _chapters; }
    /// Resolves every chapter's links.
    void Resolve();
};

} // namespace game
