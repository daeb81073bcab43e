/*
 * Carries an ally's ability from its settings to its effect. Configure takes the settings, and
 * Init then ties the ability to its ally, applies the stored levels and follows the talent nodes.
 * The ability itself is either open or not; finer levels live in the nodes, and a change in either
 * raises OnAbilityLevelChanged. To act, RunAnimation or RunOnAnimationEvent checks the state and
 * starts the attack animation, while SpawnShot and FirstEnemyAhead help with the effect.
 */
#include "abilities/AllyAbilityBase.h"

#include "abilities/AreaStrike.h"
#include "abilities/FoxJerk.h"
#include "abilities/TalentTree.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "units/Ally.h"
#include "units/AllyAnimation.h"
#include "units/projectiles/ShotObject.h"

namespace tarnvale {

namespace {
constexpr const char* kClass = "AllyAbilityBase";
}  // namespace

void AllyAbilityBase::Configure(const Settings& settings) {
    settings_ = settings;
    if (!AbilityParameters::IsValidNodeId(settings_.id)) {
        engine::ReportDataError("ally ability id '" + settings_.id +
                                "' holds a separator of the level data; the id is cleared");
        settings_.id.clear();
    }
    if (settings_.lockTime < 0) {
        engine::ReportDataError("ally ability '" + settings_.id + "': lockTime below 0; it is 2");
        settings_.lockTime = 2;
    }
}

std::vector<AbilityParameters*> AllyAbilityBase::RootNodes() const {
    return TalentTree::AliveRoots(settings_.parameters);
}

std::string AllyAbilityBase::LevelData() const { return TalentTree::LevelData(upgraded_, settings_.parameters); }

void AllyAbilityBase::LevelUp() {
    // Opening has a single step, so a repeated call changes nothing and raises no event.
    if (!IsAvailableToLevelUp() || upgraded_) return;
    upgraded_ = true;
    ActionExtension::SafeInvoke(OnAbilityLevelChanged, *this);
}

void AllyAbilityBase::LevelDowngrade() {
    upgraded_ = false;
    ActionExtension::SafeInvoke(OnAbilityLevelChanged, *this);
}

int AllyAbilityBase::LevelSum() const { return TalentTree::LevelSum(Level(), settings_.parameters); }

ILevel* AllyAbilityBase::GetNodeLevelData(std::string_view nodeId) {
    // The ability stands in the tree under its own node id, so it answers for that id itself
    // before the nodes are searched.
    if (nodeId == settings_.nodeId) return this;
    return TalentTree::FindNode(settings_.parameters, nodeId);
}

IInfo* AllyAbilityBase::GetNodeInfoData(std::string_view nodeId) {
    // The ability itself is no info item; only its nodes are.
    if (nodeId == settings_.nodeId) return nullptr;
    return TalentTree::FindNode(settings_.parameters, nodeId);
}

const Parameters& AllyAbilityBase::Parameters() {
    // Filled anew on each call, so a level change shows at once. The result refers to the one
    // cached member: a reference kept from before changes with the next call.
    TalentTree::FillParameters(cachedValue_, upgraded_, settings_.baseValue, settings_.parameters);
    return cachedValue_;
}

bool AllyAbilityBase::CanActive() { return upgraded_ && Owner() != nullptr && !IsActive(); }

void AllyAbilityBase::Init(Ally& owner, const std::string& levelData) {
    owner_ = &owner;
    // Has to come before the stored levels and the listeners, which both walk the tree. With its
    // roots cleared the ability still works, on its base values and open flag.
    if (TalentTree::RepeatsNode(settings_.parameters)) {
        Console::Error(kClass, "Init()", "the talent tree of", settings_.id, "reaches a node twice; it is left out");
        settings_.parameters.clear();
    }
    // Empty data means nothing is stored: the open flag and the node levels stay as they are.
    if (!levelData.empty()) {
        // The partner's data comes from the server: an unreadable field is logged and skipped.
        const TalentTree::StoredLevels stored = TalentTree::ApplyLevelData(levelData, settings_.parameters);
        if (stored.open) {
            // Set directly, without OnAbilityLevelChanged: this is a restored state, not an
            // upgrade.
            upgraded_ = *stored.open;
        } else {
            Console::Error(kClass, "Init()", settings_.id,
                           "open flag of the partner's data is unreadable:", stored.openField, "; kept");
        }
        for (const std::string_view field : stored.unreadableNodes) {
            Console::Error(kClass, "Init()", settings_.id, "node entry of the partner's data is unreadable:", field);
        }
    }
    // Once per ability: a second Init must not double the level events.
    if (!nodesFollowed_) {
        nodesFollowed_ = true;
        // Bound after the stored levels are applied, so the first Init does not report them as
        // changes.
        TalentTree::FollowLevels(settings_.parameters, [self = engine::Ref<AllyAbilityBase>(this)] {
            if (AllyAbilityBase* ability = self.Get()) ability->NodeLevelChanged();
        });
    }
}

void AllyAbilityBase::NodeLevelChanged() { ActionExtension::SafeInvoke(OnAbilityLevelChanged, *this); }

void AllyAbilityBase::Destroy() {
    owner_ = nullptr;
    engine::Destroy(&GetGameObject());
}

GamePersonAnimation* AllyAbilityBase::OwnerAnimation() const {
    Ally* owner = Owner();
    return owner != nullptr ? owner->Animator() : nullptr;
}

void AllyAbilityBase::StartAnimation(AttackTypeEnum type) {
    // The Default type stands for no animation here, so it raises no event either.
    if (Owner() == nullptr || type == AttackTypeEnum::Default) return;
    // The answer is dropped on purpose: OnAbilityAnimationStarted follows even when the ally has
    // no animator or the attack is not taken.
    if (GamePersonAnimation* animation = OwnerAnimation()) (void)animation->Attack(type);
    ActionExtension::SafeInvoke(OnAbilityAnimationStarted, *this);
}

bool AllyAbilityBase::OwnerAlive() const {
    const Ally* owner = Owner();
    return owner != nullptr && !owner->IsDeath();
}

bool AllyAbilityBase::RunAnimation(bool stopMovement) {
    // Every check comes before the first effect, so a refused start neither halts the ally nor
    // raises an event.
    if (!CanActive() || !OwnerAlive()) return false;
    if (stopMovement) Owner()->StopMovement();
    StartAnimation(Type());
    return true;
}

bool AllyAbilityBase::RunOnAnimationEvent(bool stopMovement) {
    // True tells the caller that the start was accepted; it says nothing of whether
    // ListenActivation succeeded.
    if (!RunAnimation(stopMovement)) return false;
    (void)ListenActivation();
    return true;
}

// The projectile is returned with no damage order and not yet in flight, unlike one from
// AbilityShots::MakeShot; both are left to the caller.
ShotObject* AllyAbilityBase::SpawnShot(const engine::TemplateRef& shotTemplate) {
    Ally* owner = Owner();
    if (owner == nullptr) return nullptr;
    const std::shared_ptr<const engine::Template> loaded = shotTemplate.Load();
    if (!loaded) {
        Console::Error(kClass, "SpawnShot()", settings_.id, "shot template", shotTemplate.path, "is unknown");
        return nullptr;
    }
    const engine::Transform* pivot = owner->ShotPivot();
    engine::GameObject* shot =
        engine::ObjectPool::Spawn(loaded, pivot != nullptr ? pivot->Position() : owner->Position());
    // Searched through the children too, so the shot component need not sit on the template's
    // root.
    ShotObject* projectile = shot != nullptr ? shot->GetComponentInChildren<ShotObject>() : nullptr;
    if (projectile == nullptr) {
        Console::Error(kClass, "SpawnShot()", settings_.id, "shot template", shotTemplate.path, "holds no shot");
        // The object has already left the pool, so it is handed back, or each failed call would
        // leave one lying in the scene.
        if (shot != nullptr) (void)engine::ObjectPool::Despawn(shot);
    }
    return projectile;
}

GamePerson* AllyAbilityBase::FirstEnemyAhead(float range) {
    Ally* owner = Owner();
    if (owner == nullptr) return nullptr;
    // The range serves twice: first as the radius around the ally, then as the reach of the zone
    // in front of it. The first enemy to pass is taken in listed order, without comparing
    // distances.
    for (GamePerson* enemy : AreaStrike::EnemiesAround(owner->Position(), range)) {
        if (FoxJerk::InTheOffensiveZone(enemy->Position(), owner->GetTransform(), range)) return enemy;
    }
    return nullptr;
}

}  // namespace tarnvale
