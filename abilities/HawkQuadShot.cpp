/*
 * Fires a volley in which each animation event makes one shot. Run takes the hawk's last target,
 * starts the animation and listens for its events; ActivateAbility then runs once per event, with
 * shotNumber_ choosing the damage factor. The event that uses up the factors gives input back,
 * starts the cooldown and stops the listening.
 */
#include "abilities/HawkQuadShot.h"

#include <nlohmann/json.hpp>

#include "abilities/AbilityShots.h"
#include "abilities/AreaStrike.h"
#include "abilities/FoxJerk.h"
#include "combat/AbilityOwnerControls.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(HawkQuadShot::Settings, AbilityBase::Settings, bulletTemplate)

TARNVALE_REGISTER_COMPONENT(HawkQuadShot);

void HawkQuadShot::Configure(const Settings& settings) {
    AbilityBase::Configure(settings);
    bulletTemplate_ = settings.bulletTemplate;
}

bool HawkQuadShot::InTheOffensiveZone(const engine::Vector3& enemyPosition, const engine::Transform& from,
                                      float radius) {
    // The fox's dash strip: the same depth along the facing and 4 units to each side.
    return FoxJerk::InTheOffensiveZone(enemyPosition, from, radius);
}

GamePerson* HawkQuadShot::GetNewTarget(const engine::Transform& from, float radius) {
    for (GamePerson* enemy : AreaStrike::EnemiesAround(from.Position(), radius)) {
        // The radius search covers a full circle, so this test drops enemies behind or too far to
        // the side. The first match wins, which need not be the nearest.
        if (InTheOffensiveZone(enemy->GetTransform().Position(), from, radius)) return enemy;
    }
    return nullptr;
}

std::vector<float> HawkQuadShot::Factors() {
    std::vector<float> factors = Parameters().NumberShotDamageCoef();
    if (factors.empty()) {
        // An empty list would leave the volley waiting for ever.
        Console::Error("HawkQuadShot", "Factors()", Id(), "has no shot factors; one shot of factor 1 is made");
        factors.push_back(1);
    }
    return factors;
}

bool HawkQuadShot::Run() {
    if (!CanActive() || !OwnerAlive()) return false;
    GamePerson* hawk = Owner();
    if (!hawk->IsValidLastTarget()) return false;
    currentTarget_ = hawk->LastTarget();
    SetState(AbilityState::Activating);
    StartAnimation(Type());
    if (!ListenActivation()) return false;
    // The count is both the factor index and the measure of the volley's end, so each volley has
    // to start from 0.
    shotNumber_ = 0;
    return true;
}

void HawkQuadShot::ActivateAbility() {
    if (!OwnerAlive()) return;
    GamePerson* hawk = Owner();
    AbilityOwnerControls* controls = OwnerControls();
    if (controls != nullptr) controls->DontListenInput();
    GamePerson* target = currentTarget_.Get();
    // The replacement is stored, so later shots stay on it. With no enemy ahead the shot is
    // skipped but still counted below, and the volley can finish.
    if (target == nullptr || target->IsDeath()) {
        target = GetNewTarget(hawk->GetTransform(), static_cast<float>(hawk->AttackRange()));
        currentTarget_ = target;
    }
    const std::vector<float> factors = Factors();
    // With four factors the index runs from 0 to 3, and a count of 4 would still read the last
    // one. Factors() never returns an empty list, so size() - 1 cannot wrap around.
    const std::size_t index = std::min(static_cast<std::size_t>(shotNumber_), factors.size() - 1);
    if (target != nullptr)
        (void)AbilityShots::MakeShot(bulletTemplate_, *hawk, *target, hawk->Damage() * factors[index], Id());
    ++shotNumber_;
    // The base Run belongs to the first shot alone; this class's own Run does not call it.
    if (shotNumber_ == 1) (void)AbilityBase::Run();
    // With four factors the first three events leave here, and the fourth goes on to close the
    // volley.
    if (static_cast<std::size_t>(shotNumber_) < factors.size()) return;
    if (controls != nullptr) controls->ListenInput();
    StartCooldown(Parameters().Cooldown());
    StopListenActivation();
}

}  // namespace tarnvale
