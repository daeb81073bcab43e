/*
 * Carries one ability from its settings to its effect. Configure comes first, then Init or
 * InitForMenu applies the stored levels to the settings and the talent tree. An ability driven by
 * animation starts in RunOnAnimationEvent, which plays the animation and waits; the owner's
 * animation call later reaches ActivateAbility, which applies the effect and finishes with the
 * base Run. Mana is therefore checked at the start but debited only when the effect takes place.
 */
#include "abilities/AbilityBase.h"

#include <nlohmann/json.hpp>

#include "abilities/TalentTree.h"
#include "combat/AbilityOwnerControls.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "profile/LocalizationExtentions.h"
#include "units/GamePerson.h"
#include "units/GamePersonAnimation.h"

namespace tarnvale {

// Bad values are reported and replaced, and the rest of the settings stay in force. If both checks
// fail, the second report shows an empty id, because the first has cleared it.
void AbilityBase::Configure(const Settings& settings) {
    settings_ = settings;
    if (!AbilityParameters::IsValidNodeId(settings_.id)) {
        engine::ReportDataError("ability id '" + settings_.id +
                                "' holds a separator of the stored ability list; the id is cleared");
        settings_.id.clear();
    }
    // Only negative values are replaced: -1 becomes 2, while 0 stays 0.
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

std::vector<AbilityParameters*> AbilityBase::RootNodes() const { return TalentTree::AliveRoots(settings_.parameters); }

std::string AbilityBase::LevelData() const { return TalentTree::LevelData(settings_.isOpen, settings_.parameters); }

void AbilityBase::LevelUp() {
    // The event marks a real change here: an ability that is already open, or whose conditions are
    // not met, returns without raising it.
    if (!IsAvailableToLevelUp() || settings_.isOpen) return;
    settings_.isOpen = true;
    ActionExtension::SafeInvoke(OnAbilityLevelChanged, *this);
}

void AbilityBase::LevelDowngrade() {
    // Closes only the ability itself and leaves the levels of its talent nodes as they are. The
    // event is raised even if it was already closed.
    settings_.isOpen = false;
    ActionExtension::SafeInvoke(OnAbilityLevelChanged, *this);
}

int AbilityBase::LevelSum() const { return TalentTree::LevelSum(Level(), settings_.parameters); }

ILevel* AbilityBase::GetNodeLevelData(std::string_view nodeId) {
    // The ability's own node id wins over a tree node with the same id.
    if (nodeId == settings_.nodeId) return this;
    return TalentTree::FindNode(settings_.parameters, nodeId);
}

IInfo* AbilityBase::GetNodeInfoData(std::string_view nodeId) {
    if (nodeId == settings_.nodeId) return this;
    return TalentTree::FindNode(settings_.parameters, nodeId);
}

float AbilityBase::GetParameterProgress(ParameterEnum key) const {
    for (const AbilityParameters* node : RootNodes()) {
        if (!node->IsContainsKey(key)) continue;
        // A node that cannot level has made no progress.
        if (node->MaxLevel() == 0) return 0.0f;
        // Level 2 of 4 gives 0.5; without the casts the integer division would give 0.
        return static_cast<float>(node->Level()) / static_cast<float>(node->MaxLevel());
    }
    return -1.0f;
}

const Parameters& AbilityBase::Parameters() {
    // Refills the one cached bag, so a reference kept from an earlier call changes with the next
    // one, and ManaCost and EnoughMana trigger that as well.
    TalentTree::FillParameters(cachedValue_, settings_.isOpen, settings_.baseValue, settings_.parameters);
    return cachedValue_;
}

bool AbilityBase::EnoughMana() {
    GamePerson* owner = Owner();
    // Mana equal to the cost is enough: 30 covers a cost of 30.
    return owner != nullptr && owner->Mana() >= ManaCost();
}

// AbilityComponent reports IsActive as true, so a kind can pass this test only if it overrides
// IsActive. The mana check comes last because it rebuilds the parameters.
bool AbilityBase::CanActive() { return settings_.isOpen && Owner() != nullptr && !IsActive() && EnoughMana(); }

void AbilityBase::Init(GamePerson& owner, const std::string& levelData) {
    owner_ = &owner;
    ReadLevelData(levelData);
}

void AbilityBase::InitForMenu(const std::string& levelData) {
    owner_ = nullptr;
    ReadLevelData(levelData);
}

void AbilityBase::ReadLevelData(const std::string& levelData) {
    // Tested before the stored levels are applied and the nodes followed, since both work on this
    // tree. A repeated node empties the whole tree, not just the branch that holds it.
    if (TalentTree::RepeatsNode(settings_.parameters)) {
        Console::Error("AbilityBase", "Init()", "the talent tree of", settings_.id,
                       "reaches a node twice; the tree is left out");
        settings_.parameters.clear();
    }
    // An empty string means nothing is stored: the configured open flag and node levels remain.
    if (!levelData.empty()) {
        const TalentTree::StoredLevels stored = TalentTree::ApplyLevelData(levelData, settings_.parameters);
        if (stored.open) {
            settings_.isOpen = *stored.open;
        } else {
            Console::Error("AbilityBase", "Init()", settings_.id, "stored open flag is unreadable; kept");
        }
        for (const std::string_view field : stored.unreadableNodes) {
            Console::Error("AbilityBase", "Init()", settings_.id, "stored node entry is unreadable:", field);
        }
    }
    // Once per ability: initialising it again must not double the level events.
    if (!nodesFollowed_) {
        nodesFollowed_ = true;
        // Followed only after the stored levels are applied, so the first load does not raise a
        // level event for each node it sets.
        TalentTree::FollowLevels(settings_.parameters, [self = engine::Ref<AbilityBase>(this)] {
            if (AbilityBase* ability = self.Get()) ability->NodeLevelChanged();
        });
    }
}

void AbilityBase::NodeLevelChanged() { ActionExtension::SafeInvoke(OnAbilityLevelChanged, *this); }

bool AbilityBase::Run() {
    GamePerson* owner = Owner();
    if (owner == nullptr) return false;
    // Nothing here checks that the mana suffices; that is the part of CanActive. The debit
    // precedes the event, so listeners run after the cost is taken.
    owner->DebitMana(ManaCost());
    ActionExtension::SafeInvoke(OnAbilityActivated, *this);
    return true;
}

void AbilityBase::Stop() { ActionExtension::SafeInvoke(OnAbilityDeactivated, *this); }

void AbilityBase::Destroy() {
    // Cleared before the object goes, so whatever runs during its destruction finds no owner to
    // act on.
    owner_ = nullptr;
    engine::Destroy(&GetGameObject());
}

void AbilityBase::StartAnimation(AttackTypeEnum kind) {
    if (kind == AttackTypeEnum::Default || Owner() == nullptr) return;
    // A missing bridge or a refused attack does not hold back the event below.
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

bool AbilityBase::RunOnAnimationEvent() {
    // CanActive is virtual, so a kind's own conditions, such as a running cooldown, refuse the
    // start here as well.
    if (!CanActive() || !OwnerAlive()) return false;
    StartAnimation(Type());
    return ListenActivation();
}

void AbilityBase::ActivateAbility() {
    if (!OwnerAlive()) return;
    // Listening ends before the effect, so a second call from the same animation cannot apply it
    // twice. The base Run is then named explicitly, because a kind's override would start the
    // ability over again.
    StopListenActivation();
    TakeEffect();
    (void)AbilityBase::Run();
}

}  // namespace tarnvale
