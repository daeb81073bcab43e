/*
 * Holds the state and fight rules that units share. An attacker builds a damage order with
 * InflictDamage; the target takes it in TakeDamage and LandDamage, which settle dodge, resistance,
 * health, effects and death, then report the outcome through the order. Health is kept in the
 * effects container, which is layered over a copy of the character class, so reads and writes go
 * through that container. The engine's create, start, update and destroy steps each do the shared
 * work here and call a matching Person step for the derived class.
 */
#include "units/GamePerson.h"

#include <algorithm>
#include <string>
#include <utility>

#include "combat/AttackManager.h"
#include "combat/Damage.h"
#include "combat/DamageOrderAllocator.h"
#include "foundation/flow/GameManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/Dice.h"
#include "foundation/tools/TextFormat.h"
#include "levels/GamePersonInfoPanelControl.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/Random.h"
#include "profile/LocalizationExtentions.h"
#include "units/GamePersonSettingsJson.h"
#include "units/projectiles/ShotObject.h"

namespace tarnvale {

namespace {
const engine::Color kWhite(1, 1, 1, 1);
const engine::Color kRed(1, 0, 0, 1);
const engine::Color kGreen(0, 1, 0, 1);

// The damage queue sits below the game's flow; it learns of the level's end
// through this one question.
const bool kGameOverQueryWired = (AttackManager::SetGameOverQuery(&GameManager::IsGameOver), true);
}  // namespace

// Of these lists only the length matters at first: Draw refills a list whenever its counter stands
// at 0.
GamePerson::GamePerson()
    : missDamages_(static_cast<std::size_t>(kSequenceLength), false),
      criticalAttacks_(static_cast<std::size_t>(kSequenceLength), false) {}

GamePerson::~GamePerson() = default;

float GamePerson::FloatingDamageCoef() { return engine::Random::Range(kFloatingDamageMin, kFloatingDamageMax); }

// False means that this side does not control the unit as server and nothing was changed.
bool GamePerson::TrySetHealth(int health) {
    if (!IsServerControlled()) return false;
    SetHealth(health);
    return true;
}

bool GamePerson::TrySetMana(int mana) {
    if (!IsServerControlled()) return false;
    SetMana(mana);
    return true;
}

bool GamePerson::TryShowInfo(const std::string& text, const DamageProperties& properties) {
    if (!IsServerControlled()) return false;
    ShowInfo(text, properties);
    return true;
}

// Asked of the object once and kept, so later calls return the same id.
int GamePerson::PersonId() {
    if (!personId_) personId_ = GetGameObject().InstanceId();
    return *personId_;
}

// Made by whoever asks first, even a plain Health() call, and that moment decides which base
// parameters are handed in as the layer below. Set them before the first question about health.
EffectsContainer& GamePerson::EffectsContainer() {
    if (!effectsContainer_)
        effectsContainer_ = std::make_unique<tarnvale::EffectsContainer>(*this, EffectsChildContainer());
    return *effectsContainer_;
}

LayerRef<IParametersContainer> GamePerson::EffectsChildContainer() {
    CharacterClass* classCopy = BaseParameters();
    return classCopy != nullptr ? LayerRef<IParametersContainer>(*classCopy) : LayerRef<IParametersContainer>();
}

void GamePerson::AddEffect(std::shared_ptr<EffectBase> effect) {
    if (!effect) return;
    // Held here too: an effect that was taken in has no other owner left.
    const std::shared_ptr<EffectBase> offered = effect;
    EffectsContainer().Add(std::move(effect));
    // Effects come and go all fight long: the ends of those gone are let go first.
    for (EffectEnd& end : effectEnds_) {
        if (end.effect.expired()) Drop(end.handle);
    }
    // The list holds its effects weakly, so it keeps none alive. Entries are erased only after the
    // loop has dropped their handles, since the handle is stored in the entry.
    std::erase_if(effectEnds_, [](const EffectEnd& end) { return end.effect.expired(); });
    // Also for an effect that was taken in: it still announces its own end.
    effectEnds_.push_back(
        {offered, Listen(offered->RemoveEffectEvent, [this](EffectBase& ended) { EffectsChanged(ended); })});
    // Once the unit has started, this can also refresh its parameters, through the listener added
    // in OnStart.
    ActionExtension::SafeInvoke(OnEffectsChanged, *this);
}

void GamePerson::RemoveAllEffects() {
    EffectsContainer().RemoveAll();
    ActionExtension::SafeInvoke(OnEffectsChanged, *this);
}

void GamePerson::EffectsChanged(EffectBase& /*effect*/) { ActionExtension::SafeInvoke(OnEffectsChanged, *this); }

// A negative amount counts as 0, here and in the two mana methods: AddHealth(-5) takes nothing
// away, and DebitMana(-5) gives nothing.
void GamePerson::AddHealth(int amount) { SetHealth(Health() + std::max(0, amount)); }

void GamePerson::AddMana(int amount) { SetMana(Mana() + std::max(0, amount)); }

void GamePerson::DebitMana(int amount) { SetMana(Mana() - std::max(0, amount)); }

// Replaces the unit's own copy of its character class. The old copy goes first, so a null
// template, or one without a class, leaves the unit with no base parameters.
void GamePerson::SetBaseParameters(const engine::Template* value) {
    if (CharacterClass* held = baseParameters_.Get()) engine::Destroy(&held->GetGameObject());
    baseParameters_.Reset();
    if (value == nullptr) return;
    engine::GameObject& copy = engine::Instantiate(*value, Position(), Rotation(), &CachedTransform());
    auto* classCopy = copy.GetComponent<CharacterClass>();
    if (classCopy == nullptr) {
        Console::Error("GamePerson", "BaseParameters", "template", value->name,
                       "holds no character class; none is set");
        // The copy already hangs under the unit, so it has to be destroyed or it would stay there
        // unused.
        engine::Destroy(&copy);
        return;
    }
    classCopy->ResetLocal();
    baseParameters_ = classCopy;
}

CharacterClassEnum GamePerson::ClassType() {
    const CharacterClass* classCopy = BaseParameters();
    return classCopy != nullptr ? classCopy->ClassType() : CharacterClassEnum{};
}

// Capped on reading too, since the maximum can fall after the health was stored: 150 stored under
// a maximum of 100 reads as 100.
int GamePerson::Health() { return std::min(EffectsContainer().Health(), MaxHealth()); }

void GamePerson::SetHealth(int value) {
    // With a maximum of 100, 130 becomes 100 and -20 becomes 0. The inner max keeps the upper
    // bound from falling below the lower one, which std::clamp does not allow.
    EffectsContainer().SetHealth(std::clamp(value, 0, std::max(0, MaxHealth())));
    HealthChanged();
}

void GamePerson::HealthChanged() { ActionExtension::SafeInvoke(OnHealthChanged, *this, Health(), MaxHealth()); }

void GamePerson::ManaChanged() { ActionExtension::SafeInvoke(OnManaChanged, *this, Mana(), MaxMana()); }

// Deals out one outcome per call from a sequence drawn in advance. The chance is read only when
// the counter is 0, so a changed chance waits for the next sequence. With 10 entries, calls 1 to
// 10 read indexes 0 to 9, the tenth resets the counter, and the eleventh draws anew.
bool GamePerson::Draw(std::vector<bool>& sequence, int& counter, float chance) {
    if (counter == 0) sequence = Dice::GetSequenceOfEvents(chance, static_cast<float>(sequence.size()));
    if (sequence.empty()) return false;
    const bool outcome = sequence[static_cast<std::size_t>(counter)];
    if (++counter >= static_cast<int>(sequence.size())) counter = 0;
    return outcome;
}

bool GamePerson::IsMissing() { return Draw(missDamages_, damageCounter_, DodgeChance()); }

bool GamePerson::IsCritical() { return Draw(criticalAttacks_, attackCounter_, CriticalChance()); }

float GamePerson::TakeDamage(const DamageInfo& damageInfo) {
    // Here the order is told neither success nor failure; the 0 only goes back to the caller.
    if (!IsClientControlled()) return 0;
    return LandDamage(damageInfo);
}

float GamePerson::LandDamage(const DamageInfo& damageInfo, const std::function<void(float)>& beforeHealthDrop) {
    float amount = damageInfo.Amount();
    // A forced hit skips IsMissing altogether and so uses up no entry of the dodge sequence.
    const bool lands = damageInfo.HasProperty(AttackManager::DAMAGE_FORCED) || !IsMissing();
    // Lives for the whole call, so that the reference below has something to refer to when the
    // order carries no properties.
    const DamageProperties noProperties;
    const DamageProperties& properties = damageInfo.Properties() ? *damageInfo.Properties() : noProperties;
    const bool immortal = IsImmortal();
    // A stunned unit cannot dodge: its roll is spent, but the hit lands. An immortal one fails the
    // order without showing the miss text.
    if (immortal || amount == 0 || (!lands && !IsStun())) {
        if (!immortal) ShowInfo(LocalizationExtentions::Localized(kMissTextKey), properties);
        damageInfo.Failed();
        return 0;
    }
    switch (damageInfo.Type()) {
        // Resistance is subtracted, not a percentage: 30 against 12 leaves 18. Where it exceeds
        // the damage the hit is worth 0, yet it still counts as successful.
        case DamageTypeEnum::Physics: amount = std::max(0.0f, amount - PhysicsResist()); break;
        case DamageTypeEnum::Magic: amount = std::max(0.0f, amount - MagicResist()); break;
        case DamageTypeEnum::None: break;
    }
    // Halves go to the even neighbour: 18.5 becomes 18 and 19.5 becomes 20.
    amount = TextFormat::RoundHalfToEven(amount);
    const int taken = static_cast<int>(amount);
    ShowInfo(std::to_string(taken), properties);
    // The callback gets the final amount while Health() still returns the value from before the
    // hit.
    if (beforeHealthDrop) beforeHealthDrop(amount);
    SetHealth(Health() - taken);
    if (Health() < 1) {
        Death();
    } else if (damageInfo.Effects()) {
        // Only a survivor receives the order's effects.
        for (const std::shared_ptr<EffectBase>& effect : *damageInfo.Effects()) AddEffect(effect);
    }
    // Reported last, so whoever is told finds the health, the effects and a possible death already
    // settled.
    damageInfo.Successful(amount);
    return amount;
}

// Builds the order but deals nothing; the caller can still change it, as EntBossTutorial does,
// before queueing it. Each call also uses up one entry of the critical sequence.
std::shared_ptr<Damage> GamePerson::InflictDamage(GamePerson* target) {
    const bool critical = IsCritical();
    const float amount = Damage() * (critical ? CriticalDamageChance() : 1.0f);
    // The order can outlive its attacker. The callbacks hold this reference instead of a bare
    // pointer, and do nothing once the attacker is gone.
    engine::Ref<GamePerson> self(this);
    auto order = MakeDamageOrder(
        this, target, DamageType(), amount,
        [self](const DamageInfo& info, float actual) {
            if (GamePerson* attacker = self.Get()) attacker->SuccessfulAttack(info, actual);
        },
        [self](const DamageInfo& info, float actual) {
            if (GamePerson* attacker = self.Get()) attacker->UnsuccessfulAttack(info, actual);
        },
        DamageEffects{}, MakeDamageProperties());
    if (critical) order->Properties()->emplace(Helper::HashValue(std::string("Critical")), Helper::HashValue(true));
    // The floating factor multiplies on top of the critical one: damage 40, critical 1.5 and a
    // draw of 1.1 make 60, then 66.
    order->SetAmount(order->Amount() * FloatingDamageCoef());
    return order;
}

// The order of the tests is the priority: a critical poison hit shows red, not green. The first
// two tests look only for the key, while the poison test compares the value as well.
engine::Color GamePerson::InfoColor(const DamageProperties& properties) {
    const auto has = [&](const char* key) { return properties.contains(Helper::HashValue(std::string(key))); };
    if (has("CustomColor")) return kWhite;
    if (has("Critical")) return kRed;
    if (const auto found = properties.find(Helper::HashValue(std::string("DamageClass"))); found != properties.end()) {
        if (found->second == Helper::HashValue(std::string("Poison"))) return kGreen;
    }
    return kWhite;
}

void GamePerson::ShowInfo(const std::string& text, const DamageProperties& properties) {
    GamePersonInfoPanelControl::ShowInfo(this, text, InfoColor(properties));
}

// Only announces the target and stores nothing here; it accepts any target, null included.
bool GamePerson::SetAttackTarget(GamePerson* target) {
    ActionExtension::SafeInvoke(OnAttackTargetChanged, *this, target);
    return true;
}

namespace {
// Live means that the object still exists: IsDeath is not asked. The list's order decides, and
// null comes back when none is left.
GamePerson* FirstLive(const PersonActions::Targets& targets) {
    for (const engine::Ref<GamePerson>& target : targets) {
        if (GamePerson* live = target.Get()) return live;
    }
    return nullptr;
}
}  // namespace

GamePerson* GamePerson::GetAttackTarget(const Targets& targets) { return FirstLive(targets); }

GamePerson* GamePerson::GetMovementTarget(const Targets& targets) { return FirstLive(targets); }

void GamePerson::SetLastTarget(GamePerson* target) {
    // Listeners hear only real changes. A last target whose object is gone reads as null, so
    // setting null after it announces nothing.
    if (lastTarget_.Get() == target) return;
    lastTarget_ = target;
    ActionExtension::SafeInvoke(OnLastTargetChanged, *this, target);
}

bool GamePerson::IsValidLastTarget() const {
    const GamePerson* target = lastTarget_.Get();
    return target != nullptr && !target->IsDeath();
}

bool GamePerson::SetAimOfPersecution(GamePerson* target) {
    ActionExtension::SafeInvoke(OnAimOfPersecutionChanged, *this, target);
    return true;
}

bool GamePerson::IsValidAimOfPersecution() {
    const GamePerson* aim = AimOfPersecution();
    return aim != nullptr && !aim->IsDeath();
}

// Only announces the move and returns the position unchanged; nothing is moved here.
engine::Vector3 GamePerson::MoveTo(const engine::Vector3& position, float moveSpeed) {
    ActionExtension::SafeInvoke(OnMoveToChanged, *this, position, moveSpeed);
    return position;
}

std::vector<engine::GameObject*> GamePerson::Meshes() const {
    std::vector<engine::GameObject*> present;
    for (const engine::Ref<engine::GameObject>& mesh : settings_.meshes) {
        // References that are unset or whose object is gone are skipped, so callers can use the
        // pointers unchecked.
        if (engine::GameObject* object = mesh.Get()) present.push_back(object);
    }
    return present;
}

std::vector<engine::GameObject*> GamePerson::Particles() const {
    std::vector<engine::GameObject*> present;
    for (const engine::Ref<engine::GameObject>& particle : settings_.particles) {
        if (engine::GameObject* object = particle.Get()) present.push_back(object);
    }
    return present;
}

void GamePerson::Spawn() {
    SetHealth(MaxHealth());
    SetMana(MaxMana());
    isPaused_ = false;
    isDeath_ = false;
    // Comes last, so that listeners find a unit with full health and mana, neither paused nor
    // dead.
    ActionExtension::SafeInvoke(OnSpawn, *this);
}

void GamePerson::Death() {
    // Further hits on a unit at 0 health call this again; the flag, set before the event, keeps
    // OnDeath to one per life.
    if (isDeath_) return;
    isDeath_ = true;
    ActionExtension::SafeInvoke(OnDeath, *this);
}

engine::GameObject& GamePerson::ContainerObject() {
    engine::Transform* parent = Parent();
    // A unit placed at the root is its own container.
    return parent != nullptr ? parent->GetGameObject() : GetGameObject();
}

void GamePerson::DestroySelf() { StartRoutine(WaitAndDestroyObject()); }

// Shadow and particles vanish at once, while the body stays for kDestroyDelay seconds. Then the
// container is destroyed, and the unit with it.
engine::Routine GamePerson::WaitAndDestroyObject() {
    if (engine::Component* shadow = settings_.shadow.Get()) shadow->SetEnabled(false);
    for (const engine::Ref<engine::GameObject>& particle : settings_.particles) {
        if (engine::GameObject* object = particle.Get()) object->SetActive(false);
    }
    co_await engine::WaitSeconds{kDestroyDelay};
    engine::Destroy(&ContainerObject());
}

void GamePerson::DestroySelfForce() { engine::Destroy(&ContainerObject()); }

void GamePerson::OnCreate() {
    // Written as a negation so that NaN is caught along with zero and negative speeds.
    if (!(settings_.etalonMoveSpeed > 0)) {
        Console::Error("GamePerson", "OnCreate()", GetGameObject().Name(), "etalonMoveSpeed", settings_.etalonMoveSpeed,
                       "must be positive; 1 is used");
        settings_.etalonMoveSpeed = 1;
    }
    PersonCreate();
}

void GamePerson::OnStart() {
    if (RefreshesParametersOnEffects()) {
        Listen(OnEffectsChanged, [this](GamePerson& owner) { UpdateParameters(owner); });
    }
    PersonStart();
}

void GamePerson::OnUpdate() {
    // The return also skips the effects container, so effects do not advance during a pause for
    // units that freeze.
    if (FreezesWhilePaused() && IsPaused()) return;
    if (effectsContainer_) effectsContainer_->OnUpdate();
    PersonUpdate();
}

void GamePerson::OnDestroy() {
    // Runs while the events still have their listeners; the derived class can use them here for
    // the last time.
    PersonDestroy();
    OnEffectsChanged.Clear();
    OnSpawn.Clear();
    OnDeath.Clear();
    OnHealthChanged.Clear();
    OnManaChanged.Clear();
    // Comes after the clearing, so the OnEffectsChanged it raises reaches no listener and
    // refreshes no parameters of a unit on its way out.
    RemoveAllEffects();
    // This event is not among those cleared above, so its listeners still learn that the object is
    // going.
    ActionExtension::SafeInvoke(OnObjectDestroyed, *this);
}

ShotObject* GamePerson::SpawnShot() { return SpawnShot(ShotTemplate()); }

// Returns null, with an error logged, both for an unknown template and for one that holds no
// ShotObject.
ShotObject* GamePerson::SpawnShot(const engine::TemplateRef& templateRef) {
    const std::shared_ptr<const engine::Template> shotTemplate = templateRef.Load();
    if (!shotTemplate) {
        Console::Error("GamePerson", "SpawnShot()", GetGameObject().Name(), "shot template", templateRef.path,
                       "is unknown");
        return nullptr;
    }
    const engine::Transform* pivot = ShotPivot();
    engine::GameObject* shot =
        engine::ObjectPool::Spawn(shotTemplate, pivot != nullptr ? pivot->Position() : Position());
    ShotObject* projectile = shot != nullptr ? shot->GetComponentInChildren<ShotObject>() : nullptr;
    if (projectile == nullptr) {
        Console::Error("GamePerson", "SpawnShot()", "shot template", templateRef.path, "holds no shot");
        // The object is already in the scene at this point, so it goes back to the pool instead of
        // staying there without a projectile.
        if (shot != nullptr) (void)engine::ObjectPool::Despawn(shot);
    }
    return projectile;
}

}  // namespace tarnvale
