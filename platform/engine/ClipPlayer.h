#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace tarnvale::engine {

namespace detail {
class AnimationSystem;
}

// Plays named clips one at a time, without a state machine: play and stop
// by clip name. A clip that does not loop stops by itself at its end.
class ClipPlayer final : public Component {
public:
    struct Clip {
        std::string name;
        float length = 1.0f;  // seconds, positive
        bool loop = false;
    };
    struct Settings {
        std::vector<Clip> clips;
        std::string playOnStart;  // a clip to start with, or empty
    };
    void Configure(const Settings& settings);

    // Starts the clip from its beginning, replacing the one playing; false
    // (logged) for a clip it does not have.
    bool Play(std::string_view clip);
    // Starts its first clip, the one it plays when asked for none; false
    // (logged) when it has no clips.
    bool Play();
    void Stop();
    // Stops the clip only if it is the one playing.
    void Stop(std::string_view clip);
    bool IsPlaying() const { return playing_ >= 0; }
    bool IsPlaying(std::string_view clip) const;
    // Name of the clip playing, empty when none.
    std::string_view CurrentClip() const;
    // Seconds into the clip playing (within one loop).
    float ClipTime() const { return time_; }
    bool HasClip(std::string_view clip) const { return IndexOf(clip) >= 0; }

protected:
    void BeforeOnCreate() override;
    void AfterOnDestroy() override;
    void OnCreate() override;

private:
    friend class detail::AnimationSystem;
    void Advance(float seconds);
    int IndexOf(std::string_view clip) const;

    std::vector<Clip> clips_;
    std::string playOnStart_;
    int playing_ = -1;
    float time_ = 0;
    int slot_ = -1;
};

}  // namespace tarnvale::engine
