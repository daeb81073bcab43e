#include "abilities/AbilityBase.h"

#include <unordered_set>

#include <nlohmann/json.hpp>

#include "abilities/AbilityOwnerControls.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "profile/LocalizationExtentions.h"
#include "units/GamePerson.h"
#include "units/GamePersonAnimation.h"

namespace tarnvale {

void AbilityBase::Configure(const Settings& settings) {
    settings_ = settings;
    if (!AbilityParameters::IsValidNodeId(settings_.id)) {
        engine::ReportDataError("ability id '" + settings_.id +
                                "' holds a separator of the stored ability list; the id is cleared");
        settings_.id.clear();
    }
    if (settings_.lockTime < 0) {
        engine::ReportDataError("ability '" + settings_.id + "': lockTime below 0; it is 2");
        settings_.lockTime = 2;
    }
}

std::string AbilityBase::Name() const { return LocalizationExtentions::Localized(settings_.abilityName); }

std::string AbilityBase::Description() const {
    return IsAvailableToLevelUp() ? LocalizationExtentions::Localized(settings_.abilityDescription)
                                  : AvailableDescription();
}

std::vector<AbilityParameters*> AbilityBase::RootNodes() const {
    std::vector<AbilityParameters*> out;
    for (const auto& node : settings_.parameters) {
        if (AbilityParameters* alive = node.Get()) out.push_back(alive);
    }
    return out;
}

std::string AbilityBase::LevelData() const {
    std::string data(TextFormat::BoolText(settings_.isOpen));
    for (const AbilityParameters* node : RootNodes()) node->AppendLevelData(data);
    return data;
}

void AbilityBase::LevelUp() {
    if (!IsAvailableToLevelUp() || settings_.isOpen) return;
    settings_.isOpen = true;
    ActionExtension::SafeInvoke(OnAbilityLevelChanged, *this);
}

void AbilityBase::LevelDowngrade() {
    settings_.isOpen = false;
    ActionExtension::SafeInvoke(OnAbilityLevelChanged, *this);
}

int AbilityBase::LevelSum() const {
    int sum = Level();
    for (const AbilityParameters* node : RootNodes()) sum += node->LevelSum();
    return sum;
}

AbilityParameters* AbilityBase::FindNode(std::string_view nodeId) const {
    for (AbilityParameters* node : RootNodes()) {
        if (AbilityParameters* found = node->GetNode(nodeId)) return found;
    }
    return nullptr;
}

ILevel* AbilityBase::GetNodeLevelData(std::string_view nodeId) {
    if (nodeId == settings_.nodeId) return this;
    return FindNode(nodeId);
}

IInfo* AbilityBase::GetNodeInfoData(std::string_view nodeId) {
    if (nodeId == settings_.nodeId) return this;
    return FindNode(nodeId);
}

float AbilityBase::GetParameterProgress(ParameterEnum key) const {
    for (const AbilityParameters* node : RootNodes()) {
        if (!node->IsContainsKey(key)) continue;
        // A node that cannot level has made no progress.
        if (node->MaxLevel() == 0) return 0.0f;
        return static_cast<float>(node->Level()) / static_cast<float>(node->MaxLevel());
    }
    return -1.0f;
}

const Parameters& AbilityBase::Parameters() {
    cachedValue_.Clear();
    if (settings_.isOpen) cachedValue_.CopyFrom(settings_.baseValue);
    for (const AbilityParameters* node : RootNodes()) {
        if (node->Level() > 0) node->GetParameters(cachedValue_);
    }
    return cachedValue_;
}

bool AbilityBase::EnoughMana() {
    GamePerson* owner = Owner();
    return owner != nullptr && owner->Mana() >= ManaCost();
}

bool AbilityBase::CanActive() { return settings_.isOpen && Owner() != nullptr && !IsActive() && EnoughMana(); }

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

void AbilityBase::Init(GamePerson& owner, const std::string& levelData) {
    owner_ = &owner;
    if (TreeRepeatsNode(RootNodes())) {
        Console::Error("AbilityBase", "Init()", "the talent tree of", settings_.id,
                       "reaches a node twice; the tree is left out");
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
        if (const auto open = TextFormat::ParseBool(fields.front())) {
            settings_.isOpen = *open;
        } else {
            Console::Error("AbilityBase", "Init()", settings_.id, "stored open flag is unreadable; kept");
        }
        for (std::size_t i = 1; i < fields.size(); ++i) {
            const std::string_view field = fields[i];
            const std::size_t bar = field.find('|');
            const auto level = bar == std::string_view::npos ? std::nullopt : TextFormat::ParseInt32(field.substr(bar + 1));
            if (!level) {
                Console::Error("AbilityBase", "Init()", settings_.id, "stored node entry is unreadable:", field);
                continue;
            }
            for (AbilityParameters* node : RootNodes()) node->InitLevel(field.substr(0, bar), *level);
        }
    }
    // Once per ability: initialising it again must not double the level events.
    if (!nodesFollowed_) {
        nodesFollowed_ = true;
        engine::Ref<AbilityBase> self(this);
        for (AbilityParameters* node : RootNodes()) {
            node->Init([self](AbilityParameters&) {
                if (AbilityBase* ability = self.Get()) ability->NodeLevelChanged();
            });
        }
    }
}

void AbilityBase::NodeLevelChanged() { ActionExtension::SafeInvoke(OnAbilityLevelChanged, *this); }

bool AbilityBase::Run() {
    GamePerson* owner = Owner();
    if (owner == nullptr) return false;
    owner->DebitMana(ManaCost());
    ActionExtension::SafeInvoke(OnAbilityActivated, *this);
    return true;
}

void AbilityBase::Stop() { ActionExtension::SafeInvoke(OnAbilityDeactivated, *this); }

void AbilityBase::Destroy() {
    owner_ = nullptr;
    engine::Destroy(&GetGameObject());
}

void AbilityBase::StartAnimation(AttackTypeEnum kind) {
    if (kind == AttackTypeEnum::Default || Owner() == nullptr) return;
    if (GamePersonAnimation* animation = OwnerAnimation()) (void)animation->Attack(kind);
    ActionExtension::SafeInvoke(OnAbilityAnimationStarted, *this);
}

void AbilityBase::AbilitySelected() { ActionExtension::SafeInvoke(OnAbilitySelected, *this); }
void AbilityBase::AbilityDeselected() { ActionExtension::SafeInvoke(OnAbilityDeselected, *this); }

GamePersonAnimation* AbilityBase::OwnerAnimation() const {
    GamePerson* owner = Owner();
    if (owner == nullptr) return nullptr;
    if (auto* bridge = owner->GetComponent<GamePersonAnimation>()) return bridge;
    return owner->GetGameObject().GetComponentInChildren<GamePersonAnimation>();
}

AbilityOwnerControls* AbilityBase::OwnerControls() const { return dynamic_cast<AbilityOwnerControls*>(Owner()); }

bool AbilityBase::OwnerAlive() const {
    GamePerson* owner = Owner();
    return owner != nullptr && !owner->IsDeath();
}

bool AbilityBase::ListenActivation() {
    GamePersonAnimation* animation = OwnerAnimation();
    if (animation == nullptr) {
        Console::Error("AbilityBase", "ListenActivation()", settings_.id, "owner has no animation bridge");
        return false;
    }
    engine::Event<void()>* event = nullptr;
    switch (Type()) {
        case AttackTypeEnum::First: event = &animation->OnCustomOneCall; break;
        case AttackTypeEnum::Second: event = &animation->OnCustomTwoCall; break;
        case AttackTypeEnum::Third: event = &animation->OnCustomThreeCall; break;
        case AttackTypeEnum::Default: return false;
    }
    engine::Ref<AbilityBase> self(this);
    activation_ = event->Subscribe([self] {
        if (AbilityBase* ability = self.Get()) ability->ActivateAbility();
    });
    return true;
}

void AbilityBase::StopListenActivation() { activation_ = engine::Subscription{}; }

bool AbilityBase::RunOnAnimationEvent() {
    if (!CanActive() || !OwnerAlive()) return false;
    StartAnimation(Type());
    return ListenActivation();
}

void AbilityBase::ActivateAbility() {
    if (!OwnerAlive()) return;
    StopListenActivation();
    TakeEffect();
    (void)AbilityBase::Run();
}

void AbilityBase::OnDestroy() {
    StopListenActivation();
    ActionExtension::SafeInvoke(onDestroyInstance_, static_cast<IAbility&>(*this));
}

}  // namespace tarnvale
