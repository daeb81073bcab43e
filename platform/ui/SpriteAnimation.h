#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"
#include "platform/ui/Sprite.h"

namespace tarnvale::ui {

// Flips the sprite of its object through a list of sprite names at a frame
// rate, in real time: once, or over and over.
class SpriteAnimation final : public engine::Component {
public:
    struct Settings {
        std::vector<std::string> frames;
        float framesPerSecond = 30;
        bool loop = true;
        bool playOnStart = true;
    };
    void Configure(const Settings& settings);

    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool IsPlaying() const { return playing_; }
    int Frame() const { return frame_; }
    int FrameCount() const { return static_cast<int>(frames_.size()); }

    // Back to the first frame, shown at once, and playing.
    void ResetToBeginning();
    void Play() { playing_ = !frames_.empty(); }
    void Pause() { playing_ = false; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ShowFrame();

    std::vector<std::string> frames_;
    float framesPerSecond_ = 30;
    bool loop_ = true;
    bool playOnStart_ = true;
    bool playing_ = false;
    int frame_ = 0;
    float elapsed_ = 0;
    engine::Ref<Sprite> sprite_;
};

TARNVALE_UI_DECLARE_SETTINGS(SpriteAnimation::Settings);

}  // namespace tarnvale::ui
