/*
 * Turns an effect type into a playing object taken from the pool. PlayEffect, called directly or
 * through a raised request, finds the template in the settings; CreateEffect then spawns an
 * instance, records it, sets life time and owner, places it and plays it. The record lasts as long
 * as the manager, which destroys the remaining objects at its own end.
 */
#include "presentation/GamePlayEffectsManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ObjectPool.h"
#include "units/GamePlayEffectRequests.h"

namespace tarnvale {

// The field names are also the JSON keys, so renaming one, even effecTap, cuts it off from the
// saved data. A missing key leaves the field at its default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GamePlayEffectsManager::Settings, effectLevelUp, effectMoney, effecTap,
                                                effectHPpotion, effectBurningEnemy, effectRevivalHero,
                                                effectMPIgnoringMobs, effectMPIgnoringHero, effectMPCreationMobs,
                                                effectMPCreationHero, effectMPRageMobs, effectMPRageHero, effectStun)
TARNVALE_REGISTER_COMPONENT(GamePlayEffectsManager);

// The pointer leads into settings_, so it must not outlive the manager. With no default label, a
// compiler can warn about a type that has no case.
const engine::TemplateRef* GamePlayEffectsManager::TemplateFor(GamePlayEffectType type) const {
    switch (type) {
        case GamePlayEffectType::LevelUP: return &settings_.effectLevelUp;
        case GamePlayEffectType::Money: return &settings_.effectMoney;
        case GamePlayEffectType::Tap: return &settings_.effecTap;
        case GamePlayEffectType::HpPotion: return &settings_.effectHPpotion;
        case GamePlayEffectType::BurningEnemy: return &settings_.effectBurningEnemy;
        case GamePlayEffectType::RevivalHero: return &settings_.effectRevivalHero;
        case GamePlayEffectType::IgnoringMobs: return &settings_.effectMPIgnoringMobs;
        case GamePlayEffectType::IgnotingHero: return &settings_.effectMPIgnoringHero;
        case GamePlayEffectType::CreationMobs: return &settings_.effectMPCreationMobs;
        case GamePlayEffectType::CreationHero: return &settings_.effectMPCreationHero;
        case GamePlayEffectType::RageMobs: return &settings_.effectMPRageMobs;
        case GamePlayEffectType::RageHero: return &settings_.effectMPRageHero;
        case GamePlayEffectType::Stun: return &settings_.effectStun;
        case GamePlayEffectType::BackStabEnemy: return nullptr;  // no effect of its own
    }
    return nullptr;
}

GamePlayEffect* GamePlayEffectsManager::PlayEffect(const engine::Vector3& position, GamePlayEffectType type,
                                                   engine::Transform* parent, float lifeTime, GamePerson* owner) {
    const engine::TemplateRef* effectTemplate = TemplateFor(type);
    if (effectTemplate == nullptr) return nullptr;
    return CreateEffect(position, *effectTemplate, parent, lifeTime, owner);
}

GamePlayEffect* GamePlayEffectsManager::CreateEffect(const engine::Vector3& position,
                                                     const engine::TemplateRef& effectTemplate,
                                                     engine::Transform* parent, float lifeTime, GamePerson* owner) {
    const auto templ = effectTemplate.Load();
    if (!templ) {
        Console::Error("GamePlayEffectsManager", "CreateEffect()", "no effect template at", effectTemplate.path);
        return nullptr;
    }
    engine::GameObject* instance = engine::ObjectPool::Spawn(templ, position);
    if (instance == nullptr) return nullptr;
    GamePlayEffect* effect = instance->GetComponent<GamePlayEffect>();
    // The spawned object goes back to the pool here, since the caller gets no pointer to return it
    // by.
    if (effect == nullptr) {
        Console::Error("GamePlayEffectsManager", "CreateEffect()",
                       "template has no GamePlayEffect:", effectTemplate.path);
        (void)engine::ObjectPool::Despawn(instance);
        return nullptr;
    }
    // The pool can hand out an instance that is already recorded. Three plays on one reused object
    // keep one entry, not three, at the cost of a scan through the list.
    const bool known = std::any_of(effectInstances_.begin(), effectInstances_.end(),
                                   [instance](const auto& recorded) { return recorded.Get() == instance; });
    if (!known) effectInstances_.emplace_back(instance);
    // Init comes before Play so that the play starts with this life time and owner. At a life time
    // of 0 Init is skipped, and the owner argument is then not used.
    if (lifeTime > 0) effect->Init(lifeTime, owner);
    engine::Transform& placed = instance->GetTransform();
    if (parent == nullptr) {
        placed.SetParent(&GetTransform());
    } else {
        // Under a parent the position is an offset in the parent's space.
        placed.SetParent(parent);
        placed.SetLocalScale(engine::Vector3(1, 1, 1));
        placed.SetLocalPosition(position);
    }
    effect->Play();
    return effect;
}

void GamePlayEffectsManager::StopEffect(GamePlayEffect* effect) {
    if (effect != nullptr) effect->StopAndDestroy();
}

// Requests carry no life time or owner, so these effects play with the defaults of PlayEffect,
// without Init.
void GamePlayEffectsManager::OnCreate() {
    Listen(GamePlayEffectRequests::OnGamePlayEffectRequested,
           [this](const engine::Vector3& position, GamePlayEffectType type, engine::Transform* parent) {
               (void)PlayEffect(position, type, parent);
           });
}

// Instances may hang under other parents, so they are found through the list; a ref whose object
// is gone gives null and is skipped.
void GamePlayEffectsManager::OnDestroy() {
    for (const auto& recorded : effectInstances_) {
        if (engine::GameObject* instance = recorded.Get()) engine::Destroy(instance);
    }
    effectInstances_.clear();
}

}  // namespace tarnvale
