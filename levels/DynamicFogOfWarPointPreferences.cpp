/*
 * Gives a marker's fog point its radius and glow, and animates them once the marked fire is lit.
 * Init reports the values at the start of the curves and listens to the fire; lighting creates a
 * separate object whose updater follows the curves, reports each frame and destroys itself when
 * the duration is over.
 */
#include "levels/DynamicFogOfWarPointPreferences.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "levels/DynamicFogOfWarPointPreferencesUpdater.h"
#include "levels/FireEvent.h"
#include "levels/MapPoint.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MathJson.h"
#include "platform/engine/Time.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DynamicFogOfWarPointPreferences::Settings, pointColor, duration,
                                                pointRadius, pointGlow)
TARNVALE_REGISTER_COMPONENT(DynamicFogOfWarPointPreferences);

float DynamicFogOfWarPointPreferences::PointRadius() const {
    return std::clamp(settings_.pointRadius.Evaluate(0), 0.0f, kMaxRadius);
}

float DynamicFogOfWarPointPreferences::PointGlow() const {
    return std::clamp(settings_.pointGlow.Evaluate(0), 0.0f, kMaxGlow);
}

void DynamicFogOfWarPointPreferences::Init(ValueChanged changedCallback) {
    FogOfWarPointPreferences::Init(std::move(changedCallback));
    // Runs after the base Init, which takes in the new callback, so the point is reported at once.
    if (Callback()) Callback()(*this);
    // A reused marker waits for its new fireplace only.
    Drop(lighted_);
    const MapPoint* marker = GetGameObject().GetComponent<MapPoint>();
    const engine::Transform* target = marker != nullptr ? marker->Target() : nullptr;
    FireEvent* fire = target != nullptr ? target->GetGameObject().GetComponent<FireEvent>() : nullptr;
    // Without a marker, target or fire the point simply keeps its starting values.
    if (fire != nullptr) lighted_ = Listen(fire->OnFireLighted, [this](FireEvent&) { Run(); });
}

void DynamicFogOfWarPointPreferences::Run() {
    engine::GameObject& carrier = engine::GameObject::Create(kUpdaterName);
    carrier.AddComponent<DynamicFogOfWarPointPreferencesUpdater>().Run(*this);
}

float DynamicFogOfWarPointPreferencesUpdater::Progress() const {
    // Zero and negative durations count as finished, which avoids dividing by zero. The negated
    // test also catches NaN, which a plain "<= 0" would let through.
    if (!(duration_ > 0)) return 1;
    // One second into a duration of 4 gives 0.25; the clamp absorbs the overshoot of the last
    // frame.
    return std::clamp(elapsedTime_ / duration_, 0.0f, 1.0f);
}

float DynamicFogOfWarPointPreferencesUpdater::PointRadius() const {
    return std::clamp(pointRadius_.Evaluate(Progress()), 0.0f, kMaxRadius);
}

float DynamicFogOfWarPointPreferencesUpdater::PointGlow() const {
    return std::clamp(pointGlow_.Evaluate(Progress()), 0.0f, kMaxGlow);
}

void DynamicFogOfWarPointPreferencesUpdater::Run(const DynamicFogOfWarPointPreferences& preferences) {
    Init(preferences.GetValueChanged());
    pointRadius_ = preferences.PointRadiusCurve();
    pointGlow_ = preferences.PointGlowCurve();
    duration_ = preferences.Duration();
    elapsedTime_ = 0;
}

void DynamicFogOfWarPointPreferencesUpdater::OnUpdate() {
    elapsedTime_ += engine::Time::DeltaTime();
    // Reported before the end is tested, so the last frame still delivers the values at progress
    // 1.
    if (Callback()) Callback()(*this);
    if (elapsedTime_ >= duration_) engine::Destroy(&GetGameObject());
}

}  // namespace tarnvale
