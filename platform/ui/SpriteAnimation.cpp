#include "platform/ui/SpriteAnimation.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale::ui {

TARNVALE_UI_SETTINGS(SpriteAnimation::Settings, frames, framesPerSecond, loop, playOnStart)
TARNVALE_REGISTER_COMPONENT(SpriteAnimation);

void SpriteAnimation::Configure(const Settings& settings) {
    frames_ = settings.frames;
    // A rate of zero or less would never move on; such a list shows its first frame.
    framesPerSecond_ = settings.framesPerSecond;
    loop_ = settings.loop;
    playOnStart_ = settings.playOnStart;
}

void SpriteAnimation::OnCreate() {
    sprite_ = engine::Ref<Sprite>(GetGameObject().GetComponent<Sprite>());
    if (playOnStart_) ResetToBeginning();
}

void SpriteAnimation::ResetToBeginning() {
    frame_ = 0;
    elapsed_ = 0;
    playing_ = !frames_.empty();
    ShowFrame();
}

void SpriteAnimation::ShowFrame() {
    Sprite* sprite = sprite_.Get();
    if (sprite == nullptr || frames_.empty()) return;
    sprite->SetSpriteName(frames_[static_cast<std::size_t>(frame_)]);
}

void SpriteAnimation::OnUpdate() {
    if (!playing_ || framesPerSecond_ <= 0) return;
    elapsed_ += engine::Time::UnscaledDeltaTime();
    const float perFrame = 1.0f / framesPerSecond_;
    const int count = FrameCount();
    // Bounded by the frames a long pause could have skipped, never more than one lap.
    for (int step = 0; elapsed_ >= perFrame && step < count; ++step) {
        elapsed_ -= perFrame;
        if (frame_ + 1 < count) {
            ++frame_;
        } else if (loop_) {
            frame_ = 0;
        } else {
            playing_ = false;
            break;
        }
    }
    if (elapsed_ >= perFrame) elapsed_ = std::fmod(elapsed_, perFrame);
    ShowFrame();
}

}  // namespace tarnvale::ui
