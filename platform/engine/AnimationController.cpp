/*
 * Plays state machines described by JSON files: states with a length and timed events, and
 * transitions driven by named parameters. Configure loads a file through a cache into constant
 * data shared between instances, while each controller keeps its own parameter values and one
 * current state per layer. Setters only record values; Advance then walks the layers, takes at
 * most one transition in each, moves the time on and sends the events passed. Event receivers may
 * change, disable or retire the controller in the middle of this, so Advance and AdvanceLayer
 * check for that after sending.
 */
#include "platform/engine/AnimationController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/AnimationSystem.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Static.h"

namespace tarnvale::engine {

// A key absent from the JSON keeps the default value of its field.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AnimationController::Settings, controller, speed)
TARNVALE_REGISTER_COMPONENT(AnimationController);

namespace detail {

// The numbers matter: Find takes the kind as an int and KindName uses it as an index into its list
// of names, so both must keep this order.
enum class ParameterKind { Bool = 0, Int = 1, Float = 2, Trigger = 3 };
enum class ConditionMode { True, False, Greater, Less, Equals, NotEqual };

// The initial value is already normalised by the reader: whole for an int, 0 or 1 for a bool or a
// trigger.
struct ParameterData {
    std::string name;
    ParameterKind kind = ParameterKind::Float;
    float initial = 0;
};

// parameter is an index into ControllerData::parameters and equally into the controller's values_,
// which keeps the same order. threshold counts only for the comparing modes.
struct ConditionData {
    int parameter = 0;
    ConditionMode mode = ConditionMode::True;
    float threshold = 0;
};

// target is an index into the states of the same layer. All the conditions and the exit time,
// where there is one, must hold together.
struct TransitionData {
    int target = 0;
    std::vector<ConditionData> conditions;
    std::optional<float> exitTime;  // normalised
    bool toSelf = false;            // an any-state transition may restart the state it is in
};

// The time is a share of the clip, so an event at 0.5 in a clip of 2 s comes after 1 s at normal
// speed.
struct ClipEvent {
    float time = 0;  // normalised, 0..1
    std::string function;
};

struct StateData {
    std::string name;
    int nameHash = 0;
    // Hash of the layer name, a dot and the state name, as in "Base Layer.Idle". It tells apart
    // states of the same name in different layers.
    int fullPathHash = 0;
    int tagHash = 0;
    float length = 1;
    bool loop = false;
    float speed = 1;
    int speedParameter = -1;        // a float parameter multiplying the speed
    std::vector<ClipEvent> events;  // by time
    std::vector<TransitionData> transitions;
};

// The position in states is the state's identity: transitions, defaultState and the running layer
// all refer to it by index.
struct LayerData {
    std::string name;
    int defaultState = 0;
    std::vector<StateData> states;
    std::vector<TransitionData> anyState;
};

// Not changed once the reader has returned it. Controllers hold it through a pointer to const, so
// one copy serves them all.
struct ControllerData {
    std::string path;
    std::vector<ParameterData> parameters;
    std::vector<LayerData> layers;
};

namespace {

constexpr const char* kFolder = "animation/";
// Shorter clips would loop thousands of times a frame; none is made that short.
constexpr float kShortestStateLength = 0.001f;

// Reads a controller file; the first fault found is kept and nothing is built.
class ControllerReader {
public:
    explicit ControllerReader(std::string path) : path_(std::move(path)) {}

    // Parameters are read before layers, since conditions and speed parameters are resolved to
    // indexes by name as they are met. On a fault the result is null and Error() tells why.
    std::shared_ptr<const ControllerData> Read(std::string_view text) {
        // With exceptions switched off, a syntax error comes back as a discarded value, which the
        // next line turns into a refusal.
        const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
        if (root.is_discarded() || !root.is_object()) return Fail("is not a JSON object");
        auto data = std::make_shared<ControllerData>();
        data->path = path_;
        if (!ReadParameters(root, *data)) return nullptr;
        const nlohmann::json* layers = Array(root, "layers");
        if (!layers || layers->empty()) return Fail("needs a \"layers\" list with at least one layer");
        for (const nlohmann::json& layer : *layers) {
            if (!ReadLayer(layer, *data)) return nullptr;
        }
        return data;
    }

