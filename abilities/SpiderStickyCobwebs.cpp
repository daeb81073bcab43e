/*
 * Adds a slowing effect to the spider's attacks once the ability is open, with a pooled visual
 * placed at the target, or at the spider when the attack has no target.
 */
#include "abilities/SpiderStickyCobwebs.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "abilities/PooledCopy.h"
#include "abilities/SpiderEffects.h"
#include "combat/Damage.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/AbilitiesParticleSystem.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(SpiderStickyCobwebs::Settings, AbilityBase::Settings, effectTemplate)

TARNVALE_REGISTER_COMPONENT(SpiderStickyCobwebs);

void SpiderStickyCobwebs::Configure(const Settings& settings) {
    AbilityBase::Configure(settings);
    effectTemplate_ = settings.effectTemplate;
}

void SpiderStickyCobwebs::Attack(Damage& attackInfo) {
    GamePerson* spider = Owner();
    if (spider == nullptr || !IsOpen()) return;
    const GamePerson* target = attackInfo.Target();
    const engine::Vector3 at = (target != nullptr ? *target : *spider).GetTransform().Position();
    auto* visual = TakePooledCopy<AbilitiesParticleSystem>(effectTemplate_, at, "SpiderStickyCobwebs");
    const tarnvale::Parameters& bag = Parameters();
    // The effect negates the move coefficient but not the attack one. On a base of 4, a move
    // coefficient of 0.5 gives -2, while an attack coefficient has to be negative to lower attack
    // speed.
    attackInfo.AddEffects(
        std::make_shared<EffectSpiderStickyCobwebs>(bag.SlowdownMoveCoef(), bag.AttackSpeedCoef(), visual));
}

}  // namespace tarnvale
