/*
 * Turns the JSON text of an animation file into clips and an optional animator controller.
 * ParseAnimationFile parses the text, has a Reader build the clips, then passes them to the
 * controller, whose states refer to them by name. The Reader methods hand down a path such as
 * "clips[0].curves[1]" beside each value, so an error names the file and the spot. Reading stops
 * at the first error with a FormatException, and members the code does not ask for are ignored.
 */
#include "engine/animation/animation_file.hpp"

#include "runtime/errors.hpp"
#include "runtime/json/text.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

using runtime::json::Value;
using runtime::json::ValueKind;

// Checks and converts JSON values. It keeps no state between calls except the file name, so its
// methods can be called in any order; the order that matters lies in the data, as parameters and
// clips must be read before whatever names them.
class Reader {
public:
    explicit Reader(std::string_view file)
        : _file(file) {}

    // Builds messages such as "hero.json: clips[0].name: expected a string". It never returns,
    // which is why callers can use the checked value right after the call without an else branch.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw runtime::FormatException(std::string(_file) + ": " + where + ": " + what);
    }

    // For required members. A member that is present but null is returned as it is, and the type
    // check wrapped around the call rejects it. The reference points into the parsed tree, so it
    // is good only while the root value lives.
    const Value& Member(const Value& obj, const std::string& where, std::string_view name) const {
        const Value* v = obj.Find(name);
        if (!v)
            Fail(where, "missing \"" + std::string(name) + "\"");
        return *v;
    }
    // An explicit null counts as absent, so the caller's default applies to both.
    const Value* Optional(const Value& obj, std::string_view name) const {
        const Value* v = obj.Find(name);
        return v && !v->IsNull() ? v : nullptr;
    }
    // JSON has no literal for infinity, so the strings "inf" and "step" both stand for it; other
    // strings fail. Values are narrowed from double to float.
    float Number(const Value& v, const std::string& where) const {
        if (v.Kind() == ValueKind::String) {
            if (v.AsString() == "inf" || v.AsString() == "step")
                return std::numeric_limits<float>::infinity();
            Fail(where, "expected a number");
        }
        if (!v.IsNumber())
            Fail(where, "expected a number");
        return static_cast<float>(v.AsDouble());
    }
    std::string String(const Value& v, const std::string& where) const {
        if (!v.IsString())
            Fail(where, "expected a string");
        return v.AsString();
    }
    bool Boolean(const Value& v, const std::string& where) const {
        if (v.Kind() != ValueKind::Boolean)
            Fail(where, "expected true or false");
        return v.AsBoolean();
    }
    // Like Object below, hands the checked value back so that the check can wrap a Member call or
    // an index in one expression.
    const Value& Array(const Value& v, const std::string& where) const {
        if (!v.IsArray())
            Fail(where, "expected an array");
        return v;
    }
    const Value& Object(const Value& v, const std::string& where) const {
        if (!v.IsObject())
            Fail(where, "expected an object");
        return v;
    }
    // The fallback is for an absent or null member only. A member of the wrong type fails:
    // "speed": null gives the fallback, "speed": "fast" is an error.
    float NumberOr(const Value& obj, const std::string& where, std::string_view name, float fallback) const {
        const Value* v = Optional(obj, name);
        return v ? Number(*v, where + "." + std::string(name)) : fallback;
    }
    bool BoolOr(const Value& obj, const std::string& where, std::string_view name, bool fallback) const {
        const Value* v = Optional(obj, name);
        return v ? Boolean(*v, where + "." + std::string(name)) : fallback;
    }
    std::string StringOr(const Value& obj, const std::string& where, std::string_view name) const {
        const Value* v = Optional(obj, name);
        return v ? String(*v, where + "." + std::string(name)) : std::string();
    }

    // Reads the curves, steps and events in turn, all three optional, while tracking the latest
    // key time, from which the clip's length is settled at the end.
    AnimationClip Clip(const Value& v, const std::string& where) const {
        Object(v, where);
        AnimationClip clip;
        clip.name = String(Member(v, where, "name"), where + ".name");
        clip.loop = BoolOr(v, where, "loop", false);
        // The latest key time over curves and steps. Event times do not count towards it.
        float last = 0;
        if (const Value* curves = Optional(v, "curves")) {
            Array(*curves, where + ".curves");
            for (size_t i = 0; i < curves->Size(); ++i) {
                std::string at = where + ".curves[" + std::to_string(i) + "]";
                const Value& c = Object((*curves)[i], at);
                CurveBinding b;
                b.path = StringOr(c, at, "path");
                // The false says that a continuous property is expected; the steps below pass
                // true.
                b.property = Property(c, at, false);
                const Value& keys = Array(Member(c, at, "keys"), at + ".keys");
                std::vector<Keyframe> frames;
                std::vector<bool> smooth;
                for (size_t k = 0; k < keys.Size(); ++k) {
                    std::string kat = at + ".keys[" + std::to_string(k) + "]";
                    const Value& key = Array(keys[k], kat);
                    if (key.Size() != 2 && key.Size() != 4)
                        Fail(kat, "expected [time, value] or [time, value, inTangent, outTangent]");
                    Keyframe f{Number(key[0], kat), Number(key[1], kat)};
                    if (key.Size() == 4) {
                        f.inTangent = Number(key[2], kat);
                        f.outTangent = Number(key[3], kat);
                    }
                    frames.push_back(f);
                    // Runs parallel to `frames`: entry k is true when key k came without tangents.
                    // Smoothing waits until the curve holds its keys, so both lists must keep the
                    // same order for index k to mean the same key.
                    smooth.push_back(key.Size() == 2);
                    last = std::max(last, f.time);
                }
                b.curve = AnimationCurve(frames);
                // Keys without tangents get smooth ones (the keys were given in time order).
                for (size_t k = 0; k < smooth.size(); ++k)
                    if (smooth[k])
                        b.curve.SmoothTangents(static_cast<int>(k));
                clip.curves.push_back(std::move(b));
            }
        }
        if (const Value* steps = Optional(v, "steps")) {
            Array(*steps, where + ".steps");
            for (size_t i = 0; i < steps->Size(); ++i) {
                std::string at = where + ".steps[" + std::to_string(i) + "]";
                const Value& s = Object((*steps)[i], at);
                StepBinding b;
                b.path = StringOr(s, at, "path");
                b.property = Property(s, at, true);
                const Value& keys = Array(Member(s, at, "keys"), at + ".keys");
                std::vector<StepKey> list;
                for (size_t k = 0; k < keys.Size(); ++k) {
                    std::string kat = at + ".keys[" + std::to_string(k) + "]";
                    const Value& key = Array(keys[k], kat);
                    if (key.Size() != 2)
                        Fail(kat, "expected [time, value]");
                    StepKey sk;
                    sk.time = Number(key[0], kat);
                    // The property decides the type of the value. For Active, [0.5, true] is
                    // stored as time 0.5 and number 1; other stepped properties require a string
                    // and store it as text.
                    if (b.property == AnimatedProperty::Active)
                        sk.number = Boolean(key[1], kat) ? 1.0f : 0.0f;
                    else
                        sk.text = String(key[1], kat);
                    last = std::max(last, sk.time);
                    list.push_back(std::move(sk));
                }
                b.curve = StepCurve(std::move(list));
                clip.steps.push_back(std::move(b));
            }
        }
        if (const Value* events = Optional(v, "events")) {
            Array(*events, where + ".events");
            for (size_t i = 0; i < events->Size(); ++i) {
                std::string at = where + ".events[" + std::to_string(i) + "]";
                const Value& e = Object((*events)[i], at);
                AnimationEvent ev;
                ev.time = Number(Member(e, at, "time"), at + ".time");
                ev.name = String(Member(e, at, "name"), at + ".name");
                ev.parameter = StringOr(e, at, "parameter");
                clip.events.push_back(std::move(ev));
            }
            // The file may list events in any order. The sort is stable, so events with equal
            // times keep their order in the file.
            std::stable_sort(clip.events.begin(), clip.events.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; });
        }
        // A given length can extend the clip past its last key but not cut keys off. With the last
        // key at 1.5, a length of 2 gives 2, a length of 1 gives 1.5, and no length gives 1.5.
        clip.length = std::max(NumberOr(v, where, "length", last), last);
        return clip;
    }

    // `stepped` tells which list is being read. A known property in the wrong list is refused, and
    // the message names the list it belongs in.
    AnimatedProperty Property(const Value& obj, const std::string& at, bool stepped) const {
        std::string name = String(Member(obj, at, "property"), at + ".property");
        auto p = ParseProperty(name);
        if (!p)
            Fail(at + ".property", "unknown property \"" + name + "\"");
        if (IsStepped(*p) != stepped)
            Fail(at + ".property", "\"" + name + "\" belongs in " + (stepped ? "\"curves\"" : "\"steps\""));
        return *p;
    }

    // Checks condition parameters against `params`, which must therefore be complete. The target
    // state is only read here; Controller checks it once the whole layer is known.
    AnimatorTransition Transition(const Value& v, const std::string& at,
                                  const std::vector<AnimatorParameter>& params) const {
        Object(v, at);
        AnimatorTransition t;
        t.to = String(Member(v, at, "to"), at + ".to");
        t.duration = NumberOr(v, at, "duration", 0);
        if (const Value* exit = Optional(v, "exitTime")) {
            // Presence has its own flag, so an exit time of 0 differs from having none.
            t.hasExitTime = true;
            t.exitTime = Number(*exit, at + ".exitTime");
        }
        if (const Value* conds = Optional(v, "conditions")) {
            Array(*conds, at + ".conditions");
            for (size_t i = 0; i < conds->Size(); ++i) {
                std::string cat = at + ".conditions[" + std::to_string(i) + "]";
                const Value& c = Object((*conds)[i], cat);
                AnimatorCondition cond;
                cond.parameter = String(Member(c, cat, "parameter"), cat + ".parameter");
                bool known = false;
                for (auto& p : params)
                    known |= p.name == cond.parameter;
                if (!known)
                    Fail(cat + ".parameter", "unknown parameter \"" + cond.parameter + "\"");
                std::string mode = String(Member(c, cat, "mode"), cat + ".mode");
                // Mode names must match exactly, including case: "ifNot" is accepted, "IfNot" is
                // not.
                static constexpr std::pair<std::string_view, ConditionMode> modes[] = {
                    {"if", ConditionMode::If},           {"ifNot", ConditionMode::IfNot},
                    {"greater", ConditionMode::Greater}, {"less", ConditionMode::Less},
                    {"equals", ConditionMode::Equals},   {"notEqual", ConditionMode::NotEqual}};
                bool found = false;
                for (auto& [n, m] : modes)
                    if (n == mode) {
                        cond.mode = m;
                        found = true;
                    }
                if (!found)
                    Fail(cat + ".mode", "unknown mode \"" + mode + "\"");
                cond.threshold = NumberOr(c, cat, "threshold", 0);
                t.conditions.push_back(std::move(cond));
            }
        }
        // An empty "conditions" array counts as no conditions, so such a transition still needs an
        // exit time.
        if (t.conditions.empty() && !t.hasExitTime)
            Fail(at, "a transition needs conditions or an exit time");
        return t;
    }

    // Reads parameters, then layers, because transitions inside the layers name parameters. The
    // clips are shared with the caller's list, not copied.
    std::shared_ptr<AnimatorController>
    Controller(const Value& v, const std::string& where,
               const std::vector<std::shared_ptr<const AnimationClip>>& clips) const {
        Object(v, where);
        auto c = std::make_shared<AnimatorController>();
        c->name = StringOr(v, where, "name");
        // Set before the states are read, since their clip names are looked up through FindClip on
        // this controller.
        c->clips = clips;
        if (const Value* params = Optional(v, "parameters")) {
            Array(*params, where + ".parameters");
            for (size_t i = 0; i < params->Size(); ++i) {
                std::string at = where + ".parameters[" + std::to_string(i) + "]";
                const Value& p = Object((*params)[i], at);
                AnimatorParameter param;
                param.name = String(Member(p, at, "name"), at + ".name");
                std::string type = String(Member(p, at, "type"), at + ".type");
                const Value* def = Optional(p, "default");
                if (type == "bool") {
                    param.type = AnimatorParameterType::Bool;
                    param.defaultBool = def && Boolean(*def, at + ".default");
                } else if (type == "float") {
                    param.type = AnimatorParameterType::Float;
                    param.defaultFloat = def ? Number(*def, at + ".default") : 0;
                } else if (type == "int") {
                    param.type = AnimatorParameterType::Int;
                    // Rounds to the nearest integer, halves away from zero: 2.5 becomes 3 and -2.5
                    // becomes -3.
                    param.defaultInt = def ? static_cast<int>(std::lround(Number(*def, at + ".default"))) : 0;
                } else if (type == "trigger") {
                    // A trigger takes no default; one given in the file is ignored without a type
                    // check.
                    param.type = AnimatorParameterType::Trigger;
                } else {
                    Fail(at + ".type", "unknown parameter type \"" + type + "\"");
                }
                c->parameters.push_back(std::move(param));
            }
        }
        // The member is required, but an empty array is accepted.
        const Value& layers = Array(Member(v, where, "layers"), where + ".layers");
        for (size_t l = 0; l < layers.Size(); ++l) {
            std::string at = where + ".layers[" + std::to_string(l) + "]";
            const Value& lv = Object(layers[l], at);
            AnimatorLayer layer;
            layer.name = StringOr(lv, at, "name");
            layer.weight = NumberOr(lv, at, "weight", 1);
            layer.defaultState = StringOr(lv, at, "default");
            const Value& states = Array(Member(lv, at, "states"), at + ".states");
            for (size_t s = 0; s < states.Size(); ++s) {
                std::string sat = at + ".states[" + std::to_string(s) + "]";
                const Value& sv = Object(states[s], sat);
                AnimatorState state;
                state.name = String(Member(sv, sat, "name"), sat + ".name");
                state.clip = StringOr(sv, sat, "clip");
                // A state may have no clip; only a name that is given has to exist.
                if (!state.clip.empty() && !c->FindClip(state.clip))
                    Fail(sat + ".clip", "no clip \"" + state.clip + "\" in this file");
                state.speed = NumberOr(sv, sat, "speed", 1);
                if (const Value* ts = Optional(sv, "transitions")) {
                    Array(*ts, sat + ".transitions");
                    for (size_t t = 0; t < ts->Size(); ++t)
                        state.transitions.push_back(Transition(
                            (*ts)[t], sat + ".transitions[" + std::to_string(t) + "]", c->parameters));
                }
                layer.states.push_back(std::move(state));
            }
            if (const Value* any = Optional(lv, "anyState")) {
                Array(*any, at + ".anyState");
                for (size_t t = 0; t < any->Size(); ++t)
                    layer.anyStateTransitions.push_back(
                        Transition((*any)[t], at + ".anyState[" + std::to_string(t) + "]", c->parameters));
            }
            // Looks only in the current layer, so transitions cannot lead into another one. It
            // refers to `layer` itself and must not be called after the move at the end of the
            // loop.
            auto known = [&](const std::string& name) {
                for (auto& s : layer.states)
                    if (s.name == name)
                        return true;
                return false;
            };
            if (!layer.defaultState.empty() && !known(layer.defaultState))
                Fail(at + ".default", "no state \"" + layer.defaultState + "\"");
            // Targets are checked after all states are read, so the first state may lead to one
            // listed later.
            for (size_t s = 0; s < layer.states.size(); ++s)
                for (size_t t = 0; t < layer.states[s].transitions.size(); ++t)
                    if (!known(layer.states[s].transitions[t].to))
                        Fail(at + ".states[" + std::to_string(s) + "].transitions[" + std::to_string(t) +
                                 "].to",
                             "no state \"" + layer.states[s].transitions[t].to + "\"");
            for (size_t t = 0; t < layer.anyStateTransitions.size(); ++t)
                if (!known(layer.anyStateTransitions[t].to))
                    Fail(at + ".anyState[" + std::to_string(t) + "].to",
                         "no state \"" + layer.anyStateTransitions[t].to + "\"");
            c->layers.push_back(std::move(layer));
        }
        return c;
    }

private:
    // A view, not a copy: the caller's text must outlive the reader.
    std::string_view _file;
};

} // namespace

// Either throws or returns a complete result. Both sections are optional, so an empty JSON object
// gives no clips and leaves the controller unset.
AnimationFile ParseAnimationFile(std::string_view json, std::string_view fileName) {
    Reader reader(fileName);
    Value root;
    try {
        root = runtime::json::Parse(json);
    } catch (const runtime::JsonException& e) {
        // Rethrown so that malformed JSON and a wrong structure reach the caller as the same
        // exception type, with the file name in front.
        throw runtime::FormatException(std::string(fileName) + ": " + e.what());
    }
    reader.Object(root, "(file)");
    AnimationFile file;
    if (const Value* clips = reader.Optional(root, "clips")) {
        reader.Array(*clips, "clips");
        for (size_t i = 0; i < clips->Size(); ++i)
            file.clips.push_back(std::make_shared<const AnimationClip>(
                reader.Clip((*clips)[i], "clips[" + std::to_string(i) + "]")));
    }
    // Comes after the clips, since the controller's states are checked against the finished list.
    if (const Value* controller = reader.Optional(root, "controller"))
        file.controller = reader.Controller(*controller, "controller", file.clips);
    return file;
}

} // namespace engine
