#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace tarnvale::engine {

namespace detail {
struct ControllerData;  // a parsed controller file, shared by every instance (AnimationController.cpp)
class AnimationSystem;
}  // namespace detail

// Where one layer of a controller is: the state it plays and how far.
struct AnimationStateInfo {
    int fullPathHash = 0;      // of "Layer Name.State Name"
    int nameHash = 0;          // of "State Name"
    int tagHash = 0;           // of the tag; the hash of "" when untagged
    float normalizedTime = 0;  // 0 at entry, 1 after one clip length; goes on growing
    float length = 0;          // clip seconds
    bool loop = false;
    // Against the state's own name or its full path.
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
};

// A state machine of animation states read from data/animation/<name>.json.
// Each frame (after the routines) every layer first takes the first
// transition that holds (any-state transitions before the current state's
// own), then plays on; the clip events it passes are delivered, once per
// crossing and again on each loop, as messages to the receivers on this
// object's components. A disabled controller, or one on an inactive
// object, stands still and delivers nothing. Without a usable file the
// component has no controller: it reads defaults and plays nothing.
class AnimationController final : public Component {
public:
    struct Settings {
        std::string controller;  // name of the file under data/animation/
        float speed = 1.0f;
    };
    void Configure(const Settings& settings);

    // The one hash of names and tags the controller compares by.
    static int HashOfName(std::string_view name);

    bool HasController() const { return data_ != nullptr; }
    const std::string& ControllerName() const { return name_; }

    // Parameters by name. An unknown name, or one of another kind, is logged
    // once and reads as the kind's default (false, 0); setting it changes nothing.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // Set until a transition that tests it fires, or until reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetTrigger(std::string_view name) const;

    int LayerCount() const;
    // The layer's current state; an empty info for a layer that is not there.
    AnimationStateInfo CurrentStateInfo(int layer = 0) const;
    // Straight to a state of the layer, at a normalised time; false (logged) for an unknown state.
    bool PlayState(std::string_view stateName, int layer = 0, float normalizedTime = 0);

    // Playback speed for every layer; not negative (a negative one is logged and ignored).
    float Speed() const { return speed_; }
    void SetSpeed(float speed);

    // Delivers a clip event now, as if a clip had reached it; true when a receiver heard it.
    bool FireEvent(std::string_view function);

protected:
    void BeforeOnCreate() override;
    void AfterOnDestroy() override;

private:
    friend class detail::AnimationSystem;

    struct Value {
        float number = 0;  // float, int and bool parameters all keep their value here
        bool trigger = false;
    };
    struct LayerState {
        int state = 0;
        float normalizedTime = 0;
        bool fresh = true;  // just entered: an event at 0 is still ahead
    };

    // One frame of `seconds` of game time.
    void Advance(float seconds);
    void AdvanceLayer(int layer, float seconds);
    void Enter(int layer, int state, float normalizedTime);
    // The parameter's index, or -1 (logged once) when it is missing or of another kind.
    int Find(std::string_view name, int kind) const;

    std::string name_;
    std::shared_ptr<const detail::ControllerData> data_;
    std::vector<Value> values_;
    std::vector<LayerState> layers_;
    mutable std::vector<std::string> reported_;  // names already logged as unknown
    float speed_ = 1.0f;
    int slot_ = -1;  // in the animation system's list
};

}  // namespace tarnvale::engine
