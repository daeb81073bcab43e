/*
 * Animates scenery around the pose it had at start. OnStart records that pose and settles the
 * durations; after that OnUpdate steps each entry, shapes the result with the entry's curve and
 * samples it onto the transform together with the recorded start value. Init is a separate
 * authoring step that replaces the configured entries.
 */
#include "presentation/EnvironmentAnimation.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/ui/PositionTween.h"
#include "platform/ui/ScaleTween.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EnvironmentAnimation::Settings, playMode, parameters)
TARNVALE_REGISTER_COMPONENT(EnvironmentAnimation);

engine::Renderer* EnvironmentAnimation::Render() {
    if (!render_.IsSet()) render_ = engine::Ref<engine::Renderer>(GetGameObject().GetComponent<engine::Renderer>());
    return render_.Get();
}

void EnvironmentAnimation::Init() {
    render_ = engine::Ref<engine::Renderer>(GetGameObject().GetComponent<engine::Renderer>());
    // The toolkit has no rotation tween, so only position and scale carry over.
    settings_.parameters.clear();
    if (const auto* position = GetGameObject().GetComponent<ui::PositionTween>()) {
        settings_.parameters.push_back(AnimateParameters::FromTween(*position));
    }
    if (const auto* scale = GetGameObject().GetComponent<ui::ScaleTween>()) {
        settings_.parameters.push_back(AnimateParameters::FromTween(*scale));
    }
}

void EnvironmentAnimation::OnStart() {
    startPosition_ = LocalPosition();
    startRotation_ = CachedTransform().LocalEulerAngles();
    startScale_ = LocalScale();
    for (AnimateParameters& entry : settings_.parameters) {
        // A spread of (0, 0) means none and keeps the configured duration. A spread of (2, 5)
        // replaces it with one random value between 2 and 5, drawn once here, so objects with
        // equal settings can run at different speeds.
        if (entry.spreadOfTime != engine::Vector2(0, 0)) {
            entry.duration = engine::Random::Range(entry.spreadOfTime.x, entry.spreadOfTime.y);
        }
    }
}

engine::Vector3 EnvironmentAnimation::StartValueFor(const AnimateParameters& entry) const {
    switch (entry.parameter) {
        case AnimateParameters::Parameter::DeltaPosition: return startPosition_;
        case AnimateParameters::Parameter::DeltaRotation: return startRotation_;
        case AnimateParameters::Parameter::DeltaScale: return startScale_;
        default: return {0, 0, 0};
    }
}

void EnvironmentAnimation::OnUpdate() {
    if (settings_.playMode != AnimatePlayMode::Always) {
        // Without a renderer nothing moves in this mode. Frames out of sight are not stepped at
        // all, so an entry goes on from where it stopped instead of jumping ahead.
        const engine::Renderer* render = Render();
        if (render == nullptr || !render->IsVisible()) return;
    }
    const float dt = engine::Time::DeltaTime();
    for (AnimateParameters& entry : settings_.parameters) {
        const float w = entry.changeCurve.Evaluate(entry.Step(dt));
        entry.Sample(CachedTransform(), w, StartValueFor(entry));
    }
}

}  // namespace tarnvale
