#include "abilities/SnakeInvisibility.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/AlphaTween.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(SnakeInvisibility);

bool SnakeInvisibility::Run() {
    if (!CanActive() || !OwnerAlive()) return false;
    // Pressed is pressed: the cooldown runs even when the event never comes.
    (void)RunWithCooldownFromPress();
    return true;
}

void SnakeInvisibility::TakeEffect() {
    // Units touching the snake see it leave and come back, and so lose it.
    StartGuardingPeriod(Parameters().Time());
    FadeMeshes(kHiddenOpacity);
}

void SnakeInvisibility::FadeMeshes(float opacity) {
    GamePerson* snake = Owner();
    if (snake == nullptr) return;
    for (engine::GameObject* mesh : snake->Meshes()) (void)ui::AlphaTween::Start(*mesh, kFadeTime, opacity);
}

float SnakeInvisibility::GetDamage(float value) { return IsActive() ? Parameters().DamageCoef() * value : 0.0f; }

void SnakeInvisibility::ActiveEnd(Timer& timer) {
    if (!IsActive()) return;
    FadeMeshes(1.0f);
    ActivePeriodAbility::ActiveEnd(timer);
}

void SnakeInvisibility::Stop() {
    if (IsPeriodRunning()) FadeMeshes(1.0f);
    ActivePeriodAbility::Stop();
}

}  // namespace tarnvale
