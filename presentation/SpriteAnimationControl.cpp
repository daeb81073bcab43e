/*
 * Shows and plays a sprite animation on request and hides it again when it stops playing.
 * StartAnimation marks a run as started only if the widgets are in view; OnUpdate then watches the
 * animation and calls StopAnimation once it no longer plays.
 */
#include "presentation/SpriteAnimationControl.h"

#include <algorithm>
#include <cmath>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Widget.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(SpriteAnimationControl);

ui::SpriteAnimation* SpriteAnimationControl::GetSpriteAnimation() {
    if (!spriteAnimation_.IsSet()) {
        spriteAnimation_ = engine::Ref<ui::SpriteAnimation>(GetGameObject().GetComponent<ui::SpriteAnimation>());
    }
    return spriteAnimation_.Get();
}

ui::Sprite* SpriteAnimationControl::GetSprite() {
    if (!sprite_.IsSet()) sprite_ = engine::Ref<ui::Sprite>(GetGameObject().GetComponent<ui::Sprite>());
    return sprite_.Get();
}

bool SpriteAnimationControl::IsVisible() {
    const std::vector<ui::Widget*> widgets = GetGameObject().GetComponentsInChildren<ui::Widget>();
    engine::Vector3 center = Position();
    // Without widgets the object's own position is tested. The infinite start values would
    // otherwise average to NaN, which fails both comparisons below.
    if (!widgets.empty()) {
        engine::Vector3 low(INFINITY, INFINITY, INFINITY);
        engine::Vector3 high(-INFINITY, -INFINITY, -INFINITY);
        for (const ui::Widget* widget : widgets) {
            for (const engine::Vector3& corner : widget->WorldCorners()) {
                low = glm::min(low, corner);
                high = glm::max(high, corner);
            }
        }
        center = (low + high) * 0.5f;
    }
    // Only the centre counts: corners from x 0.5 to 1.3 centre on 0.9 and pass, although part lies
    // beyond 1.
    return std::abs(center.x) <= 1 && std::abs(center.y) <= 1;
}

bool SpriteAnimationControl::StartAnimation(bool isLoop) {
    ui::SpriteAnimation* animation = GetSpriteAnimation();
    if (IsVisible()) {
        if (ui::Sprite* sprite = GetSprite()) sprite->SetAlpha(1);
        if (animation != nullptr) {
            animation->SetLoop(isLoop);
            animation->ResetToBeginning();
        }
        isStarted_ = true;
        ActionExtension::SafeInvoke(OnStartAnimation, *this);
    }
    return animation != nullptr && animation->IsPlaying();
}

void SpriteAnimationControl::StopAnimation() {
    if (ui::Sprite* sprite = GetSprite()) sprite->SetAlpha(0);
    if (ui::SpriteAnimation* animation = GetSpriteAnimation()) animation->Pause();
    // Cleared before the event, so a listener that starts the animation again is not undone.
    isStarted_ = false;
    ActionExtension::SafeInvoke(OnEndAnimation, *this);
}

// Begins hidden and paused. This raises OnEndAnimation too, although no run came before it.
void SpriteAnimationControl::OnCreate() { StopAnimation(); }

void SpriteAnimationControl::OnUpdate() {
    if (!isStarted_) return;
    const ui::SpriteAnimation* animation = GetSpriteAnimation();
    // A visible control without an animation component also counts as started, and is ended here.
    if (animation == nullptr || !animation->IsPlaying()) StopAnimation();
}

void SpriteAnimationControl::OnDestroy() {
    OnStartAnimation.Clear();
    OnEndAnimation.Clear();
}

}  // namespace tarnvale