    const std::string& Error() const { return error_; }

private:
    // What a reader returns on a fault: no value or no controller.
    struct Refused {
        // Lets one "return Fail(...)" serve functions that return different optional types.
        template <class T>
        operator std::optional<T>() const {
            return std::nullopt;
        }
        operator std::shared_ptr<const ControllerData>() const { return nullptr; }
    };
    Refused Fail(const std::string& what) {
        // The innermost reader reports first, so a later and vaguer message from its caller does
        // not replace it.
        if (error_.empty()) error_ = what;
        return {};
    }
    bool Refuse(const std::string& what) {
        Fail(what);
        return false;
    }

    // Points into the parsed tree and is valid only while that lives. Null stands for both an
    // absent key and a value that is no list; callers that must tell these apart ask contains()
    // first.
    static const nlohmann::json* Array(const nlohmann::json& j, const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_array() ? &*it : nullptr;
    }
    static std::optional<std::string> Text(const nlohmann::json& j, const char* key) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    }
    // The number under the key, `fallback` when absent; empty when it is there but no finite number.
    static std::optional<float> Number(const nlohmann::json& j, const char* key, float fallback) {
        auto it = j.find(key);
        if (it == j.end()) return fallback;
        if (!it->is_number()) return std::nullopt;
        const float v = it->get<float>();
        return std::isfinite(v) ? std::optional<float>(v) : std::nullopt;
    }
    // Has three outcomes, like Number: the value, the fallback for an absent key, and empty for a
    // value of the wrong type.
    static std::optional<bool> Flag(const nlohmann::json& j, const char* key, bool fallback) {
        auto it = j.find(key);
        if (it == j.end()) return fallback;
        return it->is_boolean() ? std::optional<bool>(it->get<bool>()) : std::nullopt;
    }

    bool ReadParameters(const nlohmann::json& root, ControllerData& data) {
        // A controller without parameters is allowed; its transitions can then rest only on exit
        // times.
        if (!root.contains("parameters")) return true;
        const nlohmann::json* list = Array(root, "parameters");
        if (!list) return Refuse("has a \"parameters\" entry that is not a list");
        static const std::map<std::string, ParameterKind, std::less<>> kinds = {{"bool", ParameterKind::Bool},
                                                                                {"int", ParameterKind::Int},
                                                                                {"float", ParameterKind::Float},
                                                                                {"trigger", ParameterKind::Trigger}};
        for (const nlohmann::json& p : *list) {
            if (!p.is_object()) return Refuse("has a parameter that is not an object");
            const auto name = Text(p, "name");
            const auto kindName = Text(p, "type");
            const auto kind = kindName ? kinds.find(*kindName) : kinds.end();
            const auto initial = Number(p, "default", 0);
            if (!name || name->empty() || kind == kinds.end() || !initial) {
                return Refuse(
                    "has a parameter without a name, a type (bool, int, float, trigger) or a numeric default");
            }
            // Names must be unique whatever their kind, because the lookups by name stop at the
            // first match.
            for (const ParameterData& seen : data.parameters) {
                if (seen.name == *name) return Refuse("names parameter '" + *name + "' twice");
            }
            float value = *initial;
            // An int default of 2.7 becomes 2. For a bool or a trigger any number other than 0
            // becomes 1.
            if (kind->second == ParameterKind::Int) value = std::trunc(value);
            if (kind->second == ParameterKind::Bool || kind->second == ParameterKind::Trigger) value = value != 0;
            data.parameters.push_back({*name, kind->second, value});
        }
        return true;
    }

