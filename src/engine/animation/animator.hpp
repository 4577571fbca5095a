// Plays an `AnimatorController` on the object it is attached to and the children its clips name.
//
// Each update (scaled time, or unscaled with `SetUnscaledTime`), times `Speed()`: every layer advances
// its state, fires the clip events it passed (on `EventFired`), takes the first transition whose
// conditions hold (any-state transitions first, then the state's own, in their order), and then the
// layers' poses are blended in layer order and written. A cross-fade blends the two states over the
// transition's duration; it is not interrupted by other transitions.
//
// Parameters are read and written by name; an unknown name, or a name of another type, is a warning
// in the log and changes nothing (reads give 0/false). `Rebind` re-resolves the clips' paths (after
// the figure's children changed) and restarts every layer at its default state with the parameters at
// their defaults.
#pragma once

#include "engine/animation/animator_controller.hpp"
#include "engine/animation/clip_bindings.hpp"
#include "engine/animation/state_machine_behaviour.hpp"
#include "engine/scene/component.hpp"
#include "runtime/event.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator final : public Behaviour {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }
    /// The name of the world's controller (`AnimatorCatalog`) that `Awake` takes when no controller is
    /// set; scene files write it as "controller". Empty: none.
    std::string controllerName;

    // ---- parameters ----
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void ResetAllTriggers();
    bool HasParameter(std::string_view name) const;
    /// The controller's parameters in their order (names, types, defaults).
    const std::vector<AnimatorParameter>& Parameters() const;

    // ---- states ----
    /// Switches the layer to the state at once (no cross-fade), at `normalizedTime`. An unknown state
    /// is a warning.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    /// Cross-fades the layer to the state over `duration` seconds.
    void CrossFade(std::string_view state, float duration, int layer = 0);
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    int LayerCount() const { return static_cast<int>(_layers.size()); }
    /// Attaches behaviour code to a state of a layer (a bad layer index is an
    /// `ArgumentOutOfRangeException`, an unknown state an `ArgumentException`).
    void AddStateBehaviour(int layer, std::string_view state,
                           std::shared_ptr<StateMachineBehaviour> behaviour);
    void Rebind();
    /// Every state behaviour that is a T, by layer, then state, then the order added.
    template <typename T>
    std::vector<std::shared_ptr<T>> GetBehaviours() const {
        std::vector<std::shared_ptr<T>> all;
        for (const LayerRun& layer : _layers)
            for (const auto& state : layer.behaviours)
                for (const auto& b : state)
                    if (auto hit = std::dynamic_pointer_cast<T>(b))
                        all.push_back(std::move(hit));
        return all;
    }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    bool UnscaledTime() const { return _unscaled; }
    void SetUnscaledTime(bool unscaled) { _unscaled = unscaled; }
    /// Where the figure's renderers sort among others; stored for them.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Advances by `deltaTime` seconds (before the speed) and writes the pose; `Update` calls it.
    void Step(float deltaTime);

    runtime::Event<const AnimationEvent&> EventFired;

    static void Reflect(runtime::ClassBuilder<Animator>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct StateRun {
        int state = -1;
        double time = 0; ///< seconds in the state, after speed
        bool fresh = true;
    };
    struct LayerRun {
        StateRun current, next;
        float fadeDuration = 0, fadeElapsed = 0;
        bool fading = false;
        std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>> behaviours; ///< per state
    };

    int ParameterIndex(std::string_view name, AnimatorParameterType type, bool write) const;
    int StateIndex(int layer, std::string_view name) const;
    const AnimationClip* ClipOf(int layer, int state) const;
    AnimatorStateInfo Info(int layer, const StateRun& run) const;
    void Restart();
    void StepLayer(int layer, float dt);
    void Advance(int layer, StateRun& run, float dt, bool fireEvents);
    bool ConditionsHold(const AnimatorTransition& t) const;
    void Take(int layer, const AnimatorTransition& t, int target);
    void Enter(int layer, int state, float duration, double startTime);
    void Notify(int layer, const StateRun& run, int what);
    void ApplyPose();

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Value> _values;
    std::vector<LayerRun> _layers;
    ClipBindings _bindings;
    Pose _pose, _layerPose, _fadePose;
    float _speed = 1;
    bool _unscaled = false;
    bool _bound = false;
    int _sortingOrder = 0;
};

} // namespace engine
