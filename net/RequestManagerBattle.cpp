// What a client tells the server of the units of an online game.
#include <string>
#include <utility>
#include <vector>

#include "foundation/tools/Console.h"
#include "net/RequestManager.h"

namespace tarnvale {

// ---- units of an online game ---------------------------------------------------------

void RequestManager::HeroSpawned(int personId, HeroType heroType, int heroHealth, int heroMana, int heroExperience,
                                 int heroLevel, const engine::Vector3& position, float moveSpeed, float visualRange,
                                 const std::vector<std::string>& abilityData) {
    // Only the number of abilities is logged; the texts themselves go into the record through
    // Texts(). The hero kind is cast to its number in both places.
    Console::DebugLog(kLogClass, "HeroSpawned()", "Hero spawned", personId, "heroType", static_cast<int>(heroType),
                      "level", heroLevel, "position", position, "moveSpeed", moveSpeed, "abilityData",
                      abilityData.size(), "visualRange", visualRange);
    // A hero just spawned stands still.
    AddEmitRequest(
        "mainHeroSpawned",
        MakeProto<OutProtoMainHeroSpawned>(personId, static_cast<int>(heroType), heroHealth, heroMana, heroExperience,
                                           heroLevel, position, moveSpeed, 0.0f, Texts(abilityData), visualRange),
        0);
}

// Queues the death notice and changes no class-level state: gameId_ keeps its value, so the game
// goes on for this client until something else ends it.
void RequestManager::HeroDead(int personId) {
    Console::Error("hero dead", personId);
    AddEmitRequest("mainHeroIsDead", MakeProto<OutProtoMainHeroIsDead>(personId), 0);
}

// Carries the unit's id alone. The wave the enemy came from travels in LogKillEnemy's separate
// request, and neither method calls the other.
void RequestManager::EnemyDead(int personId) {
    Console::DebugLog(kLogClass, "EnemyDead()", "Enemy dead", personId);
    AddEmitRequest("enemyIsDead", MakeProto<OutProtoEnemyIsDead>(personId), 0);
}

// Both ids are plain ints, so a swapped pair compiles. The record takes the attacker first and its
// target second, while the log line prints them the other way round.
void RequestManager::ChangeAttackTarget(int personId, int targetId) {
    Console::DebugLog(kLogClass, "ChangeAttackTarget()", "Set new attack target", targetId, "for", personId);
    AddEmitRequest("attackTargetChanged", MakeProto<OutProtoAttackTargetChanged>(personId, targetId), 0);
}

// Same pair of ids as ChangeAttackTarget, under its own event and record type. Neither call
// implies the other, so a unit that changes both needs both calls.
void RequestManager::ChangeAimOfPersecution(int personId, int targetId) {
    Console::DebugLog(kLogClass, "ChangeAimOfPersecution()", "Set new aim of persecution", targetId, "for", personId);
    AddEmitRequest("aimOfPersecutionChanged", MakeProto<OutProtoAimOfPersecutionChanged>(personId, targetId), 0);
}

void RequestManager::UpdateMoveTo(ProtoRef<ProtoPersonPosition> destination) {
    // The check guards only the log line, which reads through the reference. A null destination
    // skips the log and is still queued.
    if (destination) {
        Console::DebugLog(kLogClass, "UpdateMoveTo()", "New destination for", destination->personId,
                          destination->moveSpeed);
    }
    // The reference is given away here, so anything that reads destination has to stand above this
    // line.
    AddEmitRequest("moveDestinationChanged", MakeProto<OutProtoMoveDestination>(std::move(destination)), 0);
}

// The colour goes to the server with the text but is left out of the log.
void RequestManager::AttackHitDone(int personId, const std::string& message, const engine::Color& color) {
    Console::DebugLog(kLogClass, "AttackHitDone()", "Attack hit done for", personId, "message", message);
    AddEmitRequest("attackHitResult", MakeProto<OutProtoAttackHitResult>(personId, message, color), 0);
}

// The record holds the aggressor first and the target second, the reverse of the log line. The
// amount goes as given: no range or sign check happens here.
void RequestManager::SendDamage(int aggressorId, int targetId, int damageType, float amount) {
    Console::DebugLog(kLogClass, "SendDamage()", "Send damage for", targetId, "from", aggressorId);
    AddEmitRequest("applyDamage", MakeProto<OutProtoSendDamage>(aggressorId, targetId, damageType, amount), 0);
}

void RequestManager::RunAttackAnimation(int personId, AttackTypeEnum attackType) {
    // The enumerator's number is what the server receives, so renumbering AttackTypeEnum changes
    // the meaning of the request. An enumerator of value 3 is sent as 3.
    const auto attack = static_cast<std::int32_t>(attackType);
    Console::DebugLog(kLogClass, "RunAttackAnimation()", "Run attack animation for", personId, "attackType", attack);
    AddEmitRequest("runAttackAnimation", MakeProto<OutProtoPlayAttackAnimation>(personId, attack), 0);
}

// The ability is named by the same enum as an attack animation; only the event name and the record
// type tell the two requests apart.
void RequestManager::HeroUseAbility(int personId, AttackTypeEnum attackType) {
    const auto attack = static_cast<std::int32_t>(attackType);
    Console::DebugLog(kLogClass, "HeroUseAbility()", "Hero", personId, "use ability", attack);
    AddEmitRequest("heroUseAbility", MakeProto<OutProtoHeroUseAbility>(personId, attack), 0);
}

// Nothing here remembers which effects are active, so a repeated call passes on a repeated
// request. DeactivateEffect names an effect by the same two ids.
void RequestManager::ActivateEffect(int personId, int effectId) {
    Console::DebugLog(kLogClass, "ActivateEffect()", "Activate effect", effectId, "to", personId);
    AddEmitRequest("effectActivated", MakeProto<OutProtoAddEffect>(personId, effectId), 0);
}

void RequestManager::DeactivateEffect(int personId, int effectId) {
    Console::DebugLog(kLogClass, "DeactivateEffect()", "Deactivate effect", effectId, "from", personId);
    // The server knows the event by this spelling.
    AddEmitRequest("effecDeactivated", MakeProto<OutProtoRemoveEffect>(personId, effectId), 0);
}

void RequestManager::CreatePersonOnMap(int personId, PersonType personType, const engine::Vector3& spawnPosition) {
    // Converted once, so that the log and the record show the same number. As with attack kinds,
    // the values of PersonType are part of what the server reads.
    const auto type = static_cast<std::int32_t>(personType);
    Console::DebugLog(kLogClass, "CreatePersonOnMap()", "I create person", personId, "type", type, "position",
                      spawnPosition);
    AddEmitRequest("personCreated", MakeProto<OutProtoPersonCreatedOnMap>(personId, type, spawnPosition), 0);
}

void RequestManager::DestroyPersonOnMap(int personId) {
    Console::DebugLog(kLogClass, "DestroyPersonOnMap()", "I destroy person", personId);
    AddEmitRequest("personDestroyed", MakeProto<OutProtoPersonDestroyedOnMap>(personId), 0);
}

void RequestManager::UpdatePositions(PositionList positions) {
    // An empty list still goes: the server reads it as "nobody moved".
    if (!positions) positions = MakeProtoArray<ProtoRef<ProtoPersonPosition>>();
    // The list is taken by value and moved into the record, which spares a copy of the references.
    // The replacement above has to come first, because the record must never get an absent list.
    AddEmitRequest("positionsChanged", MakeProto<OutProtoPositionsChanged>(std::move(positions)), 0);
}

// Sends the resulting value, not the difference: a unit that falls from 100 to 70 out of 100 is
// reported as 70 and 100. Nothing is clamped here.
void RequestManager::ChangeHealth(int personId, int currentValue, int maxValue) {
    Console::DebugLog(kLogClass, "ChangeHealth()", "I change health", personId, "to", currentValue);
    AddEmitRequest("healthValueChanged", MakeProto<OutProtoHealthValueChanged>(personId, currentValue, maxValue), 0);
}

// The maximum travels with every change, so a change of the maximum alone is reported by passing
// the current value again.
void RequestManager::ChangeMana(int personId, int currentValue, int maxValue) {
    Console::DebugLog(kLogClass, "ChangeMana()", "I change mana", personId, "to", currentValue);
    AddEmitRequest("manaValueChanged", MakeProto<OutProtoManaValueChanged>(personId, currentValue, maxValue), 0);
}

// The third value is the amount needed, not the amount missing by name or by any subtraction here:
// 40 and 100 go out as 40 and 100.
void RequestManager::ChangeExperience(int personId, int currentValue, int needValue) {
    Console::DebugLog(kLogClass, "ChangeExperience()", "I change experience", personId, "to", currentValue, "need",
                      needValue);
    AddEmitRequest("experienceValueChanged",
                   MakeProto<OutProtoExperienceValueChanged>(personId, currentValue, needValue), 0);
}

// Reports the level only. New experience values after a level gained need a ChangeExperience call
// of their own.
void RequestManager::ChangeLevel(int personId, int currentValue) {
    Console::DebugLog(kLogClass, "ChangeLevel()", "I change level", personId, "to", currentValue);
    AddEmitRequest("levelValueChanged", MakeProto<OutProtoLevelValueChanged>(personId, currentValue), 0);
}

}  // namespace tarnvale
