/*
 * Runs a scale tween for each StartEffect call and reports its start and end through two events.
 * StartEffect hands the tween the curve as sampled points; the tween's finish leads to
 * FinishEffect, which raises the second event.
 */
#include "presentation/LightEffectOnTimerBackground.h"

#include <array>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScaleTween.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LightEffectOnTimerBackground::Settings, curve)
TARNVALE_REGISTER_COMPONENT(LightEffectOnTimerBackground);

namespace {
// The toolkit's tweens take a curve as straight pieces; this many keep an
// authored ease visibly smooth.
constexpr int kCurvePieces = 32;
}  // namespace

void LightEffectOnTimerBackground::StartEffect(float duration, float scale, float delay) {
    duration_ = duration;
    scale_ = scale;
    delay_ = delay;
    // ScaleTween::Start is given only the end size, so the starting size is put on the object
    // first.
    SetLocalScale(engine::Vector3(kStartScale));
    ui::ScaleTween& tween = ui::ScaleTween::Start(GetGameObject(), duration, engine::Vector3(scale), delay);
    std::vector<std::array<float, 2>> points;
    if (!curve_.Keys().empty()) {
        // Both ends are included: i runs from 0 to 32, giving 33 points, with i = 8 sampled at t =
        // 0.25. A curve without keys sends an empty list.
        for (int i = 0; i <= kCurvePieces; ++i) {
            const float t = static_cast<float>(i) / kCurvePieces;
            points.push_back({t, curve_.Evaluate(t)});
        }
    }
    tween.SetCurve(std::move(points));
    tween.OnFinished().Add(*this, [this] { FinishEffect(); });
    // Raised during the call, without waiting for the delay.
    ActionExtension::SafeInvoke(OnStartedEffect, *this);
}

void LightEffectOnTimerBackground::FinishEffect() { ActionExtension::SafeInvoke(OnFinishedEffect, *this); }

void LightEffectOnTimerBackground::OnDestroy() {
    OnStartedEffect.Clear();
    OnFinishedEffect.Clear();
}

}  // namespace tarnvale
