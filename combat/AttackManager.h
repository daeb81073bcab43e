#pragma once

#include <memory>
#include <vector>

#include "combat/Damage.h"
#include "combat/DamageInfo.h"
#include "combat/DamageTypeEnum.h"
#include "foundation/tools/FrameOrder.h"
#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"

namespace tarnvale {

class GamePerson;

// The level's damage queue. An order is gated the moment it is handed in
// and, once accepted, waits for the late pass: every pending order is then
// run in arrival order, after every unit has had its frame. Refusals are
// silent: the order is spent and no callback runs.
class AttackManager final : public SingletonComponent<AttackManager> {
public:
    // Property markers of a hit: the intake skips its dodge roll on a forced
    // one; reactions to attacks ignore a passive one.
    static constexpr const char* DAMAGE_FORCED = "forced";
    static constexpr const char* DAMAGE_PASSIVE = "passive";

    // An order aimed at the mirror of a remote unit, for the cooperative mode
    // to send on. The order is spent as soon as the event returns: copy what
    // you need during the call.
    static inline engine::StaticEvent<void(Damage&)> OnNeedSendDamage;

    void Hit(std::shared_ptr<Damage> damage);
    void Hit(CombatPerson* aggressor, CombatPerson* target, DamageTypeEnum type, float amount);
    void Hit(CombatPerson* aggressor, CombatPerson* target, DamageTypeEnum type, float amount,
             DamageCallback positiveCallback, DamageCallback negativeCallback);
    void Hit(CombatPerson* aggressor, CombatPerson* target, DamageTypeEnum type, float amount,
             DamageCallback positiveCallback, DamageCallback negativeCallback,
             std::shared_ptr<DamageProperties> properties);
    void Hit(CombatPerson* aggressor, CombatPerson* target, DamageTypeEnum type, float amount,
             DamageCallback positiveCallback, DamageCallback negativeCallback, DamageEffects effects);
    void Hit(CombatPerson* aggressor, CombatPerson* target, DamageTypeEnum type, float amount,
             DamageCallback positiveCallback, DamageCallback negativeCallback, DamageEffects effects,
             std::shared_ptr<DamageProperties> properties);

    // Queues without the gate, even after the level has a result: damage the
    // game server reports for this client's units. The amount comes from the
    // wire, so one that is not a finite number of zero or more is refused.
    void ForceHit(std::shared_ptr<Damage> damage);

    // Drops every pending order without delivering it or calling back.
    void GameOver() { poolDamages_.clear(); }

    // The game's flow says whether the level has its result (hits are refused
    // from then on). Set once at start-up by the game above the combat core.
    static void SetGameOverQuery(bool (*query)());
    [[nodiscard]] static bool IsGameOver();

    // The orders waiting for the next drain.
    int PendingCount() const { return static_cast<int>(poolDamages_.size()); }

    int ExecutionOrder() const override { return FrameOrder::kDamageDrain; }

protected:
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<Damage>> poolDamages_;
    // The orders being run; kept between drains for its capacity.
    std::vector<std::shared_ptr<Damage>> draining_;
};

}  // namespace tarnvale
