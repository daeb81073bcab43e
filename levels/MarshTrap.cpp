/*
 * Runs a marsh that slows the enemies standing in it. The arming trigger reports who entered and
 * PersonEntered turns that into a state request, while contacts with the marsh itself go through
 * Touched and OnTriggerExit. Two records are kept in step: enemies_ lists who is slowed, and
 * slowedContacts_ maps a collider's id to its enemy so that repeated contacts end early. An enemy
 * gets one slowing order when it joins the list, and loses its effects when it leaves or when
 * DeactivateTrap empties the marsh.
 */
#include "levels/MarshTrap.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "abilities/StatChangingEffects.h"
#include "combat/AttackManager.h"
#include "combat/Damage.h"
#include "combat/DamageOrderAllocator.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/Timer.h"
#include "foundation/tools/Console.h"
#include "levels/GamePersonInfoPanelControl.h"
#include "levels/LevelContact.h"
#include "levels/MapManager.h"
#include "levels/TrapEffectController.h"
#include "levels/TrapTriggerEvent.h"
#include "units/Enemy.h"
#include "units/GamePersonSettingsJson.h"

namespace tarnvale {

// Keys missing from the data keep the defaults of Settings: without attackRange the range is 0,
// and the aura's start size comes out as 0 too.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MarshTrap::Settings, TARNVALE_GAME_PERSON_SETTINGS_FIELDS,
                                                trapParametersTemplate, infinityWorkTimer, attackRange,
                                                speedDecreasePersent, auraFlloat, activeState, prepareTrapTrigger)
TARNVALE_REGISTER_COMPONENT(MarshTrap);

void MarshTrap::PersonCreate() {
    trapEffectController_ = GetComponent<TrapEffectController>();
    if (TrapTriggerEvent* trigger = settings_.prepareTrapTrigger.Get()) {
        Listen(trigger->OnPersonEnter, [this](tarnvale::PersonType type) { PersonEntered(type); });
    } else {
        Console::Error("MarshTrap", "OnCreate()", GetGameObject().Name(),
                       "has no arming trigger; only enemies wake it");
    }
    InitTrapParameters();
    if (engine::ParticleEmitter* aura = settings_.auraFlloat.Get()) {
        // The size grows with the range, four units for each: a range of 5 gives a start size of
        // 20.
        aura->SetStartSize(static_cast<float>(AttackRange()) * 4.0f);
    }
    // The marker is made when the game's start is announced, not while the trap is being created.
    Listen(GameManager::OnStartGame, [this] { CreateMinimapPoint(); });
}

void MarshTrap::TrapStart() {
    if (GamePersonInfoPanelControl* bars = GamePersonInfoPanelControl::ExistingInstance()) bars->AssignInfoBar(*this);
    if (Timer* timer = ActiveTimer()) timer->StartTimer();
    // Touched ignores every contact in this state, so an enemy standing in the marsh is not slowed
    // until the state changes.
    UpdateState(TrapState::Inactive);
}

void MarshTrap::TrapDestroy() {
    enemies_.clear();
    slowedContacts_.clear();
}

void MarshTrap::ActivateTrap() {
    Trap::ActivateTrap();
    if (engine::GameObject* shown = settings_.activeState.Get()) shown->SetActive(true);
    SubscribeActiveTime();
    Console::Log("MarshTrap", "ActivateTrap()", GetGameObject().Name(), "is active");
}

void MarshTrap::DeactivateTrap() {
    Trap::DeactivateTrap();
    if (engine::GameObject* shown = settings_.activeState.Get()) shown->SetActive(false);
    if (TrapTriggerEvent* trigger = settings_.prepareTrapTrigger.Get()) trigger->Activate();
    if (TrapEffectController* stones = trapEffectController_.Get()) stones->PlayInactiveTrapAnimation();
    // A copy: taking effects off may run handlers that touch the list.
    const std::vector<engine::Ref<GamePerson>> slowed = std::move(enemies_);
    // Both records are emptied before the first release, so a handler run by RemoveAllEffects
    // finds no enemy listed, and the loop walks a local list that such a handler cannot change.
    enemies_.clear();
    slowedContacts_.clear();
    for (const engine::Ref<GamePerson>& held : slowed) {
        // An enemy destroyed while it was slowed leaves an empty reference here and is passed
        // over.
        if (GamePerson* enemy = held.Get()) Release(*enemy);
    }
}

