/*
 * Sends a ball with a damage order for the target kept by Run, and makes the burst a callback of
 * that order. ActivateAbility works out the radius and both amounts before the launch; the
 * callback carries them along and asks BurstTargets, on landing, who stands around the unit that
 * was hit.
 */
#include "abilities/AllySalamanderFireball.h"

#include <memory>

#include "abilities/AreaStrike.h"
#include "combat/AttackManager.h"
#include "combat/Damage.h"
#include "combat/DamageInfo.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/Ally.h"
#include "units/projectiles/ShotObject.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(AllySalamanderFireball::Settings, AllyAbilityBase::Settings, fireBallTemplate)
TARNVALE_REGISTER_COMPONENT(AllySalamanderFireball);

void AllySalamanderFireball::Configure(const Settings& settings) {
    AllyAbilityBase::Configure(settings);
    fireBallTemplate_ = settings.fireBallTemplate;
}

std::vector<GamePerson*> AllySalamanderFireball::BurstTargets(GamePerson& landedOn, float radius) {
    std::vector<GamePerson*> around = AreaStrike::EnemiesAround(landedOn.Position(), radius);
    // The unit that was hit has its own damage from the ball's order, so the burst must not strike
    // it again.
    std::erase(around, &landedOn);
    return around;
}

void AllySalamanderFireball::ActivateAbility() {
    if (!OwnerAlive()) return;
    StopListenActivation();
    Ally& salamander = *Owner();
    // The burst uses the numbers of the moment the ball left.
    const tarnvale::Parameters& bag = Parameters();
    const float radius = bag.Radius();
    const float aroundAmount = salamander.Damage() * bag.AroundDamageCoef();
    // With damage 10, a target factor of 3 and an around factor of 0.5, the ball carries 30 and
    // the burst deals 5 to each neighbour.
    const float targetAmount = salamander.Damage() * bag.TargetDamageCoef();
    ShotObject* ball = SpawnShot(fireBallTemplate_);
    if (ball == nullptr) return;
    // The callback runs later, when the ally may be gone, so it holds a reference it can check
    // instead of a raw pointer.
    engine::Ref<Ally> self(&salamander);
    const DamageCallback explosion = [self, radius, aroundAmount](const DamageInfo& landed, float /*actual*/) {
        Ally* owner = self.Get();
        GamePerson* hit = landed.Target();
        if (owner == nullptr || hit == nullptr) return;
        AttackManager* attacks = AttackManager::ExistingInstance();
        if (attacks == nullptr) return;
        for (GamePerson* enemy : BurstTargets(*hit, radius)) {
            attacks->Hit(owner, enemy, owner->DamageType(), aroundAmount);
        }
    };
    // The same burst fills both callback arguments, so whichever of them is called sets it off.
    ball->Init(std::make_shared<Damage>(&salamander, CurrentTarget(), salamander.DamageType(), targetAmount, explosion,
                                        explosion));
    ball->StartFlight();
}

}  // namespace tarnvale
