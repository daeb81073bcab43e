/*
 * Puts the selected hero on the level and holds it as the one current hero. Spawning copies the
 * model, fits the hero out with parameters, abilities, boosts and things, places it and brings it
 * to life, then relays its events to class-level ones that other code can hear without knowing the
 * hero. A death is announced first; then the hero is left dead, left to a reviving boost, or
 * handed to the respawn manager, which calls back to have it placed and revived. Game start, pause
 * and resume reach the hero through the class-level pause and resume events.
 */
#include "units/HeroManager.h"

#include <nlohmann/json.hpp>

#include "abilities/BoostBase.h"
#include "abilities/BoostsManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/LevelLoader.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/EventRelay.h"
#include "items/ThingsManager.h"
#include "levels/GamePanelControl.h"
#include "levels/HeroSpawnPoint.h"
#include "levels/RespawnHeroManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "profile/DifficultyManager.h"
#include "profile/PlayersManager.h"
#include "units/GamePerson.h"
#include "units/GamePlayEffectRequests.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

// A key absent from the JSON takes the value of a default-constructed Settings.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HeroManager::Settings, spawnHeroByStartGameEvent, autoRespawn)
TARNVALE_REGISTER_COMPONENT(HeroManager);

namespace {

void PlaceAt(Hero& hero, const engine::Transform& point) {
    hero.GetTransform().SetPosition(point.Position());
    hero.GetTransform().SetRotation(point.Rotation());
}

}  // namespace

std::vector<HeroType> HeroManager::AllHeroTypes() {
    return {HeroType::Fox,  HeroType::Hawk,  HeroType::Lion, HeroType::Salamander,
            HeroType::Bear, HeroType::Snake, HeroType::Crow, HeroType::Spider};
}

// The loop works as a check against the known kinds: a value outside the list gives an empty
// string, not a name that matches no resource.
std::string HeroManager::GetHeroResourcesName(HeroType hero) {
    for (HeroType known : AllHeroTypes()) {
        if (known == hero) return ToString(hero);
    }
    return {};
}

Hero* HeroManager::CurrentHero() {
    const HeroManager* manager = ExistingInstance();
    return manager == nullptr ? nullptr : manager->currentHero_.Get();
}

// Does nothing while a hero is held, so the first one stays. A hero taken this way is fitted out
// but neither placed nor respawned here, and OnHeroSpawned is not raised for it.
void HeroManager::SetCurrentHero(Hero* hero) {
    HeroManager* manager = ExistingInstance();
    if (manager == nullptr || hero == nullptr || manager->currentHero_) return;
    manager->TakeHero(*hero);
}

// Both callers check first that no hero is held. The hero becomes current only at the end, so
// CurrentHero() still answers null while its abilities, boosts and things are being set up.
void HeroManager::TakeHero(Hero& hero) {
    // Only taken while no hero is held: the last one's handlers have nothing left to follow.
    for (engine::ListenHandle& handle : heroHandles_) Drop(handle);
    heroHandles_.clear();
    if (SelectHeroManager::HeroInfoContainer* entry = SelectHeroManager::SelectedHero()) {
        // The local pointer keeps the template alive during InitParameters; the hero goes on with
        // its own copy.
        const std::shared_ptr<const engine::Template> parameters = entry->HeroParameters();
        hero.InitParameters(parameters.get());
        hero.InitAbilities(entry->AbilitiesKey());
    }
    // The hero takes the chosen boosts the player still owns; then one of
    // each is used up, and the choice for the next game keeps just those.
    PlayersManager* players = PlayersManager::ExistingInstance();
    const std::vector<std::string> chosen = BoostsManager::BoostsForGame();
    hero.InitBoosts(chosen);
    // Has to follow InitBoosts: used up any earlier, the player's last boost of a kind would no
    // longer count as owned when the hero takes it. With A and B chosen and only A in stock, A is
    // removed and kept holds just A. Without a players manager nothing is used up and the choice
    // stays as it was.
    if (players != nullptr) {
        std::vector<std::string> kept;
        for (const std::string& id : chosen) {
            if (players->HowManyBoostsIHave(id) > 0 && players->RemoveBoost(id, 1)) kept.push_back(id);
        }
        BoostsManager::SetBoostsForGame(kept);
    }
    (void)hero.InitThings(ThingsManager::GetHeroThings(hero.Type()));
    // The statistics hear the kill and the death from the class-level events.
    heroHandles_.push_back(Listen(hero.OnKill, EventRelay::To(OnHeroKilledEnemy, hero)));
    heroHandles_.push_back(Listen(hero.OnDeath, [this](GamePerson& body) { WasKilledHero(body); }));
    currentHero_ = &hero;
}

