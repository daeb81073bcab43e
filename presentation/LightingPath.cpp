/*
 * Drives the path's alpha with one repeating fade from from_ to to_. OnEnable starts a fade to 1,
 * OnUpdate picks the next end when a fade is done, and Hide aims the fade at 0, after which the
 * object switches itself off.
 */
#include "presentation/LightingPath.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LightingPath::Settings, blinkingSpeed, blinkingDownLimit)
TARNVALE_REGISTER_COMPONENT(LightingPath);

engine::Renderer* LightingPath::PathMaterial() {
    if (!pathMaterial_.IsSet())
        pathMaterial_ = engine::Ref<engine::Renderer>(GetGameObject().GetComponent<engine::Renderer>());
    return pathMaterial_.Get();
}

float LightingPath::Alpha() {
    const engine::Renderer* material = PathMaterial();
    return material != nullptr ? material->Alpha() : 0.0f;
}

void LightingPath::SetAlpha(float alpha) {
    if (engine::Renderer* material = PathMaterial()) material->SetAlpha(alpha);
}

void LightingPath::Show() { GetGameObject().SetActive(true); }

void LightingPath::Hide() {
    factor_ = 0;
    // Start from the current alpha, so hiding in mid-blink does not jump.
    from_ = Alpha();
    to_ = 0;
}

void LightingPath::OnEnable() {
    factor_ = 0;
    from_ = 0;
    to_ = 1;
}

void LightingPath::OnUpdate() {
    factor_ += engine::Time::DeltaTime() * settings_.blinkingSpeed;
    // The clamp keeps the last frame's surplus out of the alpha. With from_ 1, to_ 0.25 and
    // factor_ 0.5 the alpha is 0.625.
    SetAlpha(from_ + (to_ - from_) * engine::Clamp01(factor_));
    if (factor_ <= 1) return;
    factor_ = 0;
    // A target of 0 means hiding, so blinkingDownLimit has to stay above 0 for the blinking to go
    // on.
    if (to_ == 0) {
        GetGameObject().SetActive(false);
        return;
    }
    from_ = to_;
    to_ = to_ == 1 ? settings_.blinkingDownLimit : 1;
}

}  // namespace tarnvale
