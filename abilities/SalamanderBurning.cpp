/*
 * Burns nearby enemies in pulses driven by a timer on the ability's own object. Init obtains the
 * timer through ActiveTimer, which also wires its second tick to SetDamage, and then starts it.
 * Each tick checks the salamander afresh, gathers the enemies around it, and for each one deals
 * the hit and plays two visuals. Destroy takes the timer down before the base class cleans up.
 */
#include "abilities/SalamanderBurning.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "abilities/AreaStrike.h"
#include "abilities/HitEffects.h"
#include "combat/AttackManager.h"
#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/GamePlayEffectsManager.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(SalamanderBurning::Settings, AbilityBase::Settings, hitEffectTemplate)

TARNVALE_REGISTER_COMPONENT(SalamanderBurning);

void SalamanderBurning::Configure(const Settings& settings) {
    AbilityBase::Configure(settings);
    hitEffectTemplate_ = settings.hitEffectTemplate;
}

Timer* SalamanderBurning::ActiveTimer() {
    // A timer already made is returned as it is, so a repeated call does not subscribe a second
    // time and double the burn.
    if (Timer* made = activeTimer_.Get()) return made;
    TimerManager* timers = TimerManager::Instance();
    if (timers == nullptr) return nullptr;
    Timer& timer = timers->GetTimer(GetGameObject(), false);
    activeTimer_ = &timer;
    // The tick handler goes through a reference that is looked up on each tick, so a tick after
    // the ability is gone does nothing.
    engine::Ref<SalamanderBurning> self(this);
    Listen(timer.OnSecondTick, [self] {
        if (SalamanderBurning* burning = self.Get()) burning->SetDamage();
    });
    return &timer;
}

void SalamanderBurning::Init(GamePerson& owner, const std::string& levelData) {
    AbilityBase::Init(owner, levelData);
    Timer* timer = ActiveTimer();
    if (timer == nullptr) {
        Console::Error("SalamanderBurning", "Init()", Id(), "no timer manager in the scene; nothing burns");
        return;
    }
    // Never times out: only its whole-second ticks matter.
    timer->StartTimer(std::numeric_limits<float>::infinity());
}

void SalamanderBurning::SetDamage() {
    GamePerson* salamander = Owner();
    // The timer keeps ticking through death or while the ability is closed, so this test is what
    // pauses the burn, and it resumes without a restart.
    if (salamander == nullptr || salamander->IsDeath() || !IsOpen()) return;
    const tarnvale::Parameters& bag = Parameters();
    const std::vector<GamePerson*> burnt =
        AreaStrike::EnemiesAround(salamander->GetTransform().Position(), bag.Radius());
    AttackManager* attacks = AttackManager::Instance();
    if (burnt.empty() || attacks == nullptr) return;
    // Worked out once before the loop, so every enemy in one pulse takes the same amount: damage
    // 40 with a coefficient of 0.5 gives 20 each.
    const float amount = salamander->Damage() * bag.DamageCoef();
    GamePlayEffectsManager* effects = GamePlayEffectsManager::Instance();
    for (GamePerson* enemy : burnt) {
        attacks->Hit(salamander, enemy, salamander->DamageType(), amount);
        PlayEffect(*enemy);
        if (effects != nullptr) {
            (void)effects->PlayEffect(engine::Vector3(0, 0, 0), GamePlayEffectType::BurningEnemy,
                                      &enemy->GetTransform(), 0, nullptr);
        }
    }
}

void SalamanderBurning::PlayEffect(GamePerson& target) {
    (void)HitEffects::PlayAtFeet(hitEffectTemplate_, target, kHitEffectLifeTime);
}

void SalamanderBurning::Destroy() {
    if (Timer* timer = activeTimer_.Get()) engine::Destroy(timer);
    activeTimer_ = nullptr;
    AbilityBase::Destroy();
}

}  // namespace tarnvale
