/*
 * Takes in damage orders during the frame and delivers them together in the late update. The Hit
 * overloads all build an order and pass it to the one that applies the gate, while ForceHit checks
 * only the amount; accepted orders from both share one queue. The late update swaps that queue
 * with an empty list and runs each order, which hands its damage to the target and then disposes
 * itself. A refusal by the gate disposes the order as well, so a producer still holding it sees it
 * as spent.
 */
#include "combat/AttackManager.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "combat/DamageOrderAllocator.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(AttackManager);

namespace {
// One pointer for the whole process, not per manager. While it is null the level counts as not
// over and hits are let through.
bool (*gameOverQuery)() = nullptr;
}  // namespace

void AttackManager::SetGameOverQuery(bool (*query)()) { gameOverQuery = query; }

bool AttackManager::IsGameOver() { return gameOverQuery != nullptr && gameOverQuery(); }

void AttackManager::Hit(std::shared_ptr<Damage> damage) {
    if (!damage) {
        Console::Error("AttackManager", "Hit()", "no damage order was given");
        return;
    }
    if (IsGameOver()) {
        damage->Dispose();
        return;
    }
    // An order that has already run or been refused has no aggressor either, so handing it in
    // again ends here.
    const CombatPerson* aggressor = damage->AggressorPerson();
    // Mirrors of remote units deal their damage only through ForceHit.
    if (aggressor == nullptr || aggressor->IsServerControlled()) {
        damage->Dispose();
        return;
    }
    // A null target passes this test and is queued; Damage::Run then skips the delivery and only
    // disposes the order.
    if (const CombatPerson* target = damage->TargetPerson(); target != nullptr && target->IsServerControlled()) {
        // The remote side decides; nothing is delivered here.
        ActionExtension::SafeInvoke(OnNeedSendDamage, *damage);
        damage->Dispose();
        return;
    }
    // The same order may be queued twice before a drain. The first run disposes it, so the second
    // finds no aggressor and delivers nothing.
    poolDamages_.push_back(std::move(damage));
}

void AttackManager::Hit(CombatPerson* aggressor, CombatPerson* target, DamageTypeEnum type, float amount) {
    Hit(MakeDamageOrder(aggressor, target, type, amount));
}

void AttackManager::Hit(CombatPerson* aggressor, CombatPerson* target, DamageTypeEnum type, float amount,
                        DamageCallback positiveCallback, DamageCallback negativeCallback) {
    Hit(MakeDamageOrder(aggressor, target, type, amount, std::move(positiveCallback), std::move(negativeCallback)));
}

void AttackManager::Hit(CombatPerson* aggressor, CombatPerson* target, DamageTypeEnum type, float amount,
                        DamageCallback positiveCallback, DamageCallback negativeCallback,
                        std::shared_ptr<DamageProperties> properties) {
    // The empty effects only fill the place before the properties.
    Hit(MakeDamageOrder(aggressor, target, type, amount, std::move(positiveCallback), std::move(negativeCallback),
                        DamageEffects{}, std::move(properties)));
}

void AttackManager::Hit(CombatPerson* aggressor, CombatPerson* target, DamageTypeEnum type, float amount,
                        DamageCallback positiveCallback, DamageCallback negativeCallback, DamageEffects effects) {
    Hit(MakeDamageOrder(aggressor, target, type, amount, std::move(positiveCallback), std::move(negativeCallback),
                        std::move(effects)));
}

void AttackManager::Hit(CombatPerson* aggressor, CombatPerson* target, DamageTypeEnum type, float amount,
                        DamageCallback positiveCallback, DamageCallback negativeCallback, DamageEffects effects,
                        std::shared_ptr<DamageProperties> properties) {
    Hit(MakeDamageOrder(aggressor, target, type, amount, std::move(positiveCallback), std::move(negativeCallback),
                        std::move(effects), std::move(properties)));
}

void AttackManager::ForceHit(std::shared_ptr<Damage> damage) {
    if (!damage) {
        Console::Error("AttackManager", "ForceHit()", "no damage order was given");
        return;
    }
    const float amount = damage->Amount();
    // The finite test is needed beside the comparison, because NaN < 0 is false and would pass; 0
    // itself is accepted.
    if (!std::isfinite(amount) || amount < 0) {
        Console::Error("AttackManager", "ForceHit()",
                       "refused an amount that is not a finite number of 0 or more:", amount);
        return;
    }
    poolDamages_.push_back(std::move(damage));
}

void AttackManager::OnLateUpdate() {
    if (poolDamages_.empty()) return;
    // What the orders' own handlers queue now waits for the next frame. The
    // two lists trade places, so neither gives its room back.
    draining_.swap(poolDamages_);
    // Handlers may call Hit from inside Run: with A and B draining, an order C queued by A lands
    // in the other list, so this loop's iterators stay valid and C runs in the next late update.
    for (const std::shared_ptr<Damage>& damage : draining_) damage->Run();
    draining_.clear();
}

void AttackManager::OnDestroy() {
    // The event is static and would otherwise keep its subscribers after this manager is gone;
    // they have to subscribe again for the next one.
    OnNeedSendDamage.Clear();
    poolDamages_.clear();
    draining_.clear();
}

}  // namespace tarnvale
