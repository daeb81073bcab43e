/*
 * Keeps the clock for one named clip at a time. The state is an index into the clip list, -1 when
 * nothing plays, and the seconds into that clip; Play sets both and Stop clears both. Advance
 * moves the clock and is private, open to the animation system as a friend, which the player joins
 * and leaves through its lifecycle hooks.
 */
#include "platform/engine/ClipPlayer.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/AnimationSystem.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace tarnvale::engine {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ClipPlayer::Clip, name, length, loop)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ClipPlayer::Settings, clips, playOnStart)
TARNVALE_REGISTER_COMPONENT(ClipPlayer);

void ClipPlayer::Configure(const Settings& settings) {
    // The whole list is checked before anything is stored, so one bad clip leaves both the old
    // clips and the old start clip in place. The start clip's name is not checked against the list
    // here.
    for (const Clip& clip : settings.clips) {
        if (clip.name.empty() || !(clip.length > 0) || !std::isfinite(clip.length)) {
            Log::Error("ClipPlayer: every clip needs a name and a positive length; the player keeps its clips");
            return;
        }
    }
    clips_ = settings.clips;
    playOnStart_ = settings.playOnStart;
}

int ClipPlayer::IndexOf(std::string_view clip) const {
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        // With duplicate names the first one wins; a later one cannot be reached by name.
        if (clips_[i].name == clip) return static_cast<int>(i);
    }
    return -1;
}

bool ClipPlayer::Play(std::string_view clip) {
    const int index = IndexOf(clip);
    // Returns before touching the state, so a request for an unknown clip leaves the current one
    // running.
    if (index < 0) {
        Log::Error("ClipPlayer: '" + AsciiText::Printable(clip) + "' on '" + AsciiText::Printable(Name()) +
                   "' is not one of its clips");
        return false;
    }
    playing_ = index;
    time_ = 0;
    return true;
}

bool ClipPlayer::Play() {
    if (clips_.empty()) {
        Log::Error("ClipPlayer: '" + AsciiText::Printable(Name()) + "' has no clip to play");
        return false;
    }
    return Play(clips_.front().name);
}

void ClipPlayer::Stop() {
    playing_ = -1;
    time_ = 0;
}

void ClipPlayer::Stop(std::string_view clip) {
    if (IsPlaying(clip)) Stop();
}

bool ClipPlayer::IsPlaying(std::string_view clip) const {
    // The index is tested first because -1 cast to size_t would read far outside the list.
    return playing_ >= 0 && clips_[static_cast<std::size_t>(playing_)].name == clip;
}

// The view points into the clip list, so copy the name if it must outlive a Configure.
std::string_view ClipPlayer::CurrentClip() const {
    return playing_ >= 0 ? std::string_view(clips_[static_cast<std::size_t>(playing_)].name) : std::string_view();
}

void ClipPlayer::Advance(float seconds) {
    if (playing_ < 0) return;
    const Clip& clip = clips_[static_cast<std::size_t>(playing_)];
    time_ += seconds;
    if (time_ < clip.length) return;
    if (clip.loop) {
        // Keeps the overshoot so that loops do not drift: a 2 second clip at 1.9 advanced by 0.3
        // reaches 2.2 and continues at 0.2. The remainder also copes with a step longer than
        // several loops.
        time_ = std::fmod(time_, clip.length);
    } else {
        Stop();
    }
}

void ClipPlayer::OnCreate() {
    if (!playOnStart_.empty()) (void)Play(playOnStart_);  // an unknown clip is logged by Play
}

void ClipPlayer::BeforeOnCreate() { detail::AnimationSystem::Current().Join(*this); }

void ClipPlayer::AfterOnDestroy() {
    // Uses Existing, which can give null, so a player destroyed when there is no system has
    // nothing to leave.
    if (auto* system = detail::AnimationSystem::Existing()) system->Leave(*this);
}

}  // namespace tarnvale::engine

namespace tarnvale::engine::detail {
bool ClipPlayerRegistered() { return tarnvale_registered_ClipPlayer; }
}  // namespace tarnvale::engine::detail
