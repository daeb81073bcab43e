/*
 * Drives the overlay's alpha in two ways: Show and Hide start a timed tween and set the final
 * state when it finishes, while UpdateAlpha sets alpha and state at once from a progress value.
 * Separately, HideBag and ShowBag shift the depth of the target widget.
 */
#include "foundation/ui/Lockscreen.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(Lockscreen::Settings, targetAlpha, target)
TARNVALE_REGISTER_COMPONENT(Lockscreen);

namespace {
constexpr int kBagDepthStep = 30;
}  // namespace

void Lockscreen::Configure(const Settings& settings) {
    targetAlpha_ = settings.targetAlpha;
    target_ = settings.target;
}

ui::Widget* Lockscreen::Widget() {
    if (!widget_) widget_ = GetComponent<ui::Widget>();
    return widget_.Get();
}

void Lockscreen::Show(float duration) {
    // Only a finished Show returns early; during Showing, which is also the initial state, a call
    // starts the tween.
    if (state_ == VisualState::Show) return;
    state_ = VisualState::Showing;
    ui::AlphaTween& tween = ui::AlphaTween::Start(GetGameObject(), duration, targetAlpha_);
    // Handlers already on the tween go first, so one added by an earlier Hide cannot set Hide when
    // this fade ends.
    tween.OnFinished().Clear();
    tween.OnFinished().Add(*this, [this] { state_ = VisualState::Show; });
}

void Lockscreen::Hide(float duration) {
    if (state_ == VisualState::Hide) return;
    state_ = VisualState::Hidding;
    ui::AlphaTween& tween = ui::AlphaTween::Start(GetGameObject(), duration, 0);
    tween.OnFinished().Clear();
    tween.OnFinished().Add(*this, [this] { state_ = VisualState::Hide; });
}

void Lockscreen::UpdateAlpha(float progress) {
    ui::Widget* widget = Widget();
    const float p = engine::Clamp01(progress);
    if (p >= 1) {
        state_ = VisualState::Show;
    } else if (p <= 0) {
        state_ = VisualState::Hide;
    } else {
        const float current = widget ? widget->Alpha() : 0.f;
        state_ = p > current ? VisualState::Showing : VisualState::Hidding;
    }
    // Progress is a share of the target alpha: 0.5 with a target of 0.8 sets 0.4.
    if (widget) widget->SetAlpha(p * targetAlpha_);
}

void Lockscreen::HideBag() {
    // Calls add up: two HideBag calls raise the depth by 60, and two ShowBag calls are needed to
    // undo that.
    if (ui::Widget* target = target_.Get()) target->SetDepth(target->Depth() + kBagDepthStep);
}

void Lockscreen::ShowBag() {
    if (ui::Widget* target = target_.Get()) target->SetDepth(target->Depth() - kBagDepthStep);
}

}  // namespace tarnvale
