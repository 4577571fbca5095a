/*
 * Runs an animator's layers as state machines and turns them into one pose per step. Step drives
 * the rest: StepLayer moves a layer's clip time, raises events, notifies behaviours and may start
 * a transition, then ApplyPose samples and blends the result. Play, CrossFade and condition-driven
 * transitions all switch states through Enter. _values runs parallel to the controller's
 * parameters and _layers to its layers, so Restart refills them when the controller changes, and
 * the indices used throughout depend on that match.
 */
#include "engine/animation/animator.hpp"

#include "engine/animation/animator_catalog.hpp"
#include "engine/scene/world.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Notify takes this as a plain int, since the enum is visible only in this file.
enum Notice { Entered, Updated, Exited };

std::string_view TypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "Float";
    case AnimatorParameterType::Int:
        return "Int";
    case AnimatorParameterType::Bool:
        return "Bool";
    case AnimatorParameterType::Trigger:
        return "Trigger";
    }
    return "?";
}

// Resets the flags only; the old values stay in place and the arrays keep their size.
void ClearPose(Pose& pose) {
    std::fill(pose.has.begin(), pose.has.end(), std::uint8_t{0});
}

// Parameters() returns a reference, so without a controller it needs an empty vector that outlives
// the call.
const std::vector<AnimatorParameter> NoParameters;

} // namespace

// Null entries are skipped and the first clip of a name wins. The controller keeps ownership, so
// the pointer is good only while the controller lives.
const AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
    for (auto& c : clips)
        if (c && c->name == clipName)
            return c.get();
    return nullptr;
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // Behaviours are stored by state index, which means nothing in another controller, so they are
    // dropped here. With a null controller the layer count stays 0.
    _layers.clear();
    // Makes the next Step set the bindings' root again.
    _bound = false;
    Restart();
}

void Animator::Rebind() {
    _bound = false;
    Restart();
}

void Animator::Restart() {
    _values.clear();
    if (!_controller)
        return;
    // Values are filled before any layer starts, so that an OnStateEnter called below can already
    // read the defaults.
    for (auto& p : _controller->parameters)
        _values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    _layers.resize(_controller->layers.size());
    for (size_t l = 0; l < _layers.size(); ++l) {
        auto& layer = _controller->layers[l];
        auto& run = _layers[l];
        // After Rebind the layers still exist, so resizing to the same count keeps the attached
        // behaviours. The states being replaced get no exit call.
        run.behaviours.resize(layer.states.size());
        run.fading = false;
        run.current = {};
        run.next = {};
        // An empty default name means the first state. A layer with no states, or with an unknown
        // default, keeps state -1 and stays idle until something enters a state.
        int initial = layer.defaultState.empty() ? 0 : StateIndex(static_cast<int>(l), layer.defaultState);
        if (initial >= 0 && initial < static_cast<int>(layer.states.size())) {
            run.current.state = initial;
            Notify(static_cast<int>(l), run.current, Entered);
        }
    }
}

// Finds the slot in _values for a name, or logs a warning and returns -1. Reads may cross between
// Float and Int, with the getter converting; writes need the exact type, because each type has its
// own field in Value.
int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type, bool write) const {
    const auto& params = Parameters();
    for (size_t i = 0; i < params.size(); ++i) {
        if (params[i].name != name)
            continue;
        bool numeric = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        bool fits = params[i].type == type || (numeric && !write &&
                                               (params[i].type == AnimatorParameterType::Float ||
                                                params[i].type == AnimatorParameterType::Int));
        if (!fits) {
            runtime::Log::Warning("Parameter \"" + std::string(name) + "\" is a " +
                                  std::string(TypeName(params[i].type)) + ", not a " +
                                  std::string(TypeName(type)));
            return -1;
        }
        return static_cast<int>(i);
    }
    runtime::Log::Warning("Parameter \"" + std::string(name) + "\" does not exist.");
    return -1;
}

const std::vector<AnimatorParameter>& Animator::Parameters() const {
    return _controller ? _controller->parameters : NoParameters;
}

