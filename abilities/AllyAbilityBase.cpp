#include "abilities/AllyAbilityBase.h"

#include <unordered_set>

#include "abilities/AreaStrike.h"
#include "abilities/FoxJerk.h"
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
    std::vector<AbilityParameters*> out;
    for (const auto& node : settings_.parameters) {
        if (AbilityParameters* alive = node.Get()) out.push_back(alive);
    }
    return out;
}

std::string AllyAbilityBase::LevelData() const {
    std::string data(TextFormat::BoolText(upgraded_));
    for (const AbilityParameters* node : RootNodes()) node->AppendLevelData(data);
    return data;
}

void AllyAbilityBase::LevelUp() {
    if (!IsAvailableToLevelUp() || upgraded_) return;
    upgraded_ = true;
    ActionExtension::SafeInvoke(OnAbilityLevelChanged, *this);
}

void AllyAbilityBase::LevelDowngrade() {
    upgraded_ = false;
    ActionExtension::SafeInvoke(OnAbilityLevelChanged, *this);
}

int AllyAbilityBase::LevelSum() const {
    int sum = Level();
    for (const AbilityParameters* node : RootNodes()) sum += node->LevelSum();
    return sum;
}

AbilityParameters* AllyAbilityBase::FindNode(std::string_view nodeId) const {
    for (AbilityParameters* node : RootNodes()) {
        if (AbilityParameters* found = node->GetNode(nodeId)) return found;
    }
    return nullptr;
}

ILevel* AllyAbilityBase::GetNodeLevelData(std::string_view nodeId) {
    if (nodeId == settings_.nodeId) return this;
    return FindNode(nodeId);
}

IInfo* AllyAbilityBase::GetNodeInfoData(std::string_view nodeId) {
    // The ability itself is no info item; only its nodes are.
    if (nodeId == settings_.nodeId) return nullptr;
    return FindNode(nodeId);
}

const Parameters& AllyAbilityBase::Parameters() {
    cachedValue_.Clear();
    if (upgraded_) cachedValue_.CopyFrom(settings_.baseValue);
    for (const AbilityParameters* node : RootNodes()) {
        if (node->Level() > 0) node->GetParameters(cachedValue_);
    }
    return cachedValue_;
}

bool AllyAbilityBase::CanActive() { return upgraded_ && Owner() != nullptr && !IsActive(); }

namespace {

// True when some node is reachable twice: such a tree would be walked forever.
bool TreeRepeatsNode(const std::vector<AbilityParameters*>& roots) {
    std::unordered_set<const AbilityParameters*> seen;
    std::vector<const AbilityParameters*> pending(roots.begin(), roots.end());
    while (!pending.empty()) {
        const AbilityParameters* node = pending.back();
        pending.pop_back();
        if (!seen.insert(node).second) return true;
        for (const AbilityParameters* child : node->NextParameters()) pending.push_back(child);
    }
    return false;
}

}  // namespace

void AllyAbilityBase::Init(Ally& owner, const std::string& levelData) {
    owner_ = &owner;
    if (TreeRepeatsNode(RootNodes())) {
        Console::Error(kClass, "Init()", "the talent tree of", settings_.id, "reaches a node twice; it is left out");
        settings_.parameters.clear();
    }
    if (!levelData.empty()) {
        std::vector<std::string_view> fields;
        std::string_view rest(levelData);
        while (true) {
            const std::size_t cut = rest.find(';');
            fields.push_back(rest.substr(0, cut));
            if (cut == std::string_view::npos) break;
            rest.remove_prefix(cut + 1);
        }
        // The partner's data comes from the server: an unreadable field is logged and skipped.
        if (const auto open = TextFormat::ParseBool(fields.front())) {
            upgraded_ = *open;
        } else {
            Console::Error(kClass, "Init()", settings_.id,
                           "open flag of the partner's data is unreadable:", fields.front(), "; kept");
        }
        for (std::size_t i = 1; i < fields.size(); ++i) {
            const std::string_view field = fields[i];
            const std::size_t bar = field.find('|');
            const auto level =
                bar == std::string_view::npos ? std::nullopt : TextFormat::ParseInt32(field.substr(bar + 1));
            if (!level) {
                Console::Error(kClass, "Init()", settings_.id,
                               "node entry of the partner's data is unreadable:", field);
                continue;
            }
            for (AbilityParameters* node : RootNodes()) node->InitLevel(field.substr(0, bar), *level);
        }
    }
    // Once per ability: a second Init must not double the level events.
    if (!nodesFollowed_) {
        nodesFollowed_ = true;
        engine::Ref<AllyAbilityBase> self(this);
        for (AbilityParameters* node : RootNodes()) {
            node->Init([self](AbilityParameters&) {
                if (AllyAbilityBase* ability = self.Get()) ability->NodeLevelChanged();
            });
        }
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
    if (Owner() == nullptr || type == AttackTypeEnum::Default) return;
    if (GamePersonAnimation* animation = OwnerAnimation()) (void)animation->Attack(type);
    ActionExtension::SafeInvoke(OnAbilityAnimationStarted, *this);
}

bool AllyAbilityBase::OwnerAlive() const {
    const Ally* owner = Owner();
    return owner != nullptr && !owner->IsDeath();
}

bool AllyAbilityBase::ListenActivation() {
    GamePersonAnimation* animation = OwnerAnimation();
    if (animation == nullptr) {
        Console::Error(kClass, "ListenActivation()", settings_.id, "owner has no animation bridge");
        return false;
    }
    engine::Event<void()>* event = nullptr;
    switch (Type()) {
        case AttackTypeEnum::First: event = &animation->OnCustomOneCall; break;
        case AttackTypeEnum::Second: event = &animation->OnCustomTwoCall; break;
        case AttackTypeEnum::Third: event = &animation->OnCustomThreeCall; break;
        case AttackTypeEnum::Default: return false;
    }
    engine::Ref<AllyAbilityBase> self(this);
    activation_ = event->Subscribe([self] {
        if (AllyAbilityBase* ability = self.Get()) ability->ActivateAbility();
    });
    return true;
}

void AllyAbilityBase::StopListenActivation() { activation_ = engine::Subscription{}; }

bool AllyAbilityBase::RunAnimation(bool stopMovement) {
    if (!CanActive() || !OwnerAlive()) return false;
    if (stopMovement) Owner()->StopMovement();
    StartAnimation(Type());
    return true;
}

bool AllyAbilityBase::RunOnAnimationEvent(bool stopMovement) {
    if (!RunAnimation(stopMovement)) return false;
    (void)ListenActivation();
    return true;
}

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
    ShotObject* projectile = shot != nullptr ? shot->GetComponentInChildren<ShotObject>() : nullptr;
    if (projectile == nullptr) {
        Console::Error(kClass, "SpawnShot()", settings_.id, "shot template", shotTemplate.path, "holds no shot");
        if (shot != nullptr) (void)engine::ObjectPool::Despawn(shot);
    }
    return projectile;
}

GamePerson* AllyAbilityBase::FirstEnemyAhead(float range) {
    Ally* owner = Owner();
    if (owner == nullptr) return nullptr;
    for (GamePerson* enemy : AreaStrike::EnemiesAround(owner->Position(), range)) {
        if (FoxJerk::InTheOffensiveZone(enemy->Position(), owner->GetTransform(), range)) return enemy;
    }
    return nullptr;
}

void AllyAbilityBase::OnDestroy() {
    StopListenActivation();
    ActionExtension::SafeInvoke(onDestroyInstance_, static_cast<IAbility&>(*this));
}

}  // namespace tarnvale
