#pragma once

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"

namespace tarnvale {

// Runs a frame-by-frame sprite animation only while it is on screen, and
// hides the sprite whenever the animation is not running.
class SpriteAnimationControl final : public CachedComponent {
public:
    engine::Event<void(SpriteAnimationControl&)> OnStartAnimation;
    engine::Event<void(SpriteAnimationControl&)> OnEndAnimation;

    // The centre of all widgets under the control lies on the screen.
    bool IsVisible();
    // Whether the animation plays afterwards, started or not.
    bool StartAnimation(bool isLoop);
    void StopAnimation();

    bool IsStarted() const { return isStarted_; }
    ui::SpriteAnimation* GetSpriteAnimation();
    ui::Sprite* GetSprite();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    engine::Ref<ui::SpriteAnimation> spriteAnimation_;
    engine::Ref<ui::Sprite> sprite_;
    bool isStarted_ = false;
};

}  // namespace tarnvale
