// The hero's progress half: its stat chain, level and experience, abilities,
// boosts, things and the counters of a level.
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <typeinfo>

#include "abilities/AbilitiesContainer.h"
#include "abilities/AbilitiesManager.h"
#include "abilities/AbilityBase.h"
#include "abilities/BoostBase.h"
#include "abilities/BoostsContainer.h"
#include "abilities/BoostsManager.h"
#include "adventure/AdventureModeManager.h"
#include "combat/EffectBase.h"
#include "combat/IAbility.h"
#include "combat/IDisplayedEffect.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "items/Inventory.h"
#include "items/InventorySlot.h"
#include "items/InventoryType.h"
#include "items/ThingBase.h"
#include "items/ThingsManager.h"
#include "platform/engine/GameObject.h"
#include "profile/PlayersManager.h"
#include "units/CharacterClass.h"
#include "units/GamePlayEffectRequests.h"
#include "units/Hero.h"
#include "units/Regeneration.h"
#include "units/Sensor.h"
#include "units/ai/Mind.h"
#include "units/movement/HeroMovementAgent.h"

namespace tarnvale {

namespace {
constexpr const char* kClass = "Hero";

}  // namespace

// ---- stat chain -----------------------------------------------------------------

LayerRef<IParametersContainer> Hero::EffectsChildContainer() {
    // Called for its effect: it builds the layer, so that the shared pointer handed out below is
    // set.
    AbilitiesContainer();
    return LayerRef<IParametersContainer>(abilitiesContainer_);
}

// The stat chain runs from the effects down through abilities, inventory and boosts to the class
// copy. Each accessor builds the layer beneath before its own, so the first call to any of them
// sets up everything below it, and later calls return the same objects.
AbilitiesContainer& Hero::AbilitiesContainer() {
    if (!abilitiesContainer_) {
        // Fills inventory_ before the new layer takes it; without this call the abilities would
        // rest on an empty reference.
        Inventory();
        abilitiesContainer_ =
            std::make_shared<tarnvale::AbilitiesContainer>(LayerRef<IParametersContainer>(inventory_));
    }
    return *abilitiesContainer_;
}

Inventory& Hero::Inventory() {
    if (!inventory_) {
        BoostsContainer();
        inventory_ = std::make_shared<tarnvale::Inventory>(tarnvale::Inventory::HeroSlots(),
                                                           LayerRef<IParametersContainer>(boostsContainer_));
        // Followed from the moment the inventory exists, so the changes it raises afterwards reach
        // SaveThings, which stores the things and refreshes the hero.
        onInventoryChanged_ =
            Listen(inventory_->OnInventoryChanged, [this](tarnvale::Inventory& changed) { SaveThings(changed); });
    }
    return *inventory_;
}

BoostsContainer& Hero::BoostsContainer() {
    if (!boostsContainer_) {
        // The chain is never rebuilt: the class copy must be in place by now.
        CharacterClass* classCopy = BaseParameters();
        // Without a class copy the chain ends in an empty reference here.
        boostsContainer_ = std::make_shared<tarnvale::BoostsContainer>(
            classCopy != nullptr ? LayerRef<IParametersContainer>(*classCopy) : LayerRef<IParametersContainer>());
    }
    return *boostsContainer_;
}

int Hero::Health() { return GamePerson::Health(); }

// Stores the capped value, reports it, then switches regeneration. With a maximum of 120, setting
// 150 stores 120 and stops regeneration, setting 80 starts it, and setting 0 stops it, so that a
// dead hero does not heal.
void Hero::SetHealth(int value) {
    // Capped at the hero's own maximum, strength things included, so that a
    // hero with such things can be full.
    EffectsContainer().SetHealth(std::clamp(value, 0, std::max(0, MaxHealth())));
    HealthChanged();
    // Read back because the value asked for may have been capped above.
    const int health = Health();
    if (health >= MaxHealth() || health < 1) {
        Regeneration().StopHealthRegeneration();
    } else {
        Regeneration().StartHealthRegeneration([this](int amount) { AddHealth(amount); });
    }
}

// Capped on reading too, since the maximum can fall after the mana was stored, for example when a
// thing with intelligence is taken off. A stored 90 under a new maximum of 70 reads as 70, and the
// stored value is not rewritten.
int Hero::Mana() { return std::min(EffectsContainer().Mana(), MaxMana()); }

void Hero::SetMana(int value) {
    // The inner max keeps the upper bound from going below 0, because std::clamp is undefined when
    // its bounds are reversed.
    EffectsContainer().SetMana(std::clamp(value, 0, std::max(0, MaxMana())));
    if (Mana() < MaxMana()) {
        Regeneration().StartManaRegeneration([this](int amount) { AddMana(amount); });
    } else {
        Regeneration().StopManaRegeneration();
    }
    ManaChanged();
}

// Adds the health that strength brings to the maximum of the chain. The strength includes the
// things and loses its fraction before it is multiplied: a chain maximum of 100, a coefficient of
// 10 and a strength of 12.7 give 100 + 10 * 12 = 220.
int Hero::MaxHealth() {
    tarnvale::EffectsContainer& chain = EffectsContainer();
    const int strength = static_cast<int>(std::trunc(Inventory().GetStrength(Strength())));
    return chain.MaxHealth() + chain.HealthCoef() * strength;
}

// Works as MaxHealth does, with intelligence and the mana coefficient. Mana and SetMana both cap
// by this value.
int Hero::MaxMana() {
    tarnvale::EffectsContainer& chain = EffectsContainer();
    const int intelligence = static_cast<int>(std::trunc(Inventory().GetIntelligence(Intelligence())));
    return chain.MaxMana() + chain.ManaCoef() * intelligence;
}

float Hero::HealthRegenerationPerSecondPercent() { return EffectsContainer().HealthRegeneration(); }

float Hero::ManaRegenerationPerSecondPercent() { return EffectsContainer().ManaRegeneration(); }

// Adds the main attribute of the hero's class, times the class coefficient, to the unit's damage:
// 20 with an attribute of 15 and a coefficient of 0.5 gives 27.5. Without a class copy the
// coefficient is 0 and only the unit's damage remains.
float Hero::Damage() {
    CharacterClass* classCopy = BaseParameters();
    const float coef = classCopy != nullptr ? classCopy->DamageCoef() : 0.0f;
    return GamePerson::Damage() + GetParametrByType(ClassType()) * coef;
}

float Hero::CriticalDamageChance() {
    CharacterClass* classCopy = BaseParameters();
    const float coef = classCopy != nullptr ? classCopy->CriticalDamageChanceCoef() : 0.0f;
    // The hero's critical hit multiplies by one more than the chain says.
    return GamePerson::CriticalDamageChance() + GetParametrByType(ClassType()) * coef + 1.0f;
}

// Gives the main attribute with the things counted in. Range and Rogue share agility; a class not
// listed gives 0, which takes the attribute's share out of damage and critical hits.
float Hero::GetParametrByType(CharacterClassEnum heroClass) {
    switch (heroClass) {
        case CharacterClassEnum::Mage: return Inventory().GetIntelligence(Intelligence());
        case CharacterClassEnum::Range:
        case CharacterClassEnum::Rogue: return Inventory().GetAgility(Agility());
        case CharacterClassEnum::Warrior: return Inventory().GetStrength(Strength());
        default: return 0;
    }
}

// Copies values of the chain into parts that keep their own: the agent's top speed and the ranges
// of two sensors. They do not read the chain themselves here, so this must run after each change
// of abilities, boosts or things. A missing agent, mind or sensor is passed over.
void Hero::UpdateParameters(GamePerson& /*owner*/) {
    if (HeroMovementAgent* agent = Agent()) agent->SetMaxSpeed(MoveSpeed());
    if (tarnvale::Mind* mind = Mind()) {
        if (Sensor* attackZone = mind->GetSensor("AttackZone")) attackZone->SetRange(static_cast<float>(AttackRange()));
        if (Sensor* visibleZone = mind->GetSensor("VisibleZone")) visibleZone->SetRange(VisualRange());
    }
    UpdateDisplayedEffects();
}

void Hero::UpdateDisplayedEffects() { ActionExtension::SafeInvoke(OnUpdateDisplayedEffects, *this); }

// Lists abilities first, then effects, then boosts, leaving out whatever cannot be displayed. The
// pointers are borrowed from their containers and should not be kept beyond a change of them.
std::vector<IDisplayedEffect*> Hero::DisplayedEffects() {
    std::vector<IDisplayedEffect*> shown;
    for (IAbility* ability : AbilitiesContainer().Abilities()) {
        if (auto* displayed = dynamic_cast<IDisplayedEffect*>(ability)) shown.push_back(displayed);
    }
    for (const std::shared_ptr<EffectBase>& effect : Effects()) {
        if (auto* displayed = dynamic_cast<IDisplayedEffect*>(effect.get())) shown.push_back(displayed);
    }
    for (BoostBase* boost : BoostsContainer().Boosts()) {
        if (auto* displayed = dynamic_cast<IDisplayedEffect*>(boost)) shown.push_back(displayed);
    }
    return shown;
}

// ---- level and experience -----------------------------------------------------------

bool Hero::IsBonusStage() const {
    const AdventureModeManager* adventure = AdventureModeManager::ExistingInstance();
    // Without an adventure manager, or without a current episode below, the stage counts as an
    // ordinary one.
    if (adventure == nullptr) return false;
    const std::optional<StageSettings> stage = adventure->CurrentEpisodeSettings();
    return stage && stage->Type() == StageType::Bonus;
}

int Hero::Level() {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    // Asks with the bonus flag off, whatever the stage is; without a players manager the hero
    // counts as level 1.
    return players != nullptr ? players->GetHeroLevel(Type(), false) : 1;
}

void Hero::SetLevel(int value) {
    PlayersManager* players = PlayersManager::ExistingInstance();
    if (players == nullptr) {
        Console::Error(kClass, "Level", "no players manager; level", value, "is not kept");
        return;
    }
    const bool bonus = IsBonusStage();
    const int stored = players->SetHeroLevel(Type(), value, bonus);
    // The class copy takes the level that the players manager returned, not the one asked for, so
    // the stats follow what was really stored.
    if (CharacterClass* classCopy = BaseParameters()) classCopy->SetLevel(stored);
    ActionExtension::SafeInvoke(OnLevelChanged, *this, players->GetHeroLevel(Type(), bonus));
}

bool Hero::TrySetLevel(int level) {
    SetLevel(level);
    return true;
}

int Hero::Experience() {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    return players != nullptr ? players->GetHeroExperience(Type()) : 0;
}

int Hero::ExperienceToNextLevel(int level) {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    if (players == nullptr) return 0;
    // A negative level stands for the hero's current one.
    return players->GetHeroExperienceToNextHeroLevel(Type(), level < 0 ? Level() : level);
}

// The value counts from the start of the current level, not from the start of the game. If 100 are
// needed, 130 raises the level by one and stores 30, while 350 also raises it by one and stores
// 250, to be weighed against the next level's need at the next gain.
void Hero::SetExperience(int value) {
    // A bonus stage gives no lasting experience.
    if (IsBonusStage()) return;
    PlayersManager* players = PlayersManager::ExistingInstance();
    if (players == nullptr) {
        Console::Error(kClass, "Experience", "no players manager; experience", value, "is not kept");
        return;
    }
    int level = Level();
    const int need = ExperienceToNextLevel(level);
    // A level above the maximum is brought down to it, with no experience event raised.
    if (level > MAX_HERO_LEVEL) {
        SetLevel(MAX_HERO_LEVEL);
        (void)players->SetHeroExperience(Type(), need);
        return;
    }
    // At the maximum a gain changes nothing and raises no event.
    if (level == MAX_HERO_LEVEL) return;
    int stored = 0;
    if (value < need) {
        stored = players->SetHeroExperience(Type(), value);
    } else {
        // One level per call: the surplus is kept whole for the next gain.
        stored = players->SetHeroExperience(Type(), value - need);
        level = Level() + 1;
        SetLevel(level);
        if (level >= MAX_HERO_LEVEL) {
            SetLevel(MAX_HERO_LEVEL);
            level = MAX_HERO_LEVEL;
            // The bar shows full at the top.
            (void)players->SetHeroExperience(Type(), ExperienceToNextLevel(MAX_HERO_LEVEL));
        }
        // Filled after SetLevel, so that both maxima are read with the class copy already at its
        // new level.
        SetMana(MaxMana());
        SetHealth(MaxHealth());
        GamePlayEffectRequests::Request(Position(), GamePlayEffectType::LevelUP, &CachedTransform());
    }
    // After a level-up the local level is already the new one, so listeners get the need of the
    // level the hero is now in.
    ActionExtension::SafeInvoke(OnExperienceChanged, *this, stored, ExperienceToNextLevel(level));
}

void Hero::AddExperience(int amount) {
    SetExperience(Experience() + amount);
    // Counts what was given, also when SetExperience returned early on a bonus stage or at the
    // maximum level.
    gettedExperience_ += amount;
}

// Each hero level is worth one point and the abilities' level sums are the points spent: level 7
// with 5 spent leaves 2. More spent than the level gives 0, not a negative number.
int Hero::UpgradeFreePoints() {
    int spent = 0;
    for (IAbility* ability : Abilities()) {
        if (const auto* levelled = dynamic_cast<const AbilityBase*>(ability)) spent += levelled->LevelSum();
    }
    return std::max(0, Level() - spent);
}

// Must run before anything reads the stat chain, because BoostsContainer takes the class copy
// once, when it is first built.
void Hero::InitParameters(const engine::Template* parameters) {
    SetBaseParameters(parameters);
    if (CharacterClass* classCopy = BaseParameters()) classCopy->SetLevel(Level());
}

// ---- abilities --------------------------------------------------------------------------

void Hero::InitAbilities(std::string_view abilitiesKey) {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    const bool bonus = IsBonusStage();
    // Without a players manager the stored levels are an empty text.
    const auto storedLevels = [&](const AbilityBase& ability) {
        return players != nullptr ? players->GetHeroAbility(Type(), ability.Id(), bonus) : std::string();
    };
    std::vector<AbilityBase*> held;
    for (IAbility* ability : Abilities()) {
        if (auto* base = dynamic_cast<AbilityBase*>(ability)) held.push_back(base);
    }
    if (!held.empty()) {
        // A respawn: the held abilities start again from their stored levels,
        // and no copies are made that would never take part.
        for (AbilityBase* ability : held) {
            ability->Init(*this, storedLevels(*ability));
            AbilitiesChanged(ability);
        }
        return;
    }
    AbilitiesManager* manager = AbilitiesManager::ExistingInstance();
    if (manager == nullptr) {
        Console::Error(kClass, "InitAbilities()", "no abilities manager; abilities", std::string(abilitiesKey),
                       "are left out");
        return;
    }
    for (AbilityBase* ability : manager->GetAbilities(abilitiesKey)) {
        ability->Init(*this, storedLevels(*ability));
        // Followed only after Init, so what the ability raises while it loads its levels does not
        // come back here. The direct call at the end of the loop reports it once it is in the
        // container.
        const auto changed = [this](AbilityBase& which) { AbilitiesChanged(&which); };
        abilitySubscriptions_.push_back(Listen(ability->OnAbilityActivated, changed));
        abilitySubscriptions_.push_back(Listen(ability->OnAbilityDeactivated, changed));
        abilitySubscriptions_.push_back(Listen(ability->OnAbilityLevelChanged, changed));
        AbilitiesContainer().Add(*ability);
        AbilitiesChanged(ability);
    }
}

// Each change of the chain refreshes the hero's own values first, by a call:
// the hero does not listen to the events it raises.
void Hero::AbilitiesChanged(IAbility* ability) {
    // Activation and deactivation lead here as well as level changes, so the level data is written
    // on each of them. The order is fixed: own values, then listeners, then the profile. A
    // listener therefore sees refreshed stats but runs before the new levels are stored.
    UpdateParameters(*this);
    ActionExtension::SafeInvoke(OnAbilitiesChanged, *this);
    const auto* levelled = dynamic_cast<const AbilityBase*>(ability);
    // A null ability, or one that keeps no levels, refreshes the hero but has nothing to store.
    if (levelled == nullptr) return;
    if (PlayersManager* players = PlayersManager::ExistingInstance()) {
        players->SetHeroAbility(Type(), levelled->Id(), levelled->LevelData(), IsBonusStage());
    }
}

std::vector<IAbility*> Hero::Abilities() { return AbilitiesContainer().Abilities(); }

IAbility* Hero::GetAbility(std::string_view id) { return AbilitiesContainer().GetAbility(id); }

std::vector<std::string> Hero::AbilityData() {
    std::vector<std::string> data;
    for (IAbility* ability : Abilities()) {
        const auto* levelled = dynamic_cast<const AbilityBase*>(ability);
        // Gives one "id=levels" entry for each ability; one without levels still appears, as
        // "id=".
        data.push_back(ability->Id() + "=" + (levelled != nullptr ? levelled->LevelData() : std::string()));
    }
    return data;
}

void Hero::StopAllAbilities() { AbilitiesContainer().StopAll(); }

// ---- boosts -------------------------------------------------------------------------------

void Hero::InitBoosts(const std::vector<std::string>& boostIds) {
    // Without a players manager no boost can be shown to be owned, so each one is skipped with a
    // warning.
    const PlayersManager* players = PlayersManager::ExistingInstance();
    BoostsManager* boosts = BoostsManager::ExistingInstance();
    for (const std::string& id : boostIds) {
        // A boost chosen for the game but used up since does not count.
        if (players == nullptr || players->HowManyBoostsIHave(id) < 1) {
            Console::Warning(kClass, "InitBoosts()", "boost", id, "is not owned; skipped");
            continue;
        }
        BoostBase* boost = boosts != nullptr ? boosts->GetBoost(id, *this) : nullptr;
        if (boost == nullptr) {
            Console::Error(kClass, "InitBoosts()", "unknown boost", id, "; skipped");
            continue;
        }
        AddBoost(*boost);
    }
    // Each added boost has already reported itself; this last call makes sure the event is raised
    // even when the list was empty or everything in it was skipped.
    BoostsChanged(nullptr);
}

void Hero::AddBoost(BoostBase& boost) {
    BoostsContainer().Add(boost);
    BoostsChanged(&boost);
}

void Hero::RemoveBoost(BoostBase& boost) {
    // Only a boost that the container really held is destroyed. The change is reported in either
    // case, and BoostsChanged does not look at the boost passed to it.
    if (BoostsContainer().Remove(boost)) engine::Destroy(&boost.GetGameObject());
    BoostsChanged(&boost);
}

void Hero::RemoveAllBoosts() {
    BoostsContainer().Clear();
    BoostsChanged(nullptr);
}

std::vector<BoostBase*> Hero::Boosts() { return BoostsContainer().Boosts(); }

bool Hero::IsBoostContains(std::type_index boostType) { return BoostsContainer().Contains(boostType); }

void Hero::BoostsChanged(BoostBase* /*boost*/) {
    UpdateParameters(*this);
    ActionExtension::SafeInvoke(OnBoostsChanged, *this);
}

// ---- things ---------------------------------------------------------------------------------

int Hero::ThingsCapacity() {
    // Summed from the fixed slot layout, so the capacity is known without building the inventory.
    int capacity = 0;
    for (const InventorySlot& slot : tarnvale::Inventory::HeroSlots()) capacity += slot.Capacity();
    return capacity;
}

// Creates the stored things as far as there is room, in the order of their ids. With room for 10
// and the counts a = 4 and b = 100, four of a and six of b are tried; the other 94 are handed to
// KeepUnplacedThings, along with any the inventory refuses. Returns false when anything was left
// out.
bool Hero::InitThings(const std::map<std::string, int>& things) {
    bool all = true;
    // Counts come from stored text: a huge one must not become a loop of creations.
    long long room = ThingsCapacity();
    long long dropped = 0;
    // What cannot be carried now stays in the stored text.
    ThingsManager::ForgetUnplacedThings(Type());
    for (const auto& [id, count] : things) {
        const long long made = std::clamp<long long>(count, 0, room);
        dropped += std::max<long long>(0, count - made);
        // Room is used up by each attempt, also by one that the inventory then refuses, which
        // bounds the creations of the whole call by the capacity.
        room -= made;
        // A negative count makes nothing and must not count as a negative number of refusals,
        // hence the floor of 0.
        long long refused = std::max<long long>(0, count - made);
        for (long long i = 0; i < made; ++i) {
            if (CreateAndAddThing(id)) continue;
            all = false;
            ++refused;
        }
        ThingsManager::KeepUnplacedThings(Type(), id, static_cast<int>(std::min<long long>(refused, INT_MAX)));
    }
    if (dropped > 0) {
        Console::Error(kClass, "InitThings()", dropped, "things beyond what the inventory holds left out");
        all = false;
    }
    return all;
}

// Gets a thing by id, follows its events and puts it into the inventory. The result is true only
// when the inventory took it; a refused thing is destroyed here, so the caller has nothing to
// clean up.
bool Hero::CreateAndAddThing(std::string_view id, int addTo) {
    if (id.empty()) return false;
    ThingsManager* manager = ThingsManager::ExistingInstance();
    ThingBase* thing = manager != nullptr ? manager->GetThing(id, this) : nullptr;
    if (thing == nullptr) return false;
    const int thingId = thing->InstanceId();
    // An entry left under the same instance id goes first. Otherwise the thing would be followed
    // twice, and a bottle used once would count twice.
    DropThingSubscriptions(thingId);
    std::vector<engine::ListenHandle>& bound = thingSubscriptions_[thingId];
    bound.push_back(Listen(thing->OnThingActivated, [this](ThingBase& used) {
        ThingsActivated(used);
        ThingsChanged(&used);
    }));
    bound.push_back(Listen(thing->OnThingDeactivated, [this](ThingBase& stopped) { ThingsChanged(&stopped); }));
    // A thing that goes takes its entry with it.
    bound.push_back(Listen(thing->OnDestroyInstance, [this, thingId](ThingBase&) { DropThingSubscriptions(thingId); }));
    // Added only after its events are followed, so that what the thing raises while it is being
    // added is not missed.
    if (Inventory().TryAdd(*thing, *this, addTo)) return true;
    // Dropped before the thing is destroyed, so that its destroy event no longer reaches the hero.
    DropThingSubscriptions(thingId);
    thing->Destroy();
    return false;
}

void Hero::DropThingSubscriptions(int thingId) {
    const auto entry = thingSubscriptions_.find(thingId);
    // An id without an entry is normal: CreateAndAddThing asks for a drop before it has followed
    // anything.
    if (entry == thingSubscriptions_.end()) return;
    // Out of the map first: a drop never reaches back into it.
    std::vector<engine::ListenHandle> bound = std::move(entry->second);
    thingSubscriptions_.erase(entry);
    for (engine::ListenHandle& handle : bound) Drop(handle);
}

bool Hero::AddThings(int addTo, const std::vector<std::string>& ids) {
    bool all = true;
    // The call stands left of the "&&" on purpose: after one failure the other way round would
    // skip the remaining things.
    for (const std::string& id : ids) all = CreateAndAddThing(id, addTo) && all;
    return all;
}

bool Hero::RemoveThingById(std::string_view id, int removeFrom) { return Inventory().TryRemove(id, removeFrom); }

bool Hero::RemoveThingsById(std::string_view id, int removeFrom) { return Inventory().TryRemoveAll(id, removeFrom); }

bool Hero::RemoveThing(ThingBase& thing) { return Inventory().TryRemove(thing); }

void Hero::RemoveAllThings() { Inventory().Clear(); }

std::vector<ThingBase*> Hero::Things() { return Inventory().GetAllThings(); }

void Hero::ThingsActivated(ThingBase& thing) {
    // Only activations are counted; a thing that stops goes to ThingsChanged directly.
    if (thing.Type() == InventoryType::Bottles) ++useBottleTimes_;
    if (thing.Type() == InventoryType::Scrolls) ++useScrollTimes_;
}

void Hero::SaveThings(tarnvale::Inventory& inventory) {
    // Stored before the change is reported, so that listeners of OnThingsChanged run with the
    // stored things up to date.
    ThingsManager::SetHeroThings(Type(), inventory.GetAllThings());
    ThingsChanged(nullptr);
}

void Hero::ThingsChanged(ThingBase* /*thing*/) {
    // Inventory changes, activations and deactivations all end here, because each can alter what
    // the chain gives.
    UpdateParameters(*this);
    ActionExtension::SafeInvoke(OnThingsChanged, *this);
}

}  // namespace tarnvale
