/*
 * Collects damage orders and runs them together in the late update, in the order they were queued,
 * not at the moment of the hit. The Hit overloads that take separate values build an order and
 * hand it to the first one, which refuses it, passes it to the sending event or queues it.
 * ForceHit checks only that the order exists and its amount is usable.
 */
#include "units/AttackManager.h"

#include <cmath>
#include <utility>

#include "foundation/flow/GameManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(AttackManager);

void AttackManager::Hit(std::shared_ptr<Damage> damage) {
    if (!damage) {
        Console::Error("AttackManager", "Hit()", "no damage order was given");
        return;
    }
    if (GameManager::IsGameOver()) {
        damage->Dispose();
        return;
    }
    const GamePerson* aggressor = damage->Aggressor();
    // Mirrors of remote units deal their damage only through ForceHit.
    if (aggressor == nullptr || aggressor->IsServerControlled()) {
        // An order with no aggressor ends here too, whereas one with no target goes on to the
        // queue.
        damage->Dispose();
        return;
    }
    if (const GamePerson* target = damage->Target(); target != nullptr && target->IsServerControlled()) {
        // The remote side decides; nothing is delivered here.
        ActionExtension::SafeInvoke(OnNeedSendDamage, *damage);
        // Comes after the event because the listeners are handed this same order and need it
        // before it is disposed.
        damage->Dispose();
        return;
    }
    poolDamages_.push_back(std::move(damage));
}

void AttackManager::Hit(GamePerson* aggressor, GamePerson* target, DamageTypeEnum type, float amount) {
    Hit(std::make_shared<Damage>(aggressor, target, type, amount));
}

void AttackManager::Hit(GamePerson* aggressor, GamePerson* target, DamageTypeEnum type, float amount,
                        DamageCallback positiveCallback, DamageCallback negativeCallback) {
    Hit(std::make_shared<Damage>(aggressor, target, type, amount, std::move(positiveCallback),
                                 std::move(negativeCallback)));
}

void AttackManager::Hit(GamePerson* aggressor, GamePerson* target, DamageTypeEnum type, float amount,
                        DamageCallback positiveCallback, DamageCallback negativeCallback,
                        std::shared_ptr<DamageProperties> properties) {
    // The empty effects only fill the place ahead of the properties, which come last in the
    // constructor.
    Hit(std::make_shared<Damage>(aggressor, target, type, amount, std::move(positiveCallback),
                                 std::move(negativeCallback), DamageEffects{}, std::move(properties)));
}

void AttackManager::Hit(GamePerson* aggressor, GamePerson* target, DamageTypeEnum type, float amount,
                        DamageCallback positiveCallback, DamageCallback negativeCallback, DamageEffects effects) {
    Hit(std::make_shared<Damage>(aggressor, target, type, amount, std::move(positiveCallback),
                                 std::move(negativeCallback), std::move(effects)));
}

void AttackManager::Hit(GamePerson* aggressor, GamePerson* target, DamageTypeEnum type, float amount,
                        DamageCallback positiveCallback, DamageCallback negativeCallback, DamageEffects effects,
                        std::shared_ptr<DamageProperties> properties) {
    Hit(std::make_shared<Damage>(aggressor, target, type, amount, std::move(positiveCallback),
                                 std::move(negativeCallback), std::move(effects), std::move(properties)));
}

// Does not look at game over, aggressor or target, which is how a hit by or on a server-controlled
// unit reaches the queue. The caller must already have settled that the hit counts.
void AttackManager::ForceHit(std::shared_ptr<Damage> damage) {
    if (!damage) {
        Console::Error("AttackManager", "ForceHit()", "no damage order was given");
        return;
    }
    const float amount = damage->Amount();
    // NaN compares false with everything, so the test for a negative amount alone would let it
    // through. Amounts of 0 and 12.5 are queued, while -1 and infinity are logged and refused.
    if (!std::isfinite(amount) || amount < 0) {
        Console::Error("AttackManager", "ForceHit()",
                       "refused an amount that is not a finite number of 0 or more:", amount);
        return;
    }
    poolDamages_.push_back(std::move(damage));
}

void AttackManager::OnLateUpdate() {
    if (poolDamages_.empty()) return;
    // What the orders' own handlers queue now waits for the next frame.
    std::vector<std::shared_ptr<Damage>> snapshot;
    // Empties the member queue before the first order runs, so a handler that calls Hit never
    // grows the vector being walked. With three orders waiting and one of them adding another,
    // three run now and one in the next late update.
    snapshot.swap(poolDamages_);
    // The local list keeps each order alive through its Run, even if the queue is cleared
    // meanwhile. Game over is not tested again, so an order accepted before the end is still run.
    for (const std::shared_ptr<Damage>& damage : snapshot) damage->Run();
}

void AttackManager::OnDestroy() {
    OnNeedSendDamage.Clear();
    // Orders still waiting are dropped without being run.
    poolDamages_.clear();
}

}  // namespace tarnvale
