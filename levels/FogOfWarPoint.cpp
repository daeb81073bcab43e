/*
 * Keeps one reveal point above its target and writes its colour, radius and glow into the
 * renderer's material. FogOfWarManager calls Init after creating the point and Follow on each
 * update. Changed values arrive through the callback that Init hands to the marker's preferences,
 * and UpdateValues copies them into the material. With no renderer set, the getters return
 * defaults and the setters do nothing.
 */
#include "levels/FogOfWarPoint.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "levels/FogOfWarManager.h"
#include "levels/FogOfWarPointPreferences.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FogOfWarPoint::Settings, point)
TARNVALE_REGISTER_COMPONENT(FogOfWarPoint);

// Looked up once, for the placement in Show; the per-frame Follow is handed its manager by the
// caller.
void FogOfWarPoint::OnCreate() { manager_ = FogOfWarManager::ExistingInstance(); }

engine::Material* FogOfWarPoint::PointMaterial() const {
    engine::Renderer* renderer = settings_.point.Get();
    return renderer != nullptr ? &renderer->CurrentMaterial() : nullptr;
}

engine::Color FogOfWarPoint::PointColor() const {
    const engine::Material* material = PointMaterial();
    // White stands in both for a missing material and for a material without the colour key.
    return material != nullptr ? material->GetColor(kColorKey).value_or(engine::Color{1, 1, 1, 1})
                               : engine::Color{1, 1, 1, 1};
}

void FogOfWarPoint::SetPointColor(const engine::Color& color) {
    if (engine::Material* material = PointMaterial()) material->SetColor(kColorKey, color);
}

float FogOfWarPoint::PointRadius() const {
    const engine::Material* material = PointMaterial();
    return material != nullptr ? material->GetFloat(kRadiusKey).value_or(0) : 0;
}

void FogOfWarPoint::SetPointRadius(float radius) {
    if (engine::Material* material = PointMaterial()) {
        // A radius of 0.8 is stored as 0.5 and one of -0.1 as 0.
        material->SetFloat(kRadiusKey, std::clamp(radius, 0.0f, FogOfWarPointPreferences::kMaxRadius));
    }
}

float FogOfWarPoint::PointGlow() const {
    const engine::Material* material = PointMaterial();
    return material != nullptr ? material->GetFloat(kInsideGlowKey).value_or(0) : 0;
}

void FogOfWarPoint::SetPointGlow(float glow) {
    if (engine::Material* material = PointMaterial()) {
        material->SetFloat(kInsideGlowKey, std::clamp(glow, 0.0f, FogOfWarPointPreferences::kMaxGlow));
    }
}

// Show and Hide switch the renderer alone, so a point under an inactive parent still counts as not
// shown after Show.
bool FogOfWarPoint::IsShown() const {
    const engine::Renderer* renderer = settings_.point.Get();
    return renderer != nullptr && renderer->Enabled() && GetGameObject().ActiveInHierarchy();
}

void FogOfWarPoint::Init(MapManager::PointType type, engine::Transform& target, FogOfWarPointPreferences* preferences) {
    type_ = type;
    target_ = engine::Ref<engine::Transform>(&target);
    // Without preferences the point keeps the look its material already has.
    if (preferences != nullptr) {
        const engine::Ref<FogOfWarPoint> self(this);
        // Held by a growth that may outlive this point.
        preferences->Init([self](FogOfWarPointPreferences& changed) {
            if (FogOfWarPoint* point = self.Get()) point->UpdateValues(changed);
        });
    }
    // Must come after target_ is set: Show places the point through Follow, so it does not appear
    // at the origin first when a manager exists.
    Show();
}

void FogOfWarPoint::Follow(FogOfWarManager& manager) {
    const engine::Transform* target = target_.Get();
    if (target == nullptr) return;
    const engine::Vector2 at = manager.GetPosition(target->Position());
    SetLocalPosition({at.x, at.y, 0});
}

void FogOfWarPoint::Show() {
    if (FogOfWarManager* manager = manager_.Get()) Follow(*manager);
    if (engine::Renderer* renderer = settings_.point.Get()) renderer->SetEnabled(true);
}

void FogOfWarPoint::Hide() {
    if (engine::Renderer* renderer = settings_.point.Get()) renderer->SetEnabled(false);
}

void FogOfWarPoint::Destroy() { engine::Destroy(&GetGameObject()); }

// Goes through the setters, so radius and glow from any preferences class are clamped before they
// reach the shader.
void FogOfWarPoint::UpdateValues(const FogOfWarPointPreferences& preferences) {
    SetPointColor(preferences.PointColor());
    SetPointRadius(preferences.PointRadius());
    SetPointGlow(preferences.PointGlow());
}

}  // namespace tarnvale