// Matches a parameter of whatever type and logs nothing, so it can probe for a name without the
// warning the getters give.
bool Animator::HasParameter(std::string_view name) const {
    for (auto& p : Parameters())
        if (p.name == name)
            return true;
    return false;
}

void Animator::SetBool(std::string_view name, bool value) {
    int i = ParameterIndex(name, AnimatorParameterType::Bool, true);
    if (i >= 0)
        _values[static_cast<size_t>(i)].b = value;
}
bool Animator::GetBool(std::string_view name) const {
    int i = ParameterIndex(name, AnimatorParameterType::Bool, false);
    return i >= 0 && _values[static_cast<size_t>(i)].b;
}
void Animator::SetFloat(std::string_view name, float value) {
    int i = ParameterIndex(name, AnimatorParameterType::Float, true);
    if (i >= 0)
        _values[static_cast<size_t>(i)].f = value;
}
float Animator::GetFloat(std::string_view name) const {
    int i = ParameterIndex(name, AnimatorParameterType::Float, false);
    if (i < 0)
        return 0;
    auto& v = _values[static_cast<size_t>(i)];
    // The value sits in the field of the declared type, so an Int parameter holding 3 reads as
    // 3.0.
    return Parameters()[static_cast<size_t>(i)].type == AnimatorParameterType::Int ? static_cast<float>(v.i)
                                                                                   : v.f;
}
void Animator::SetInteger(std::string_view name, int value) {
    int i = ParameterIndex(name, AnimatorParameterType::Int, true);
    if (i >= 0)
        _values[static_cast<size_t>(i)].i = value;
}
int Animator::GetInteger(std::string_view name) const {
    int i = ParameterIndex(name, AnimatorParameterType::Int, false);
    if (i < 0)
        return 0;
    auto& v = _values[static_cast<size_t>(i)];
    // The cast truncates toward zero: a Float of 2.7 reads as 2 and -2.7 as -2.
    return Parameters()[static_cast<size_t>(i)].type == AnimatorParameterType::Float ? static_cast<int>(v.f)
                                                                                     : v.i;
}
// A trigger shares the bool field and stays set until a transition that names it is taken, or it
// is reset.
void Animator::SetTrigger(std::string_view name) {
    int i = ParameterIndex(name, AnimatorParameterType::Trigger, true);
    if (i >= 0)
        _values[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    int i = ParameterIndex(name, AnimatorParameterType::Trigger, true);
    if (i >= 0)
        _values[static_cast<size_t>(i)].b = false;
}
void Animator::ResetAllTriggers() {
    const auto& params = Parameters();
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].type == AnimatorParameterType::Trigger)
            _values[i].b = false;
}