void MarshTrap::PrepareTrap() {
    if (TrapEffectController* stones = trapEffectController_.Get()) stones->PlayPrepareTrapAnimation();
    // The flag is set on the first arming only; later armings find it set and leave it alone.
    if (!Used()) SetUsed(true);
    Trap::PrepareTrap();
    Console::Log("MarshTrap", "PrepareTrap()", GetGameObject().Name(), "is armed");
}

void MarshTrap::CreateMinimapPoint() {
    if (MapManager* map = MapManager::ExistingInstance()) map->CreateMarshTrapPoint(GetGameObject());
}

// An enemy asks for Active at once and a hero for Prepare; a person of another type changes
// nothing.
void MarshTrap::PersonEntered(tarnvale::PersonType type) {
    if (type == PersonType::Enemy) {
        UpdateState(TrapState::Active);
    } else if (type == PersonType::Hero) {
        UpdateState(TrapState::Prepare);
    }
}

// Reached from both enter and stay, so an enemy that was already inside when the marsh was armed
// is caught by its next stay contact. Colliders that belong to no enemy are dropped before any
// state change.
void MarshTrap::Touched(engine::Collider& other) {
    if (CurrentTrapState() == TrapState::Inactive) return;
    // Known contacts are exactly the enemies in the list: leaving and drying up drop them.
    const auto known = slowedContacts_.find(other.InstanceId());
    // The reference is tested as well as the id: if the recorded enemy no longer exists, the
    // contact is looked up afresh.
    if (known != slowedContacts_.end() && known->second) return;
    Enemy* enemy = UnitOnContact<Enemy>(other);
    if (enemy == nullptr) return;
    // The first enemy to touch an armed marsh switches it on, and that same enemy is slowed
    // straight after.
    if (CurrentTrapState() == TrapState::Prepare) UpdateState(TrapState::Active);
    SetNegativeEffect(*enemy);
    slowedContacts_.insert_or_assign(other.InstanceId(), engine::Ref<GamePerson>(enemy));
}

void MarshTrap::OnTriggerExit(engine::Collider& other) {
    // Forgotten before the state is checked, so the contact does not linger when the marsh is not
    // working, and coming back in counts as a new one.
    slowedContacts_.erase(other.InstanceId());
    if (CurrentTrapState() != TrapState::Active) return;
    Enemy* enemy = UnitOnContact<Enemy>(other);
    if (enemy == nullptr) return;
    const auto found = std::find_if(enemies_.begin(), enemies_.end(),
                                    [enemy](const engine::Ref<GamePerson>& held) { return held.Get() == enemy; });
    // An enemy that is not listed is left alone, because Release would strip effects that did not
    // come from the marsh.
    if (found == enemies_.end()) return;
    enemies_.erase(found);
    Release(*enemy);
}

void MarshTrap::SetNegativeEffect(GamePerson& enemy) {
    const bool slowed = std::any_of(enemies_.begin(), enemies_.end(),
                                    [&enemy](const engine::Ref<GamePerson>& held) { return held.Get() == &enemy; });
    if (slowed) return;
    // Listed before the order goes out, so a handler of the hit that calls back here for the same
    // enemy stops at the check above.
    enemies_.emplace_back(&enemy);
    DamageEffects effects;
    // No time is counted here for the slowdown; it is Release that takes it off. The order itself
    // carries only the small kSlowdownDamage.
    effects.push_back(std::make_shared<EffectDragonSlowdown>(std::numeric_limits<float>::infinity(), 0.0f,
                                                             settings_.speedDecreasePersent));
    auto order = MakeDamageOrder(this, &enemy, DamageTypeEnum::Magic, kSlowdownDamage, DamageCallback{},
                                 DamageCallback{}, std::move(effects), MakeDamageProperties());
    if (AttackManager* attacks = AttackManager::ExistingInstance()) attacks->Hit(std::move(order));
    Console::Log("MarshTrap", "SetNegativeEffect()", GetGameObject().Name(), "slows", enemy.GetGameObject().Name(),
                 "by", settings_.speedDecreasePersent);
}

void MarshTrap::Release(GamePerson& enemy) { enemy.RemoveAllEffects(); }

}  // namespace tarnvale
