/*
 * Fires a volley over several events of one animation. Run stores the target and restarts the
 * count, then each event uses the damage factor at shotNumber_, and listening ends after the last
 * factor.
 */
#include "abilities/AllyHawkQuadShot.h"

#include <memory>
#include <vector>

#include "combat/Damage.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/Ally.h"
#include "units/projectiles/ShotObject.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(AllyHawkQuadShot::Settings, AllyAbilityBase::Settings, bulletTemplate)
TARNVALE_REGISTER_COMPONENT(AllyHawkQuadShot);

void AllyHawkQuadShot::Configure(const Settings& settings) {
    AllyAbilityBase::Configure(settings);
    bulletTemplate_ = settings.bulletTemplate;
}

bool AllyHawkQuadShot::Run() {
    if (!AllyLastTargetAbility::Run()) return false;
    // Reached only after an accepted start, so a refused run leaves the count alone.
    shotNumber_ = 0;
    return true;
}

void AllyHawkQuadShot::ActivateAbility() {
    if (!OwnerAlive()) return;
    Ally& hawk = *Owner();
    const std::vector<float> factors = Parameters().NumberShotDamageCoef();
    // No factors: nothing to fire, and the moment is not awaited again.
    if (factors.empty()) {
        StopListenActivation();
        return;
    }
    const GamePerson* held = CurrentTarget();
    // May store null when nobody is ahead; the next event then searches again.
    if (held == nullptr || held->IsDeath()) SetCurrentTarget(FirstEnemyAhead(static_cast<float>(hawk.AttackRange())));
    GamePerson* target = CurrentTarget();
    if (target != nullptr && !target->IsDeath()) {
        if (ShotObject* shot = SpawnShot(bulletTemplate_)) {
            // With hawk damage 20 and factors 1 and 0.5, the shots carry 20 and then 10.
            const float factor = factors[static_cast<std::size_t>(shotNumber_)];
            shot->Init(std::make_shared<Damage>(&hawk, target, hawk.DamageType(), hawk.Damage() * factor));
            shot->StartFlight();
        }
    }
    // Counted even when no shot was fired, so an event without a target uses up its factor.
    ++shotNumber_;
    if (shotNumber_ >= static_cast<int>(factors.size())) StopListenActivation();
}

}  // namespace tarnvale