// The layer index is not checked here; callers pass one that is in range. The first state of that
// name wins.
int Animator::StateIndex(int layer, std::string_view name) const {
    if (!_controller)
        return -1;
    const auto& states = _controller->layers[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// Accepts -1 for "no state". Null also covers a state without a clip and a clip name the
// controller does not know.
const AnimationClip* Animator::ClipOf(int layer, int state) const {
    if (state < 0)
        return nullptr;
    const auto& s = _controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    return s.clip.empty() ? nullptr : _controller->FindClip(s.clip);
}

AnimatorStateInfo Animator::Info(int layer, const StateRun& run) const {
    AnimatorStateInfo info;
    if (run.state < 0)
        return info;
    const auto& s = _controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(run.state)];
    info.name = s.name;
    info.speed = s.speed;
    if (const auto* clip = ClipOf(layer, run.state)) {
        info.length = clip->length;
        info.loop = clip->loop;
        // Not wrapped for looping clips: 2.5 s into a 1 s clip gives 2.5, so an exit time of 0.9
        // keeps holding after the first round.
        info.normalizedTime = clip->length > 0 ? static_cast<float>(run.time / clip->length) : 1.0f;
    } else {
        // A state without a clip counts as finished, so exit times up to 1 hold at once.
        info.normalizedTime = 1;
    }
    return info;
}

void Animator::Notify(int layer, const StateRun& run, int what) {
    if (run.state < 0)
        return;
    // Iterates over a copy, because a callback may add a behaviour to this same state and
    // reallocate the list.
    auto list = _layers[static_cast<size_t>(layer)].behaviours[static_cast<size_t>(run.state)];
    if (list.empty())
        return;
    auto info = Info(layer, run);
    for (auto& b : list) {
        if (what == Entered)
            b->OnStateEnter(*this, info, layer);
        else if (what == Updated)
            b->OnStateUpdate(*this, info, layer);
        else
            b->OnStateExit(*this, info, layer);
    }
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (layer < 0 || layer >= LayerCount())
        throw runtime::ArgumentOutOfRangeException("layer");
    int index = StateIndex(layer, state);
    if (index < 0) {
        runtime::Log::Warning("Animator has no state \"" + std::string(state) + "\"");
        return;
    }
    const auto* clip = ClipOf(layer, index);
    // Zero duration makes Enter switch at once. The start is in seconds: 0.5 on a 2 s clip starts
    // at 1.0. Playing the current state again restarts it, with exit and enter calls.
    Enter(layer, index, 0, clip ? static_cast<double>(normalizedTime) * clip->length : 0.0);
}

void Animator::CrossFade(std::string_view state, float duration, int layer) {
    if (layer < 0 || layer >= LayerCount())
        throw runtime::ArgumentOutOfRangeException("layer");
    int index = StateIndex(layer, state);
    if (index < 0) {
        runtime::Log::Warning("Animator has no state \"" + std::string(state) + "\"");
        return;
    }
    Enter(layer, index, duration, 0);
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount())
        throw runtime::ArgumentOutOfRangeException("layer");
    // During a cross-fade this is still the state being left; the new one is reported once the
    // fade ends.
    return Info(layer, _layers[static_cast<size_t>(layer)].current);
}

bool Animator::IsInTransition(int layer) const {
    if (layer < 0 || layer >= LayerCount())
        throw runtime::ArgumentOutOfRangeException("layer");
    return _layers[static_cast<size_t>(layer)].fading;
}

// Attaching to a state that is already running sends no enter call; the behaviour joins at the
// next notification.
void Animator::AddStateBehaviour(int layer, std::string_view state,
                                 std::shared_ptr<StateMachineBehaviour> behaviour) {
    if (layer < 0 || layer >= LayerCount())
        throw runtime::ArgumentOutOfRangeException("layer");
    int index = StateIndex(layer, state);
    if (index < 0)
        throw runtime::ArgumentException("Animator has no state \"" + std::string(state) + "\"");
    if (!behaviour)
        throw runtime::ArgumentNullException("behaviour");
    _layers[static_cast<size_t>(layer)].behaviours[static_cast<size_t>(index)].push_back(
        std::move(behaviour));
}

void Animator::Enter(int layer, int state, float duration, double startTime) {
    auto& run = _layers[static_cast<size_t>(layer)];
    // With no current state there is nothing to fade from, so even a positive duration switches at
    // once.
    if (duration <= 0 || run.current.state < 0) {
        if (run.fading)
            Notify(layer, run.next, Exited);
        // Exit calls go out before the run is overwritten, so they report the old state and its
        // time.
        Notify(layer, run.current, Exited);
        run.fading = false;
        run.current = {state, startTime, true};
        Notify(layer, run.current, Entered);
    } else {
        // A new fade during a running one replaces only the target. Fading A to B and then asking
        // for C exits B and fades from A to C, with the elapsed time back at 0.
        if (run.fading)
            Notify(layer, run.next, Exited);
        run.next = {state, startTime, true};
        run.fading = true;
        run.fadeDuration = duration;
        run.fadeElapsed = 0;
        Notify(layer, run.next, Entered);
    }
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    // A transition with neither conditions nor an exit time would hold on every step, so it is
    // treated as never ready.
    if (t.conditions.empty() && !t.hasExitTime)
        return false;
    const auto& params = Parameters();
    for (const auto& c : t.conditions) {
        int i = -1;
        for (size_t k = 0; k < params.size(); ++k)
            if (params[k].name == c.parameter)
                i = static_cast<int>(k);
        // A condition on an unknown parameter fails the whole transition, without a warning.
        if (i < 0)
            return false;
        const auto& p = params[static_cast<size_t>(i)];
        const auto& v = _values[static_cast<size_t>(i)];
        // Int values are compared as floats, since the threshold is one.
        float number = p.type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
        case ConditionMode::If:
            ok = v.b;
            break;
        case ConditionMode::IfNot:
            ok = !v.b;
            break;
        case ConditionMode::Greater:
            ok = number > c.threshold;
            break;
        case ConditionMode::Less:
            ok = number < c.threshold;
            break;
        case ConditionMode::Equals:
            ok = number == c.threshold;
            break;
        case ConditionMode::NotEqual:
            ok = number != c.threshold;
            break;
        }
        if (!ok)
            return false;
    }
    return true;
}