void HeroManager::OnCreate() {
    // Loaded ahead of any spawn, because SpawnHero gives up when the entry has no model template.
    // OnDestroy releases the entry again.
    if (SelectHeroManager::HeroInfoContainer* entry = SelectHeroManager::SelectedHero()) (void)entry->LoadHero();
    if (spawnHeroByStartGameEvent_) OnSpawnByStartGame();
    Listen(GameManager::OnStartGame, [] { ResumeAll(); });
    Listen(GameManager::OnResumeGame, [] { ResumeAll(); });
    Listen(GameManager::OnPauseGame, [] { PauseAll(); });
    prepareToRelease_ = Listen(LevelLoader::OnNeedPrepareToRelease, [this] { ForceDestroy(); });
}

// The class-level events outlive this component, so their listeners are cleared here; otherwise
// those of a finished level would still be called on the next one.
void HeroManager::OnDestroy() {
    OnHeroSpawned.Clear();
    OnHeroRespawned.Clear();
    OnHeroKilled.Clear();
    OnHeroKilledEnemy.Clear();
    OnHeroMoveToChanged.Clear();
    OnHeroLevelChanged.Clear();
    OnHeroExperienceChanged.Clear();
    OnHeroHealthChanged.Clear();
    OnHeroManaChanged.Clear();
    OnHeroStartAttackAnimation.Clear();
    OnPauseHero.Clear();
    OnResumeHero.Clear();
    if (SelectHeroManager::HeroInfoContainer* entry = SelectHeroManager::SelectedHero()) entry->Release();
}

// With no person id given, the instance id of the manager's own object is used.
void HeroManager::SpawnHero() { SpawnHero(GetGameObject().InstanceId(), nullptr); }

void HeroManager::SpawnHero(engine::Transform* point) { SpawnHero(GetGameObject().InstanceId(), point); }

// A null point means the level's start spawn point. Each refusal is logged, and one that comes
// after the first check leaves no hero held, so a later call can try again.
void HeroManager::SpawnHero(int personId, engine::Transform* point) {
    if (currentHero_) {
        Console::Error("HeroManager", "SpawnHero()", "a hero is already held; one hero per level");
        return;
    }
    if (point == nullptr) {
        HeroSpawnPoint* start = HeroSpawnPoint::GetStartSpawnPoint();
        if (start == nullptr) {
            Console::Error("HeroManager", "SpawnHero()", "no start spawn point on the level");
            return;
        }
        point = &start->Marker();
    }
    SelectHeroManager::HeroInfoContainer* entry = SelectHeroManager::SelectedHero();
    const std::shared_ptr<const engine::Template> model = entry == nullptr ? nullptr : entry->ModelTemplate();
    if (model == nullptr) {
        Console::Error("HeroManager", "SpawnHero()", "no model for the selected hero",
                       ToString(SelectHeroManager::SelectedHeroType()));
        return;
    }
    engine::GameObject& copy = engine::Instantiate(*model, point->Position());
    Hero* made = copy.GetComponentInChildren<Hero>(true);
    if (made == nullptr) {
        Console::Error("HeroManager", "SpawnHero()", "the hero model has no hero", copy.Name());
        // The copy is already in the scene by now, so it must be destroyed or a model without a
        // hero would stay on the level.
        engine::Destroy(&copy);
        return;
    }
    TakeHero(*made);
    Hero& hero = *made;
    hero.SetPersonId(personId);
    // The handlers hold a Ref, not a pointer: the pause and resume events can be raised after the
    // hero is gone, and the Ref then gives null.
    const engine::Ref<Hero> heroRef(hero);
    heroHandles_.push_back(Listen(OnPauseHero, [heroRef] {
        if (Hero* alive = heroRef.Get()) alive->Pause();
    }));
    heroHandles_.push_back(Listen(OnResumeHero, [heroRef] {
        if (Hero* alive = heroRef.Get()) alive->Resume();
    }));
    PlaceAt(hero, *point);
    hero.Respawn();
    // Bound after the first Respawn, so the first appearance is no revival.
    heroHandles_.push_back(Listen(hero.OnRespawn, [this](Hero& revived) { HeroRespawned(revived); }));
    // Raised before BindHeroEvents, so listeners meet the hero before they hear any of its relayed
    // changes.
    OnHeroSpawned.Raise(hero);
    BindHeroEvents(hero);
    // Level changes made during the set-up came before the binding, so the coefficient is worked
    // out once here; from now on OnLevelChanged refreshes it.
    UpdateDifficultCoef();
}

