#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace tarnvale::sound {

class SoundLibrary;

// One voice of the sound library on a scene object: which sound it plays,
// how loud and how far in. Nothing is heard; tests and the runner read it.
// The library makes these for the sounds it plays, or reuses one given to it.
class AudioObject final : public engine::Component {
public:
    const std::string& SoundName() const { return soundName_; }  // the item, or the clip of a playlist
    const std::string& Clip() const { return clip_; }
    const std::string& Category() const { return category_; }
    bool IsPlaying() const { return playing_; }
    // Waiting for its delay to run out before it starts.
    bool IsWaiting() const { return playing_ && delayLeft_ > 0; }
    bool IsLooping() const { return loop_; }
    float Time() const { return time_; }
    float Length() const { return length_; }
    // Its own volume: the item's, the clip's and the one it was played with.
    float BaseVolume() const { return baseVolume_; }
    // What it plays at: its own volume under its category's, the global
    // volume and any fade in progress.
    float Volume() const;
    bool IsFading() const { return fadeTotal_ > 0; }

private:
    friend class SoundLibrary;

    std::string soundName_;
    std::string clip_;
    std::string category_;
    float baseVolume_ = 1;
    float length_ = 0;
    float time_ = 0;
    float delayLeft_ = 0;
    float fadeTotal_ = 0;
    float fadeLeft_ = 0;
    bool loop_ = false;
    bool playing_ = false;
    bool music_ = false;           // on the library's music channel
    bool ownedByLibrary_ = false;  // made for one sound: destroyed when it ends
};

}  // namespace tarnvale::sound
