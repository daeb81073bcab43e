#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace tarnvale::engine {

// A video clip as the headless engine knows one: its name and how long it
// runs. A clip asset is a JSON text {"length": seconds} under data/.
struct VideoClip {
    std::string name;
    float length = 0;  // seconds, positive
};

// Holds the state of a video being played: the clip, whether it is prepared
// and whether it plays. A clip plays for its length in real time, then stops.
class VideoPlayer final : public Component {
public:
    // The clip at the resource path; nothing (logged) when the asset is
    // missing or does not give a positive length.
    static std::optional<VideoClip> LoadClip(std::string_view path);

    void SetClip(std::optional<VideoClip> clip);
    const VideoClip* Clip() const { return clip_ ? &*clip_ : nullptr; }

    // Prepares the clip; without one nothing is prepared (logged).
    void Prepare();
    bool IsPrepared() const { return prepared_; }
    // Starts the clip from its beginning (preparing it first); without a
    // clip nothing plays (logged).
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds played of the current clip.
    float PlaybackTime() const { return time_; }

protected:
    void OnUpdate() override;

private:
    std::optional<VideoClip> clip_;
    float time_ = 0;
    bool prepared_ = false;
    bool playing_ = false;
};

}  // namespace tarnvale::engine