void Animator::Take(int layer, const AnimatorTransition& t, int target) {
    const auto& params = Parameters();
    // Only triggers named in the taken transition are consumed; others stay set for later. This
    // comes before Enter, so a trigger set again inside OnStateEnter survives.
    for (const auto& c : t.conditions)
        for (size_t k = 0; k < params.size(); ++k)
            if (params[k].name == c.parameter && params[k].type == AnimatorParameterType::Trigger)
                _values[k].b = false;
    Enter(layer, target, t.duration, 0);
}

// Moves a run's time by dt scaled with the state's speed, then raises the events in the interval
// just passed. The interval excludes its start and includes its end, so an event on a step
// boundary fires once.
void Animator::Advance(int layer, StateRun& run, float dt, bool fireEvents) {
    if (run.state < 0)
        return;
    const auto& state =
        _controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(run.state)];
    double prev = run.time;
    run.time += static_cast<double>(dt) * state.speed;
    // Cleared on the first advance; it lets an event exactly at the start time, such as 0, fire
    // once.
    bool fresh = std::exchange(run.fresh, false);
    const auto* clip = ClipOf(layer, run.state);
    // Time that stands still or runs backwards raises nothing.
    if (!fireEvents || !clip || clip->events.empty() || run.time <= prev || clip->length <= 0)
        return;
    double len = clip->length;
    // A non-looping clip stops at its end, so once the time has passed it no event can match
    // again.
    double cur = clip->loop ? run.time : std::min(run.time, len);
    double firstCycle = clip->loop ? std::floor(prev / len) : 0;
    double lastCycle = clip->loop ? std::floor(cur / len) : 0;
    // Leaves at most three rounds: with a 1 s clip, going from 0.5 to 10.5 starts at round 8
    // instead of 0.
    firstCycle = std::max(firstCycle, lastCycle - 2); // a huge step fires at most a few rounds
    for (double cycle = firstCycle; cycle <= lastCycle; ++cycle)
        for (const auto& e : clip->events) {
            // Event times repeat each round. For a 1 s loop stepping from 0.9 to 1.2, an event at
            // 0.1 gives 0.1 in round 0, which is too early, and 1.1 in round 1, which fires.
            double at = cycle * len + e.time;
            if ((at > prev || (fresh && at >= prev)) && at <= cur) {
                auto copy = e;
                EventFired.Raise(copy);
            }
        }
}

