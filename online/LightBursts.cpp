/*
 * Spawns bursts of short-lived lights under its own object and removes each one when its effect
 * ends. Tick gathers time and calls GenerateLight, whose listener leads to DestroyLight. Each
 * entry of lights_ pairs a light with its listener handle, so both are let go together.
 */
#include "online/LightBursts.h"

#include <cmath>

#include "foundation/tools/Console.h"
#include "foundation/ui/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

void LightBursts::Tick(float deltaTime) {
    const float interval = settings_.intervalBetwenLights;
    // Written as a negation so that NaN is turned away too; it also keeps a zero out of fmod
    // below.
    if (!(interval > 0)) return;  // no period: no bursts
    currentTime_ += deltaTime;
    if (currentTime_ < interval) return;
    // A long frame brings one burst, not several, and the remainder carries over: with an interval
    // of 0.5, a time of 1.3 leaves 0.3.
    currentTime_ = std::fmod(currentTime_, interval);
    const int count = engine::Random::Range(0, settings_.amountLightPerIteration);
    for (int i = 0; i < count; ++i) GenerateLight();
}

LightEffectOnTimerBackground* LightBursts::GenerateLight() {
    const auto templ = settings_.lightTemplates.Load();
    if (!templ) {
        // The exchange returns the old flag while setting it, so the error is logged once per
        // component, though loading is tried on each call.
        if (!std::exchange(missingTemplateLogged_, true)) {
            Console::Error("LightBursts", "GenerateLight()", "no light template at", settings_.lightTemplates.path);
        }
        return nullptr;
    }
    engine::Transform& parent = GetTransform();
    engine::GameObject& object =
        engine::Instantiate(*templ, engine::Vector3(0), engine::Quaternion(1, 0, 0, 0), &parent);
    auto* light = object.GetComponent<LightEffectOnTimerBackground>();
    if (light == nullptr) {
        Console::Error("LightBursts", "GenerateLight()", "template", settings_.lightTemplates.path,
                       "has no LightEffectOnTimerBackground");
        // The instance already hangs under this object but is not in lights_, so Clear would never
        // reach it.
        engine::Destroy(&object);
        return nullptr;
    }
    object.GetTransform().SetLocalPosition(GetRandomPositionOnScreen(parent.LocalPosition().z));
    const float duration = engine::Random::Range(settings_.duration.x, settings_.duration.y);
    const float scale = engine::Random::Range(settings_.scale.x, settings_.scale.y);
    // A delay of up to one interval staggers the lights of a burst.
    const float delay = engine::Random::Range(0.0f, settings_.intervalBetwenLights);
    light->StartEffect(duration, scale, delay);
    const engine::ListenHandle finished =
        Listen(light->OnFinishedEffect, [this](LightEffectOnTimerBackground& done) { DestroyLight(done); });
    object.SetActive(true);
    lights_.emplace_back(engine::Ref<LightEffectOnTimerBackground>(light), finished);
    return light;
}

void LightBursts::DestroyLight(LightEffectOnTimerBackground& light) {
    // The loop must end after the erase, which invalidates the iterator. A light that isn't in the
    // list is still destroyed below.
    for (auto it = lights_.begin(); it != lights_.end(); ++it) {
        if (it->first.Get() != &light) continue;
        Drop(it->second);
        lights_.erase(it);
        break;
    }
    engine::Destroy(&light.GetGameObject());
}

void LightBursts::Clear() {
    for (auto it = lights_.rbegin(); it != lights_.rend(); ++it) {
        // Dropped before the light is destroyed, so a finish event can't call DestroyLight and
        // erase from lights_ during this walk.
        Drop(it->second);
        if (LightEffectOnTimerBackground* light = it->first.Get()) engine::Destroy(&light->GetGameObject());
    }
    lights_.clear();
}

std::vector<LightEffectOnTimerBackground*> LightBursts::Lights() const {
    std::vector<LightEffectOnTimerBackground*> live;
    for (const auto& [light, handle] : lights_) {
        if (LightEffectOnTimerBackground* alive = light.Get()) live.push_back(alive);
    }
    return live;
}

engine::Vector3 LightBursts::GetRandomPositionOnScreen(float z) {
    // The range is centred on zero: a half of 400 by 300 gives x from -400 to 400 and y from -300
    // to 300.
    const engine::Vector2 half = UIManager::HalfScreen() * UIManager::ScreenCoef();
    return {engine::Random::Range(-half.x, half.x), engine::Random::Range(-half.y, half.y), z};
}

}  // namespace tarnvale