void HeroManager::BindHeroEvents(Hero& hero) {
    heroHandles_.push_back(Listen(hero.OnMoveToChanged, EventRelay::To(OnHeroMoveToChanged, hero)));
    heroHandles_.push_back(Listen(hero.OnLevelChanged, [this](Hero& changed, int level) {
        // Updated before the relay, so a listener of OnHeroLevelChanged already finds the
        // coefficient of the new level.
        UpdateDifficultCoef(&changed, level);
        OnHeroLevelChanged.Raise(changed, level);
    }));
    heroHandles_.push_back(Listen(hero.OnExperienceChanged, EventRelay::To(OnHeroExperienceChanged, hero)));
    heroHandles_.push_back(Listen(hero.OnHealthChanged, EventRelay::To(OnHeroHealthChanged, hero)));
    heroHandles_.push_back(Listen(hero.OnManaChanged, EventRelay::To(OnHeroManaChanged, hero)));
    heroHandles_.push_back(Listen(hero.OnStartAttackAnimation, EventRelay::To(OnHeroStartAttackAnimation, hero)));
}

// Bodies other than the current hero are ignored. Listeners are told before DestroySelf, while the
// hero has not yet begun to go. At most one revival is arranged from here: a willing boost ends
// the search, and the respawn manager is asked only when there is none.
void HeroManager::WasKilledHero(GamePerson& body) {
    Hero* hero = currentHero_.Get();
    if (hero == nullptr || &body != hero) return;
    OnHeroKilled.Raise(*hero);
    hero->DestroySelf();
    if (!autoRespawn_) return;
    // The boost revives the hero itself a moment after the death, unless it was passed over
    // by an earlier revival and no longer answers deaths.
    for (BoostBase* boost : hero->Boosts()) {
        if (boost != nullptr && boost->WillRevive()) return;
    }
    RespawnHeroManager* respawn = RespawnHeroManager::Instance();
    if (respawn == nullptr) return;
    // The revival comes later, perhaps after this manager has gone, so the callback goes through a
    // Ref and then does nothing.
    const engine::Ref<HeroManager> self(this);
    respawn->HeroDeath(*hero, [self](Hero& dead) {
        if (HeroManager* manager = self.Get()) manager->RespawnHero(dead);
    });
    if (GamePanelControl* panels = GamePanelControl::Current()) panels->ShowRespawnPanel();
}

// A person that is not a hero is ignored. The nearest point is measured from where the person is
// now.
void HeroManager::RespawnHero(GamePerson& person) {
    auto* hero = dynamic_cast<Hero*>(&person);
    if (hero == nullptr) return;
    HeroSpawnPoint* nearest = HeroSpawnPoint::GetNearestSpawnPoint(person.GetTransform().Position());
    RespawnHero(*hero, nearest == nullptr ? nullptr : &nearest->Marker());
}