void Animator::StepLayer(int layer, float dt) {
    auto& run = _layers[static_cast<size_t>(layer)];
    if (run.current.state < 0)
        return;
    // Both states keep moving during a fade, but only the incoming one raises events. The early
    // return below keeps transitions from being tested until the fade is over.
    if (run.fading) {
        Advance(layer, run.current, dt, false);
        Advance(layer, run.next, dt, true);
        // Uses dt without the state's speed, so only the animator's own speed shortens or
        // stretches a fade.
        run.fadeElapsed += dt;
        Notify(layer, run.current, Updated);
        Notify(layer, run.next, Updated);
        if (run.fadeElapsed >= run.fadeDuration) {
            Notify(layer, run.current, Exited);
            // The incoming state keeps its time and has already had its enter call, so it simply
            // carries on as the current state.
            run.current = run.next;
            run.fading = false;
        }
        return;
    }
    Advance(layer, run.current, dt, true);
    Notify(layer, run.current, Updated);
    const auto& def = _controller->layers[static_cast<size_t>(layer)];
    float normalized = Info(layer, run.current).normalizedTime;
    // Exit time and conditions must both hold when a transition has both.
    auto ready = [&](const AnimatorTransition& t) {
        return (!t.hasExitTime || normalized >= t.exitTime) && ConditionsHold(t);
    };
    for (const auto& t : def.anyStateTransitions) {
        int target = StateIndex(layer, t.to);
        // Skipping the current state keeps an any-state transition from restarting its own target
        // on every step while its conditions hold.
        if (target >= 0 && target != run.current.state && ready(t)) {
            Take(layer, t, target);
            return;
        }
    }
    // A state's own transitions may lead back to itself, which restarts it. At most one transition
    // is taken per layer and step.
    for (const auto& t : def.states[static_cast<size_t>(run.current.state)].transitions) {
        int target = StateIndex(layer, t.to);
        if (target >= 0 && ready(t)) {
            Take(layer, t, target);
            return;
        }
    }
}

void Animator::ApplyPose() {
    ClearPose(_pose);
    for (int l = 0; l < LayerCount(); ++l) {
        const auto& run = _layers[static_cast<size_t>(l)];
        // The scratch poses are shared by all layers, so flags left from the previous layer must
        // go first.
        ClearPose(_layerPose);
        if (const auto* clip = ClipOf(l, run.current.state))
            _bindings.Sample(*clip, clip->LocalTime(run.current.time), _layerPose);
        if (run.fading) {
            ClearPose(_fadePose);
            if (const auto* clip = ClipOf(l, run.next.state))
                _bindings.Sample(*clip, clip->LocalTime(run.next.time), _fadePose);
            // 0.1 s into a 0.25 s fade gives 0.4. In the step that starts a fade the weight is 0,
            // so the old state still shows fully.
            float w =
                run.fadeDuration > 0 ? std::clamp(run.fadeElapsed / run.fadeDuration, 0.0f, 1.0f) : 1.0f;
            ClipBindings::Blend(_layerPose, _fadePose, w);
        }
        // The first layer is the base and ignores its configured weight.
        float weight =
            l == 0 ? 1.0f : std::clamp(_controller->layers[static_cast<size_t>(l)].weight, 0.0f, 1.0f);
        ClipBindings::Blend(_pose, _layerPose, weight);
    }
    _bindings.Apply(_pose);
}

void Animator::Step(float deltaTime) {
    if (!_controller)
        return;
    if (!_bound) {
        // Bound at the first step after a controller change or Rebind, before ApplyPose needs the
        // root.
        _bindings.SetRoot(&GetTransform());
        _bound = true;
    }
    // The state's speed multiplies on top in Advance: 0.02 s at speed 2 in a state of speed 0.5
    // moves its clip by 0.02 s.
    float dt = deltaTime * _speed;
    for (int l = 0; l < LayerCount(); ++l)
        StepLayer(l, dt);
    ApplyPose();
}

void Animator::Awake() {
    // A controller set in code takes precedence over the name. If the lookup fails, the catalog
    // logs it and Step keeps doing nothing.
    if (!_controller && !controllerName.empty())
        if (auto found = GetWorld().Extension<AnimatorCatalog>().Find(controllerName))
            SetController(std::move(found));
}

void Animator::Reflect(runtime::ClassBuilder<Animator>& t) {
    t.Field("controller", &Animator::controllerName);
}

void Animator::Update() {
    const auto& time = GetWorld().GetTime();
    Step(_unscaled ? time.unscaledDeltaTime : time.deltaTime);
}

} // namespace engine
