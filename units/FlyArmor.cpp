/*
 * Runs the invisibility cycle on two timers that start each other: the end of the visible period
 * calls StartInvisible, and the end of the invisible one calls EndInvisible. Spawn subscribes to
 * both and enters the cycle, while isBlockedAbility_ breaks it once the altar is the target.
 * Meshes, particles, shadow and sensors are switched together with the timers.
 */
#include "units/FlyArmor.h"

#include "foundation/flow/Timer.h"
#include "platform/ui/AlphaTween.h"
#include "units/EnemySettingsJson.h"
#include "units/Sensor.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FlyArmor::Settings, TARNVALE_ENEMY_SETTINGS_FIELDS, invisibleTime,
                                                visibleTime)
TARNVALE_REGISTER_COMPONENT(FlyArmor);

Timer* FlyArmor::InvisibilityTimer() { return HeldTimer(invisibilityTimer_); }
Timer* FlyArmor::VisibilityTimer() { return HeldTimer(visibilityTimer_); }

bool FlyArmor::IsInvisible() {
    // Reads the reference instead of calling InvisibilityTimer(), so a mere question makes no
    // timer.
    const Timer* timer = invisibilityTimer_.Get();
    return timer != nullptr && timer->IsStarted();
}

void FlyArmor::Spawn() {
    Enemy::Spawn();
    // Must come before EndInvisible below, which starts no visible period while the block from an
    // earlier life is set.
    isBlockedAbility_ = false;
    ReleaseCycle();
    Timer* invisibility = InvisibilityTimer();
    Timer* visibility = VisibilityTimer();
    if (visibility != nullptr) {
        onStartInvisible_ = Listen(visibility->OnTimeOutTick, [this](Timer& timer) { StartInvisible(timer); });
    }
    if (invisibility != nullptr) {
        onEndInvisible_ = Listen(invisibility->OnTimeOutTick, [this](Timer& timer) { EndInvisible(timer); });
    }
    onTargetChanged_ =
        Listen(OnLastTargetChanged, [this](GamePerson& owner, GamePerson* target) { TargetChanged(owner, target); });
    // Without the clear, a second spawn would list each sensor twice.
    sensors_.clear();
    // The model keeps its sensors on child objects of the body.
    for (Sensor* sensor : GetGameObject().GetComponentsInChildren<Sensor>(true)) sensors_.emplace_back(sensor);
    // The cycle opens with the visible period: by default 5 seconds visible, then 10 invisible.
    if (invisibility != nullptr) EndInvisible(*invisibility);
}

void FlyArmor::EndInvisible(Timer& timer) {
    timer.StopTimer();
    TurnOffInvisible();
    if (isBlockedAbility_) return;
    if (Timer* visibility = VisibilityTimer()) visibility->StartTimer(visibleTime_);
}

void FlyArmor::StartInvisible(Timer& timer) {
    if (isBlockedAbility_) return;
    timer.StopTimer();
    // Started before the look changes, because IsInvisible goes by this timer alone.
    if (Timer* invisibility = InvisibilityTimer()) invisibility->StartTimer(invisibleTime_);
    TurnOnInvisible();
}

void FlyArmor::TurnOnInvisible() {
    if (isBlockedAbility_) return;
    for (engine::GameObject* mesh : Meshes()) ui::AlphaTween::Start(*mesh, kFadeDuration, kInvisibleAlpha);
    for (engine::GameObject* particle : Particles()) particle->SetActive(false);
    if (engine::Component* shadow = Shadow()) shadow->SetEnabled(false);
    for (const engine::Ref<Sensor>& sensor : sensors_) {
        // An EnemySensor in this mode keeps returning its last list for heroes and allies.
        if (Sensor* present = sensor.Get()) present->SwitchInvisibleMode(true);
    }
}

void FlyArmor::TurnOffInvisible() {
    for (engine::GameObject* mesh : Meshes()) ui::AlphaTween::Start(*mesh, kFadeDuration, 1.0f);
    for (engine::GameObject* particle : Particles()) particle->SetActive(true);
    for (const engine::Ref<Sensor>& sensor : sensors_) {
        if (Sensor* present = sensor.Get()) present->SwitchInvisibleMode(false);
    }
    if (engine::Component* shadow = Shadow()) shadow->SetEnabled(true);
}

void FlyArmor::TargetChanged(GamePerson& /*owner*/, GamePerson* target) {
    if (target == nullptr || target->PersonType() != PersonType::Altar) return;
    // Set before EndInvisible runs, which then restores the look but starts no further period.
    isBlockedAbility_ = true;
    Drop(onTargetChanged_);
    // Visible for good: a visibility period already running starts no invisible one.
    if (Timer* invisibility = InvisibilityTimer()) EndInvisible(*invisibility);
}

void FlyArmor::ReleaseCycle() {
    Drop(onStartInvisible_);
    Drop(onEndInvisible_);
    Drop(onTargetChanged_);
}

void FlyArmor::Death() {
    // The listeners go first, so nothing the base death sets off can reach the cycle through them.
    ReleaseCycle();
    Enemy::Death();
}

void FlyArmor::EnemyDestroy() { ReleaseCycle(); }

}  // namespace tarnvale