void HeroManager::RespawnHero(Hero& hero, engine::Transform* rebirthPoint) {
    if (rebirthPoint == nullptr) {
        if (HeroSpawnPoint* nearest = HeroSpawnPoint::GetNearestSpawnPoint(hero.GetTransform().Position())) {
            rebirthPoint = &nearest->Marker();
        }
    }
    // Without any spawn point the hero rises where it fell.
    if (rebirthPoint != nullptr) PlaceAt(hero, *rebirthPoint);
    // The hero must already stand at its new place: Respawn leads to HeroRespawned, which reads
    // the position for the revival effect.
    hero.Respawn();
    if (GamePanelControl* panels = GamePanelControl::Current()) panels->HideRespawnPanel();
}

// Bound to the hero's own event and not called from RespawnHero, so a revival that a boost starts
// gets the effect and the announcement too.
void HeroManager::HeroRespawned(Hero& hero) {
    GamePlayEffectRequests::Request(hero.GetTransform().Position(), GamePlayEffectType::RevivalHero,
                                    &hero.GetTransform());
    OnHeroRespawned.Raise(hero);
}

// For the held hero this is a repeated InitAbilities, which sets its abilities up again from their
// stored levels.
void HeroManager::UpdateAbilities() {
    Hero* hero = currentHero_.Get();
    SelectHeroManager::HeroInfoContainer* entry = SelectHeroManager::SelectedHero();
    if (hero != nullptr && entry != nullptr) hero->InitAbilities(entry->AbilitiesKey());
}

// Both arguments are ignored; level and kind are read from the current hero. With no hero or no
// difficulty manager the last coefficient stays.
void HeroManager::UpdateDifficultCoef(GamePerson* /*person*/, int /*level*/) {
    Hero* hero = currentHero_.Get();
    const DifficultyManager* difficulty = DifficultyManager::ExistingInstance();
    if (hero == nullptr || difficulty == nullptr) return;
    difficultCoef_ = difficulty->GetHeroDifficultCoef(hero->Level(), hero->Type());
}

// Holds one entry at most. A dead hero still counts here, unlike in AppendLivingHeroesInRange.
std::vector<engine::Ref<GamePerson>> HeroManager::GetHeroesInRange(const engine::Vector3& position, float range) {
    Hero* hero = CurrentHero();
    if (hero == nullptr || !PersonRegistry<GamePerson>::IsWithin(*hero, position, range)) return {};
    return {engine::Ref<GamePerson>(hero)};
}

std::vector<engine::Ref<GamePerson>> HeroManager::GetAlliesInRange(const engine::Vector3& position, float range) {
    const HeroManager* manager = ExistingInstance();
    if (manager == nullptr) return {};
    return manager->allies_.InRange(position, range, false);
}

// Adds to the caller's list without clearing it, so heroes and allies can be gathered into one
// list by successive calls. A missing, dead or distant hero leaves it untouched.
void HeroManager::AppendLivingHeroesInRange(const engine::Vector3& position, float range,
                                            std::vector<engine::Ref<GamePerson>>& found) {
    Hero* hero = CurrentHero();
    if (hero == nullptr || hero->IsDeath() || !PersonRegistry<GamePerson>::IsWithin(*hero, position, range)) return;
    found.emplace_back(hero);
}

void HeroManager::AppendLivingAlliesInRange(const engine::Vector3& position, float range,
                                            std::vector<engine::Ref<GamePerson>>& found) {
    if (const HeroManager* manager = ExistingInstance()) manager->allies_.AppendInRange(position, range, true, found);
}

void HeroManager::OffSpawnByStartGame() { Drop(spawnByStartGame_); }

// The earlier subscription is dropped first, so calling this twice still leads to one SpawnHero
// per event.
void HeroManager::OnSpawnByStartGame() {
    Drop(spawnByStartGame_);
    spawnByStartGame_ = Listen(GameManager::OnSpawnHero, [this] { SpawnHero(); });
}

void HeroManager::PauseAll() { OnPauseHero.Raise(); }

void HeroManager::ResumeAll() { OnResumeHero.Raise(); }

// Drops its own subscription first, so a repeated release event does not destroy the hero a second
// time.
void HeroManager::ForceDestroy() {
    Drop(prepareToRelease_);
    if (Hero* hero = currentHero_.Get()) hero->DestroySelfForce();
}

}  // namespace tarnvale