    int ParameterIndex(const ControllerData& data, const std::string& name) const {
        for (std::size_t i = 0; i < data.parameters.size(); ++i) {
            if (data.parameters[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    static int StateIndex(const LayerData& layer, const std::string& name) {
        for (std::size_t i = 0; i < layer.states.size(); ++i) {
            if (layer.states[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    bool ReadLayer(const nlohmann::json& j, ControllerData& data) {
        if (!j.is_object()) return Refuse("has a layer that is not an object");
        LayerData layer;
        // The layer is appended to data only at the end, so an empty list means this is the first
        // one. Only that one may go unnamed, and "Base Layer" then becomes part of its states'
        // full path hashes.
        layer.name = Text(j, "name").value_or(data.layers.empty() ? "Base Layer" : "");
        if (layer.name.empty()) return Refuse("has a layer after the first without a name");
        const nlohmann::json* states = Array(j, "states");
        if (!states || states->empty()) return Refuse("layer '" + layer.name + "' has no states");
        // Names first, so transitions may point at any state of the layer.
        for (const nlohmann::json& s : *states) {
            if (!ReadState(s, layer, data)) return false;
        }
        const auto defaultName = Text(j, "defaultState");
        // Without a default name the first state listed is the start. An unknown name gives -1 and
        // is refused just below.
        layer.defaultState = defaultName ? StateIndex(layer, *defaultName) : 0;
        if (layer.defaultState < 0) return Refuse("layer '" + layer.name + "' starts in an unknown state");
        // Second pass over the same list. ReadState added exactly one state per entry, so index i
        // means the same state in the JSON and in the layer.
        for (std::size_t i = 0; i < states->size(); ++i) {
            const nlohmann::json& s = (*states)[i];
            if (!s.contains("transitions")) continue;
            const nlohmann::json* list = Array(s, "transitions");
            if (!list) return Refuse("state '" + layer.states[i].name + "' has transitions that are not a list");
            for (const nlohmann::json& t : *list) {
                auto transition = ReadTransition(t, layer, data);
                if (!transition) return false;
                layer.states[i].transitions.push_back(std::move(*transition));
            }
        }
        if (j.contains("anyStateTransitions")) {
            const nlohmann::json* list = Array(j, "anyStateTransitions");
            if (!list) return Refuse("layer '" + layer.name + "' has any-state transitions that are not a list");
            for (const nlohmann::json& t : *list) {
                auto transition = ReadTransition(t, layer, data);
                if (!transition) return false;
                layer.anyState.push_back(std::move(*transition));
            }
        }
        data.layers.push_back(std::move(layer));
        return true;
    }

    bool ReadState(const nlohmann::json& j, LayerData& layer, const ControllerData& data) {
        if (!j.is_object()) return Refuse("layer '" + layer.name + "' has a state that is not an object");
        StateData state;
        const auto name = Text(j, "name");
        // An absent tag is read as an empty one, while a tag that is no string gives no value and
        // is refused.
        const auto tag = j.contains("tag") ? Text(j, "tag") : std::optional<std::string>("");
        const auto length = Number(j, "length", 1);
        const auto loop = Flag(j, "loop", false);
        const auto speed = Number(j, "speed", 1);
        // A length of 0 is refused because time is divided by it later. A speed of 0 is allowed
        // and holds the state still.
        if (!name || name->empty() || !tag || !length || !(*length > 0) || !loop || !speed || *speed < 0) {
            return Refuse("layer '" + layer.name +
                          "' has a state without a name, or with a bad tag, length (> 0), loop flag or speed (>= 0)");
        }
        if (*length < kShortestStateLength) {
            return Refuse("layer '" + layer.name + "' has state '" + *name + "' shorter than 1 ms");
        }
        // Transitions name their target, so two states of one name could not be told apart.
        if (StateIndex(layer, *name) >= 0)
            return Refuse("layer '" + layer.name + "' names state '" + *name + "' twice");
        state.name = *name;
        state.nameHash = AnimationController::HashOfName(*name);
        state.fullPathHash = AnimationController::HashOfName(layer.name + "." + *name);
        state.tagHash = AnimationController::HashOfName(*tag);
        state.length = *length;
        state.loop = *loop;
        state.speed = *speed;
        // Works only because the parameters have been read by now. The kind must be float, as the
        // value is used directly as a factor.
        if (j.contains("speedParameter")) {
            const auto parameter = Text(j, "speedParameter");
            state.speedParameter = parameter ? ParameterIndex(data, *parameter) : -1;
            if (state.speedParameter < 0 ||
                data.parameters[static_cast<std::size_t>(state.speedParameter)].kind != ParameterKind::Float) {
                return Refuse("state '" + *name + "' takes its speed from a parameter that is no float parameter");
            }
        }
        if (j.contains("events")) {
            const nlohmann::json* events = Array(j, "events");
            if (!events) return Refuse("state '" + *name + "' has events that are not a list");
            const std::string bad = "state '" + *name + "' has an event without a function or a time in 0..1";
            for (const nlohmann::json& e : *events) {
                if (!e.is_object()) return Refuse(bad);
                const std::optional<float> time = Number(e, "time", 0);
                const std::optional<std::string> function = Text(e, "function");
                if (!time.has_value() || !function.has_value() || function->empty()) return Refuse(bad);
                const float at = *time;
                if (at < 0 || at > 1) return Refuse(bad);
                state.events.push_back({at, *function});
            }
            // AdvanceLayer sends events in stored order, so they must stand by time. The stable
            // sort keeps events of equal time in the order of the file.
            std::stable_sort(state.events.begin(), state.events.end(),
                             [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
        }
        layer.states.push_back(std::move(state));
        return true;
    }

    std::optional<TransitionData> ReadTransition(const nlohmann::json& j, const LayerData& layer,
                                                 const ControllerData& data) {
        const std::string where = "layer '" + layer.name + "'";
        if (!j.is_object()) return Fail(where + " has a transition that is not an object");
        TransitionData t;
        const auto to = Text(j, "to");
        t.target = to ? StateIndex(layer, *to) : -1;
        if (t.target < 0) return Fail(where + " has a transition to an unknown state");
        // An absent exit time leaves the field empty, which means no waiting at all. Values above
        // 1 are accepted: 2.5 is reached halfway through the third loop.
        if (j.contains("exitTime")) {
            const auto exit = Number(j, "exitTime", 0);
            if (!exit || *exit < 0) return Fail(where + " has a transition with a bad exit time");
            t.exitTime = *exit;
        }
        // Read and checked for every transition, though AdvanceLayer looks at it only for the
        // any-state ones.
        const auto toSelf = Flag(j, "canTransitionToSelf", false);
        if (!toSelf) return Fail(where + " has a transition with a bad canTransitionToSelf");
        t.toSelf = *toSelf;
        if (j.contains("conditions")) {
            const nlohmann::json* list = Array(j, "conditions");
            if (!list) return Fail(where + " has a transition whose conditions are not a list");
            for (const nlohmann::json& c : *list) {
                auto condition = ReadCondition(c, data);
                // ReadCondition gives no reason of its own, so the message is made here, where
                // layer and target are known.
                if (!condition) return Fail(where + " has a transition to '" + *to + "' with a bad condition");
                t.conditions.push_back(*condition);
            }
        }
        // With nothing to wait for, such a transition would hold on every advance.
        if (t.conditions.empty() && !t.exitTime) {
            return Fail(where + " has a transition to '" + *to + "' with neither conditions nor an exit time");
        }
        return t;
    }

    std::optional<ConditionData> ReadCondition(const nlohmann::json& j, const ControllerData& data) const {
        if (!j.is_object()) return std::nullopt;
        static const std::map<std::string, ConditionMode, std::less<>> modes = {
            {"true", ConditionMode::True}, {"false", ConditionMode::False},   {"greater", ConditionMode::Greater},
            {"less", ConditionMode::Less}, {"equals", ConditionMode::Equals}, {"notEqual", ConditionMode::NotEqual}};
        const auto parameter = Text(j, "parameter");
        const auto modeName = Text(j, "mode");
        const auto mode = modeName ? modes.find(*modeName) : modes.end();
        const auto threshold = Number(j, "threshold", 0);
        if (!parameter || mode == modes.end() || !threshold) return std::nullopt;
        const int index = ParameterIndex(data, *parameter);
        if (index < 0) return std::nullopt;
        // Each kind of parameter takes only the tests that mean something for it.
        const ParameterKind kind = data.parameters[static_cast<std::size_t>(index)].kind;
        const ConditionMode m = mode->second;
        // A trigger can only be tested for true, a bool for true or false, a float for greater or
        // less. An int takes greater, less, equals and notEqual, so an exact comparison is made
        // only on whole values.
        const bool fits = kind == ParameterKind::Trigger ? m == ConditionMode::True
                          : kind == ParameterKind::Bool  ? (m == ConditionMode::True || m == ConditionMode::False)
                          : kind == ParameterKind::Float ? (m == ConditionMode::Greater || m == ConditionMode::Less)
                                                         : (m != ConditionMode::True && m != ConditionMode::False);
        if (!fits) return std::nullopt;
        return ConditionData{index, m, *threshold};
    }

    std::string path_;
    std::string error_;
};

// Controller files read once per runtime, shared by every instance.
Static<std::map<std::string, std::shared_ptr<const ControllerData>, std::less<>>> g_loaded;

// Returns the shared data for a name, reading the file on first use. Failures are logged but not
// remembered, so the next Configure with that name tries again.
std::shared_ptr<const ControllerData> LoadController(const std::string& name) {
    if (auto it = g_loaded->find(name); it != g_loaded->end()) return it->second;
    const std::string path = kFolder + name;
    // The name is checked before the file is looked for. An empty one would leave just the folder.
    if (name.empty() || !Resources::IsValidPath(path)) {
        Log::Error("AnimationController: '" + AsciiText::Printable(name) + "' is not a valid controller name");
        return nullptr;
    }
    const std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Log::Error("AnimationController: no controller file at '" + path + "'");
        return nullptr;
    }
    ControllerReader reader(path);
    std::shared_ptr<const ControllerData> data = reader.Read(*text);
    if (!data) {
        Log::Error("AnimationController: '" + path + "' " + reader.Error() + "; the object has no controller");
        return nullptr;
    }
    g_loaded->emplace(name, data);
    return data;
}

// Tests one condition against a parameter's number and trigger flag. Only SetTrigger raises the
// flag, so for the other kinds the number alone decides.
bool Holds(const ConditionData& c, float value, bool trigger) {
    switch (c.mode) {
        case ConditionMode::True: return trigger || value != 0;
        case ConditionMode::False: return value == 0;
        case ConditionMode::Greater: return value > c.threshold;
        case ConditionMode::Less: return value < c.threshold;
        case ConditionMode::Equals: return value == c.threshold;
        case ConditionMode::NotEqual: return value != c.threshold;
    }
    return false;
}

const char* KindName(int kind) {
    static const char* const names[] = {"bool", "int", "float", "trigger"};
    return kind >= 0 && kind < 4 ? names[kind] : "?";
}

}  // namespace
}  // namespace detail

using detail::ParameterKind;

// Accepts the short name or the form "Layer.State", since both hashes are kept.
bool AnimationStateInfo::IsName(std::string_view name) const {
    const int hash = AnimationController::HashOfName(name);
    return hash == nameHash || hash == fullPathHash;
}

bool AnimationStateInfo::IsTag(std::string_view tag) const { return AnimationController::HashOfName(tag) == tagHash; }

int AnimationController::HashOfName(std::string_view name) {
    // 32-bit FNV-1a: stable across runs and machines.
    std::uint32_t hash = 2166136261u;
    for (const char ch : name) {
        // Without the cast a signed char from 0x80 up would be widened with its sign bits, and the
        // hash would differ between platforms.
        hash ^= static_cast<unsigned char>(ch);
        hash *= 16777619u;
    }
    // The result may be negative; only equality between hashes means anything, not order.
    return static_cast<int>(hash);
}

void AnimationController::Configure(const Settings& settings) {
    // Written as "not at least 0" so that NaN is caught as well. Returning before the first
    // assignment leaves the old controller running unchanged.
    if (!(settings.speed >= 0) || !std::isfinite(settings.speed)) {
        Log::Error("AnimationController: a speed must not be negative; the controller keeps its settings");
        return;
    }
    speed_ = settings.speed;
    name_ = settings.controller;
    data_ = settings.controller.empty() ? nullptr : detail::LoadController(settings.controller);
    // Values, states and reports belong to the old data and go with it, even when the same
    // controller is set again. If loading failed the lists stay empty, and LayerCount() of 0 keeps
    // the layer methods off the null data.
    values_.clear();
    layers_.clear();
    reported_.clear();
    if (!data_) return;
    // Same order as the parameters, so an index found in one list is good in the other.
    for (const detail::ParameterData& p : data_->parameters) values_.push_back({p.initial, false});
    for (std::size_t i = 0; i < data_->layers.size(); ++i) {
        // Starts at time 0 and marked fresh, so events placed exactly at the start are sent on the
        // first advance that moves.
        layers_.push_back({data_->layers[i].defaultState, 0, true});
    }
}

// Gives the index of a parameter with this name and kind, or -1 after reporting it.
int AnimationController::Find(std::string_view name, int kind) const {
    if (data_) {
        const auto& parameters = data_->parameters;
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            if (parameters[i].name != name) continue;
            if (static_cast<int>(parameters[i].kind) == kind) return static_cast<int>(i);
            // Names are unique, so a match of the wrong kind ends the search and is reported like
            // a missing one.
            break;
        }
    }
    const std::string key = std::string(name) + "/" + detail::KindName(kind);
    // Each name and kind is reported once until the next Configure; a setter called every frame
    // would otherwise fill the log.
    if (std::find(reported_.begin(), reported_.end(), key) == reported_.end()) {
        reported_.push_back(key);
        Log::Error("AnimationController: '" + AsciiText::Printable(name_) + "' on '" + AsciiText::Printable(Name()) +
                   "' has no " + detail::KindName(kind) + " parameter '" + AsciiText::Printable(name) + "'");
    }
    return -1;
}

void AnimationController::SetBool(std::string_view name, bool value) {
    if (const int i = Find(name, static_cast<int>(ParameterKind::Bool)); i >= 0) values_[i].number = value ? 1 : 0;
}

bool AnimationController::GetBool(std::string_view name) const {
    const int i = Find(name, static_cast<int>(ParameterKind::Bool));
    return i >= 0 && values_[i].number != 0;
}

void AnimationController::SetInteger(std::string_view name, int value) {
    if (const int i = Find(name, static_cast<int>(ParameterKind::Int)); i >= 0) {
        // Numbers of all kinds share one float field, which holds whole numbers exactly up to
        // 16,777,216.
        values_[i].number = static_cast<float>(value);
    }
}

int AnimationController::GetInteger(std::string_view name) const {
    const int i = Find(name, static_cast<int>(ParameterKind::Int));
    return i >= 0 ? static_cast<int>(values_[i].number) : 0;
}

void AnimationController::SetFloat(std::string_view name, float value) {
    // NaN fails both greater and less, so transitions resting on it would stay shut; the old value
    // is kept instead.
    if (!std::isfinite(value)) {
        Log::Error("AnimationController: float parameter '" + AsciiText::Printable(name) + "' needs a finite value");
        return;
    }
    if (const int i = Find(name, static_cast<int>(ParameterKind::Float)); i >= 0) values_[i].number = value;
}

float AnimationController::GetFloat(std::string_view name) const {
    const int i = Find(name, static_cast<int>(ParameterKind::Float));
    return i >= 0 ? values_[i].number : 0.0f;
}

void AnimationController::SetTrigger(std::string_view name) {
    // Stays raised over any number of frames until a transition testing it is taken, ResetTrigger
    // is called or the controller is configured again.
    if (const int i = Find(name, static_cast<int>(ParameterKind::Trigger)); i >= 0) values_[i].trigger = true;
}

void AnimationController::ResetTrigger(std::string_view name) {
    if (const int i = Find(name, static_cast<int>(ParameterKind::Trigger)); i >= 0) values_[i].trigger = false;
}

bool AnimationController::GetTrigger(std::string_view name) const {
    const int i = Find(name, static_cast<int>(ParameterKind::Trigger));
    return i >= 0 && values_[i].trigger;
}

int AnimationController::LayerCount() const { return static_cast<int>(layers_.size()); }

AnimationStateInfo AnimationController::CurrentStateInfo(int layer) const {
    // An unknown layer, or a controller without data, gives a default info. Past this test data_
    // is set, because layers_ is filled only from it.
    if (layer < 0 || layer >= LayerCount()) return {};
    const LayerState& at = layers_[static_cast<std::size_t>(layer)];
    const detail::StateData& s = data_->layers[static_cast<std::size_t>(layer)].states[at.state];
    AnimationStateInfo info;
    info.fullPathHash = s.fullPathHash;
    info.nameHash = s.nameHash;
    info.tagHash = s.tagHash;
    // Not wrapped at 1: in a looping state 2.25 means two loops done and a quarter of the third.
    info.normalizedTime = at.normalizedTime;
    info.length = s.length;
    info.loop = s.loop;
    return info;
}

// Jumps straight to a state without asking any transition. A refused call changes nothing and
// returns false.
bool AnimationController::PlayState(std::string_view stateName, int layer, float normalizedTime) {
    if (layer < 0 || layer >= LayerCount() || !(normalizedTime >= 0) || !std::isfinite(normalizedTime)) {
        Log::Error("AnimationController: PlayState needs a layer of the controller and a time of at least 0");
        return false;
    }
    const auto& states = data_->layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        // Takes the plain state name or the full "Layer.State" form, the latter compared by hash.
        if (states[i].name == stateName || states[i].fullPathHash == HashOfName(stateName)) {
            Enter(layer, static_cast<int>(i), normalizedTime);
            return true;
        }
    }
    Log::Error("AnimationController: '" + AsciiText::Printable(name_) + "' has no state '" +
               AsciiText::Printable(stateName) + "'");
    return false;
}

void AnimationController::SetSpeed(float speed) {
    // Zero is accepted and stops time, but transitions are still examined, as AdvanceLayer looks
    // at them before the speed.
    if (!(speed >= 0) || !std::isfinite(speed)) {
        Log::Error("AnimationController: a speed must not be negative; ignored");
        return;
    }
    speed_ = speed;
}

bool AnimationController::FireEvent(std::string_view function) { return GetGameObject().SendMessage(function); }

// Callers have checked both indexes. Entering the state the layer is already in restarts it at the
// given time.
void AnimationController::Enter(int layer, int state, float normalizedTime) {
    LayerState& at = layers_[static_cast<std::size_t>(layer)];
    at.state = state;
    at.normalizedTime = normalizedTime;
    at.fresh = true;
}

void AnimationController::Advance(float seconds) {
    // LayerCount() is asked again on each round, since an event receiver may have configured
    // another controller with fewer layers.
    for (int layer = 0; layer < LayerCount(); ++layer) {
        AdvanceLayer(layer, seconds);
        if (IsRetired() || !IsActiveAndEnabled()) return;  // a receiver took the controller away
    }
}

// Works in three steps: choose a transition, move the time, send the events passed. A state
// entered in the first step already plays for this frame's time.
void AnimationController::AdvanceLayer(int layer, float seconds) {
    const detail::ControllerData* data = data_.get();
    const detail::LayerData& layerData = data->layers[static_cast<std::size_t>(layer)];
    LayerState& at = layers_[static_cast<std::size_t>(layer)];

    // The first transition that holds: any-state ones win over the state's own.
    const auto holds = [&](const detail::TransitionData& t, bool fromAnyState) {
        // Without this test an any-state transition whose condition stays true would restart its
        // own target on every advance.
        if (fromAnyState && t.target == at.state && !t.toSelf) return false;
        // Compared with the whole time since entry, loops included: an exit time of 0.9 holds at
        // 0.9 and still holds at 1.2.
        if (t.exitTime && at.normalizedTime < *t.exitTime) return false;
        for (const detail::ConditionData& c : t.conditions) {
            const Value& v = values_[static_cast<std::size_t>(c.parameter)];
            if (!detail::Holds(c, v.number, v.trigger)) return false;
        }
        return true;
    };
    const detail::TransitionData* taken = nullptr;
    for (const detail::TransitionData& t : layerData.anyState) {
        if (holds(t, true)) {
            taken = &t;
            break;
        }
    }
    if (!taken) {
        // The order in the file is the priority, as the first one that holds is taken.
        for (const detail::TransitionData& t : layerData.states[at.state].transitions) {
            if (holds(t, false)) {
                taken = &t;
                break;
            }
        }
    }
    if (taken) {
        // Only the triggers tested by the taken transition are lowered. The values are shared by
        // all layers, so a trigger used up by one layer is no longer raised for those after it.
        for (const detail::ConditionData& c : taken->conditions) {
            if (data->parameters[static_cast<std::size_t>(c.parameter)].kind == ParameterKind::Trigger) {
                values_[static_cast<std::size_t>(c.parameter)].trigger = false;
            }
        }
        Enter(layer, taken->target, 0);
    }

    // Looked up after the transition, so speed, length and events are those of the state just
    // entered.
    const detail::StateData& state = layerData.states[at.state];
    float rate = speed_ * state.speed;
    // The three factors multiply: controller 2, state 0.5 and parameter 1.5 give 1.5. A negative
    // parameter makes the rate negative, which the next test treats as standing still.
    if (state.speedParameter >= 0) rate *= values_[static_cast<std::size_t>(state.speedParameter)].number;
    if (!(rate > 0)) return;                // held still: nothing passes
    constexpr int kMostLoopsPerFrame = 64;  // a clip far shorter than a frame plays at most this often per frame
    const float from = at.normalizedTime;
    // Seconds become shares of the clip: a rate of 1.5 over 0.1 s in a clip of 0.5 s moves the
    // time by 0.3.
    float step = rate * seconds / state.length;
    if (std::isnan(step)) step = 0;  // a boundless speed over a frame of no time
    float to = from + step;
    if (state.loop) {
        // The state's time moves on as far as its counted loops do, so it
        // stays a number the next frame counts on from. A frame that counts
        // its start stops just short of its end, which the next one counts.
        float most = from + static_cast<float>(kMostLoopsPerFrame);
        // From a fresh start at 0 a step to exactly 64 would count an event at time 0 in loops 0
        // to 64, which is 65 times. Ending just below 64 makes it 64.
        if (at.fresh) most = std::nextafter(most, from);
        to = std::min(to, most);
    } else if (!std::isfinite(to)) {
        // A state that does not loop runs on past 1, which exit times rely on; the cap only keeps
        // that time finite.
        to = std::numeric_limits<float>::max();
    }
    const bool includeFrom = at.fresh;
    // Written before any message goes out: a receiver may call Configure, which clears layers_ and
    // leaves the reference "at" pointing at nothing. The event loop below uses only local values
    // and the held data.
    at.normalizedTime = to;
    at.fresh = false;
    if (state.events.empty()) return;
    // Hold the data: a receiver may reconfigure the controller mid-way.
    const std::shared_ptr<const detail::ControllerData> held = data_;

    // Every event time passed on the way, loop after loop for a looping clip.
    // The loops are counted from their clamped difference, so no time the
    // state has reached makes a count that does not fit.
    const float firstLoop = state.loop ? std::floor(from) : 0;
    const double loopsOn =
        std::clamp(static_cast<double>(std::floor(to)) - firstLoop, 0.0, static_cast<double>(kMostLoopsPerFrame));
    // A state that does not loop gets a single round, however far past its end the time has run.
    const auto lastCounted = state.loop ? static_cast<std::int64_t>(loopsOn) : std::int64_t{0};
    for (std::int64_t loop = 0; loop <= lastCounted; ++loop) {
        for (const detail::ClipEvent& e : state.events) {
            // The event's place on the state's running time. Moving from 0.8 to 1.3 with events at
            // 0.1 and 0.9, round 0 sends the one at 0.9 and round 1 the one at 1.1.
            const float when = (firstLoop + static_cast<float>(loop)) + e.time;
            // The start is left out and the end included, because this frame's end is the next
            // frame's start; an event exactly there is sent once. Only a fresh state counts its
            // start too.
            const bool passed = (includeFrom ? when >= from : when > from) && when <= to;
            if (!passed) continue;
            (void)GetGameObject().SendMessage(e.function);  // an event nobody receives is allowed
            // Asked after each message, as any receiver may retire, disable or reconfigure the
            // controller; the events left over are then dropped.
            if (IsRetired() || !IsActiveAndEnabled() || data_ != held) return;
        }
    }
}

void AnimationController::BeforeOnCreate() { detail::AnimationSystem::Current().Join(*this); }

void AnimationController::AfterOnDestroy() {
    // The null test covers destruction at a time when there is no AnimationSystem to leave.
    if (auto* system = detail::AnimationSystem::Existing()) system->Leave(*this);
}

}  // namespace tarnvale::engine

namespace tarnvale::engine::detail {
bool AnimationControllerRegistered() { return tarnvale_registered_AnimationController; }
}  // namespace tarnvale::engine::detail
