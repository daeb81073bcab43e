/*
 * Runs an online match by turning local game events into server requests and server messages into
 * local events. The subscriptions made at creation are the main entry points; the scene's start
 * adds the altars and readies the waves, and the game's start announces the altars and begins the
 * position ticks. Reports pass through personsInGame_, so a person must be announced before its
 * values or its removal are sent. Opponent messages first update opponentInfo_, and listeners
 * receive the resulting PersonInfo. The request manager is looked up at each use, and without one
 * the reports are skipped.
 */
#include "online/MultiplayerModeManager.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "foundation/flow/GameManager.h"
#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/ui/UIGameManager.h"
#include "levels/AltarHero.h"
#include "levels/Wave.h"
#include "levels/WavesManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "profile/PlayersManager.h"
#include "units/Enemy.h"
#include "units/EnemyManager.h"
#include "units/Hero.h"
#include "units/HeroManager.h"
#include "units/NeutralsManager.h"
#include "units/movement/BaseMovementAgent.h"
#include "units/movement/EnemyMovementAgent.h"
#include "units/movement/HeroMovementAgent.h"

namespace tarnvale {

// Keys absent from the JSON take the values of a default Settings, so an omitted interval reads as
// 0.5 and an omitted ability list as empty.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MultiplayerModeManager::Settings, sendPositionInterval, abilities)
TARNVALE_REGISTER_COMPONENT(MultiplayerModeManager);

namespace {

constexpr const char* kMultiplayerModeClass = "MultiplayerModeManager";

// The movement agent that carries a moving person, or nullptr.
BaseMovementAgent* AgentOfMultiplayerPerson(GamePerson& person) {
    if (auto* hero = dynamic_cast<Hero*>(&person)) return hero->Agent();
    // The class decides here, not the kind: a Boss has an agent only through one of these two
    // casts, and CollectPositions passes over a person without one.
    if (auto* enemy = dynamic_cast<Enemy*>(&person)) return enemy->Agent();
    return nullptr;
}

// Altars fail this test, so their place reaches the server only through PersonCreate.
bool MovesInMultiplayer(PersonType type) {
    return type == PersonType::Hero || type == PersonType::Enemy || type == PersonType::Boss;
}

}  // namespace

void MultiplayerModeManager::Configure(const Settings& settings) {
    // The list has to be set before OnCreate, which subscribes to the abilities it finds then. An
    // ability listed later can still be looked up and run for the opponent, but its own use is not
    // reported.
    abilities_ = settings.abilities;
    // Zero, negative, infinite and NaN intervals are all refused, because MultiplayerMapPoint
    // divides by this value and the send timer is started with it. An entry of 0 or -1 gives 0.5,
    // while 0.2 is taken as it stands.
    if (std::isfinite(settings.sendPositionInterval) && settings.sendPositionInterval > 0.0f) {
        sendPositionInterval_ = settings.sendPositionInterval;
    } else {
        Console::Error(kMultiplayerModeClass, "Configure()", "sendPositionInterval", settings.sendPositionInterval,
                       "is not a positive time; the default", Settings{}.sendPositionInterval, "is kept");
        sendPositionInterval_ = Settings{}.sendPositionInterval;
    }
}

RequestManager* MultiplayerModeManager::Requests() { return RequestManager::ExistingInstance(); }

MultiplayerAbilityBase* MultiplayerModeManager::GetAbilityBy(std::string_view id) const {
    for (const engine::Ref<MultiplayerAbilityBase>& ability : abilities_) {
        if (MultiplayerAbilityBase* live = ability.Get(); live != nullptr && live->Id() == id) return live;
    }
    return nullptr;
}

void MultiplayerModeManager::OnCreate() {
    for (const engine::Ref<MultiplayerAbilityBase>& listed : abilities_) {
        if (MultiplayerAbilityBase* ability = listed.Get()) {
            Listen(ability->OnOwnerEffectActivated, [this](MultiplayerAbilityBase& used) { ActivateTrouble(used); });
        } else {
            Console::Error(kMultiplayerModeClass, "OnCreate()", "an entry of the ability list names no ability");
        }
    }
    // The order is what the server sees: the session's start is logged before
    // the altars are announced, and a dead hero is destroyed before its kill is logged.
    Listen(WavesManager::OnStartWave, [this](Wave& wave) { LogStartEnemyWave(wave); });
    Listen(WavesManager::OnEndWave, [this](Wave& wave) { LogEndEnemyWave(wave); });
    Listen(WavesManager::OnSpawnEnemy, [this](Wave& wave, GamePerson&) { LogSpawnEnemy(wave); });
    Listen(WavesManager::OnKillEnemy, [this](Wave& wave, GamePerson&) { LogKillEnemy(wave); });
    Listen(WavesManager::OnWavePackEnd, [this] { CompleteGame(); });
    Listen(HeroManager::OnHeroSpawned, [this](Hero& hero) { PersonCreate(hero); });
    Listen(HeroManager::OnHeroRespawned, [this](Hero& hero) { PersonCreate(hero); });
    Listen(HeroManager::OnHeroKilled, [this](Hero& hero) { PersonDestroy(hero); });
    Listen(HeroManager::OnHeroLevelChanged, [this](Hero& hero, int level) { LevelChanged(hero, level); });
    Listen(HeroManager::OnHeroExperienceChanged,
           [this](Hero& hero, int experience, int need) { ExperienceChanged(hero, experience, need); });
    Listen(HeroManager::OnHeroManaChanged,
           [this](Hero& hero, int mana, int maxMana) { ManaChanged(hero, mana, maxMana); });
    Listen(HeroManager::OnHeroHealthChanged,
           [this](Hero& hero, int health, int maxHealth) { HealthChanged(hero, health, maxHealth); });
    Listen(HeroManager::OnHeroKilled, [this](Hero&) { LogKillHero(); });
    Listen(EnemyManager::OnEnemySpawned, [this](Enemy& enemy) { PersonCreate(enemy); });
    Listen(EnemyManager::OnEnemyKilled, [this](Enemy& enemy) { PersonDestroy(enemy); });
    Listen(GameManager::OnLeaveGameSession, [this] { LeaveGame(); });
    Listen(GameManager::OnStartGame, [this] { LogStartGameSession(); });
    Listen(GameManager::OnStartGame, [this] { StartGame(); });
    Listen(GameManager::OnGameOver, [this] { GameOver(); });
    // The result of the match is taken from the server: fallen altars and finished waves only send
    // the log, and these two messages are what lead to GameManager's WinGame and LoseGame.
    Listen(RequestManager::OnYouAreWin, [this](const InProtoYouAreWin& data) { WinGame(data); });
    Listen(RequestManager::OnYouAreLose, [this] { LoseGame(); });
    Listen(RequestManager::OnNeedCreatePersonOnMap,
           [this](const InProtoNeedCreatePersonOnMap& data) { NeedCreatePersonOnMap(data); });
    Listen(RequestManager::OnNeedDestroyPersonOnMap,
           [this](const InProtoNeedDestroyPersonOnMap& data) { NeedDestroyPersonOnMap(data); });
    Listen(RequestManager::OnNeedUpdatePositions,
           [this](const RequestManager::PositionList& positions) { NeedUpdatePositions(positions); });
    Listen(RequestManager::OnUpdateHealthValue,
           [this](const InProtoUpdateHealthValue& data) { UpdateHealthValue(data); });
    Listen(RequestManager::OnUpdateManaValue, [this](const InProtoUpdateManaValue& data) { UpdateManaValue(data); });
    Listen(RequestManager::OnUpdateExperienceValue,
           [this](const InProtoUpdateExperienceValue& data) { UpdateExperienceValue(data); });
    Listen(RequestManager::OnUpdateLevelValue, [this](const InProtoUpdateLevelValue& data) { UpdateLevelValue(data); });
    Listen(RequestManager::OnActivateTrouble, [this](const std::string& troubleId) { NeedActivateTrouble(troubleId); });
}

void MultiplayerModeManager::OnStart() {
    // Taken once the whole scene stands, so that altars placed after the
    // manager are found too.
    for (AltarHero* altar : engine::FindActiveComponents<AltarHero>()) {
        // The altar is stored but not yet announced. StartGame does that, and until then
        // HealthChanged drops the altar's reports.
        altars_.emplace_back(altar);
        Listen(altar->OnAltarDestroyed, [this](AltarHero& fallen) { AltarDestroyed(fallen); });
        Listen(altar->OnAltarHealthChanged,
               [this](AltarHero& hit, int health, int maxHealth) { HealthChanged(hit, health, maxHealth); });
    }
    if (WavesManager* waves = WavesManager::ExistingInstance()) {
        waves->Init(WAVES_PACK_NAME, std::nullopt);
    } else {
        Console::Error(kMultiplayerModeClass, "OnStart()", "no waves manager in the scene; no waves are played");
    }
    if (NeutralsManager* neutrals = NeutralsManager::ExistingInstance()) neutrals->Init();
}

void MultiplayerModeManager::OnDestroy() {
    OnOpponentPersonCreatedOnMap.Clear();
    OnOpponentPersonsPositionChangedOnMap.Clear();
    OnOpponentPersonDestroyedOnMap.Clear();
    OnOpponentHeroHealthChanged.Clear();
    OnOpponentHeroManaChanged.Clear();
    OnOpponentHeroExperienceChanged.Clear();
    OnOpponentHeroLevelChanged.Clear();
    opponentInfo_.Clear();
}

// ---- the player's own persons --------------------------------------------------------

bool MultiplayerModeManager::IsInGame(const GamePerson& person) const {
    // Identity is compared by address, not by id; a reference whose object is gone gives nullptr,
    // which cannot equal the address of a live person.
    return std::any_of(personsInGame_.begin(), personsInGame_.end(),
                       [&person](const engine::Ref<GamePerson>& known) { return known.Get() == &person; });
}

void MultiplayerModeManager::PersonCreate(GamePerson& person) {
    // A respawning hero is still listed, because PersonDestroy keeps heroes, so this check
    // prevents a second entry that would make CollectPositions visit it twice.
    if (!IsInGame(person)) personsInGame_.emplace_back(&person);
    lastPositions_.erase(person.PersonId());
    if (RequestManager* requests = Requests()) {
        requests->CreatePersonOnMap(person.PersonId(), person.PersonType(), person.Position());
    }
}

void MultiplayerModeManager::PersonDestroy(GamePerson& person) {
    // No removal is sent for a person that was never announced. A second call for the same enemy
    // stops here as well, since the first took it off the list.
    if (!IsInGame(person)) return;
    const int id = person.PersonId();
    const PersonType type = person.PersonType();
    // Heroes and altars stay listed. A dead hero therefore still passes IsInGame, so its value
    // changes keep being sent, while CollectPositions leaves it out through IsDeath until it lives
    // again.
    if (type == PersonType::Enemy || type == PersonType::Boss) {
        std::erase_if(personsInGame_,
                      [&person](const engine::Ref<GamePerson>& known) { return !known || known.Get() == &person; });
        std::erase_if(positions_,
                      [id](const ProtoRef<ProtoPersonPosition>& record) { return record && record->personId == id; });
        lastPositions_.erase(id);
    }
    if (RequestManager* requests = Requests()) requests->DestroyPersonOnMap(id);
}

void MultiplayerModeManager::HealthChanged(GamePerson& person, int health, int maxHealth) {
    if (!IsInGame(person)) return;
    if (RequestManager* requests = Requests()) requests->ChangeHealth(person.PersonId(), health, maxHealth);
}

void MultiplayerModeManager::ManaChanged(GamePerson& person, int mana, int maxMana) {
    if (!IsInGame(person)) return;
    if (RequestManager* requests = Requests()) requests->ChangeMana(person.PersonId(), mana, maxMana);
}

void MultiplayerModeManager::ExperienceChanged(GamePerson& person, int experience, int experienceToNextLevel) {
    if (!IsInGame(person)) return;
    if (RequestManager* requests = Requests()) {
        requests->ChangeExperience(person.PersonId(), experience, experienceToNextLevel);
    }
}

void MultiplayerModeManager::LevelChanged(GamePerson& hero, int level) {
    if (!IsInGame(hero)) return;
    if (RequestManager* requests = Requests()) requests->ChangeLevel(hero.PersonId(), level);
}

// ---- positions -----------------------------------------------------------------------

Timer* MultiplayerModeManager::SendPositionTimer() {
    // The timer is taken once and reused; when the stored reference no longer gives one, another
    // is fetched. With no timer manager the result is nullptr, and StartGame then starts no
    // sending.
    if (Timer* made = sendPositionTimer_.Get()) return made;
    TimerManager* timers = TimerManager::ExistingInstance();
    if (timers == nullptr) {
        Console::Error(kMultiplayerModeClass, "SendPositionTimer()", "no timer manager; positions are not sent");
        return nullptr;
    }
    Timer& timer = timers->GetTimer(GetGameObject(), false);
    sendPositionTimer_ = &timer;
    return &timer;
}

void MultiplayerModeManager::CollectPositions() {
    for (const engine::Ref<GamePerson>& known : personsInGame_) {
        GamePerson* person = known.Get();
        if (person == nullptr || person->IsDeath() || !MovesInMultiplayer(person->PersonType())) continue;
        BaseMovementAgent* agent = AgentOfMultiplayerPerson(*person);
        if (agent == nullptr) continue;
        const engine::Vector3 at = agent->ProxyPosition();
        const float speed = agent->MaxSpeed();
        const float current = agent->CurrentSpeed();
        const int id = person->PersonId();
        // try_emplace stores the current values only when the id has no record. A new record
        // already equals the values passed to Update, which may then see no change, so first is
        // kept separately. Without it, a hero standing still after its announcement could go
        // unsent.
        const auto [last, first] = lastPositions_.try_emplace(id, id, at.x, at.y, at.z, speed, current);
        // The record's own rule decides, so every mode sends by the same one.
        const bool changed = last->second.Update(at.x, at.y, at.z, speed, current);
        if (first || changed)
            positions_.push_back(MakeProto<ProtoPersonPosition>(id, at.x, at.y, at.z, speed, current));
    }
}

void MultiplayerModeManager::SendPositions(Timer& timer) {
    // The subscription lives for one tick: it is dropped here and made anew below. StartGame calls
    // this method directly, so dropping first also keeps a second start from leaving two chains of
    // ticks.
    Drop(sendPositionTick_);
    // Returning before StartTimer breaks the chain: after GameOver nothing is sent or armed again
    // until StartGame clears the flag.
    if (positionsStopped_) return;
    CollectPositions();
    // An empty batch sends no message, but the timer is still started below, so movement that
    // begins later is picked up at the next tick.
    if (!positions_.empty()) {
        if (RequestManager* requests = Requests()) requests->UpdatePositions(MakeProtoArray(positions_));
    }
    positions_.clear();
    timer.StartTimer(sendPositionInterval_);
    sendPositionTick_ = Listen(timer.OnTimeOutTick, [this](Timer& ticked) { SendPositions(ticked); });
}

// ---- the log -------------------------------------------------------------------------

void MultiplayerModeManager::AddLog(const char* eventName, float timeMarker) {
    logs_.push_back(MakeProto<ProtoLogInfo>(ProtoText(eventName), timeMarker));
}

// logs_ is not emptied, so every dump holds the whole log so far: with 10 records when an altar
// falls and 4 more by the end of the waves, the second dump has 14.
RequestManager::LogDump MultiplayerModeManager::LogDump() const { return MakeProtoArray(logs_); }

// The request runs first, as an argument, and the marker it returns goes into the kept record.
// Without a request manager there is no marker, and no record is kept either. The other Log
// methods for waves, enemies and heroes work the same way.
void MultiplayerModeManager::LogStartGameSession() {
    if (RequestManager* requests = Requests()) AddLog("StartGameSession", requests->LogStartGameSession());
}

void MultiplayerModeManager::LogStartEnemyWave(Wave& wave) {
    if (RequestManager* requests = Requests()) {
        AddLog("StartEnemyWave", requests->LogStartEnemyWave(wave.InstanceId(), wave.CountOfEnemies()));
    }
}

void MultiplayerModeManager::LogEndEnemyWave(Wave& wave) {
    if (RequestManager* requests = Requests()) AddLog("EndEnemyWave", requests->LogEndEnemyWave(wave.InstanceId()));
}

void MultiplayerModeManager::LogSpawnEnemy(Wave& wave) {
    if (RequestManager* requests = Requests()) {
        AddLog("SpawnEnemy", requests->LogSpawnEnemy(wave.GetGameObject().InstanceId()));
    }
}

void MultiplayerModeManager::LogKillEnemy(Wave& wave) {
    if (RequestManager* requests = Requests()) {
        AddLog("KillEnemy", requests->LogKillEnemy(wave.GetGameObject().InstanceId()));
    }
}

void MultiplayerModeManager::LogKillHero() {
    if (RequestManager* requests = Requests()) AddLog("KillHero", requests->LogKillHero());
}

// ---- the game's course ---------------------------------------------------------------

void MultiplayerModeManager::StartGame() {
    int announced = 0;
    for (const engine::Ref<AltarHero>& altar : altars_) {
        // An altar that is already gone is not announced. PersonCreate also puts the live ones
        // into personsInGame_, which lets their health reports through from here on.
        if (AltarHero* live = altar.Get()) {
            PersonCreate(*live);
            ++announced;
        }
    }
    Console::Log(kMultiplayerModeClass, "StartGame()", "the game session starts;", announced, "altars announced");
    // Each player defends his copy of the level with his own hero, announced
    // after the altars; the adventure mode, which asks for it there, does not
    // play here.
    if (HeroManager::CurrentHero() == nullptr) {
        if (GameManager* game = GameManager::Instance()) game->SpawnHero();
    }
    // The flag must be cleared first, or SendPositions would return without starting the timer.
    // The first batch is collected at once, and the next follows after sendPositionInterval_.
    positionsStopped_ = false;
    if (Timer* timer = SendPositionTimer()) SendPositions(*timer);
}

void MultiplayerModeManager::AltarDestroyed(AltarHero& altar) {
    Console::Log(kMultiplayerModeClass, "AltarDestroyed()", "altar", altar.PersonId(), "fell; the log of", logs_.size(),
                 "records goes to the server");
    if (RequestManager* requests = Requests()) requests->BaseDestroyed(LogDump());
}

void MultiplayerModeManager::CompleteGame() {
    Console::Log(kMultiplayerModeClass, "CompleteGame()", "the waves are done; the log of", logs_.size(),
                 "records goes to the server");
    if (RequestManager* requests = Requests()) requests->GameSessionComplete(LogDump());
}

void MultiplayerModeManager::LeaveGame() {
    if (RequestManager* requests = Requests()) requests->GameSessionLeave();
}

void MultiplayerModeManager::WinGame(const InProtoYouAreWin& data) {
    // The message is const, so corrections go into a copy, and one bad value does not cost the
    // rest of the result: a rankRatePercent of NaN is stored as 0 and the win still counts.
    InProtoYouAreWin result = data;
    // The end screens show these; a value that is not a number is not taken.
    if (!std::isfinite(result.rankRatePercent)) {
        Console::Error(kMultiplayerModeClass, "WinGame()", "rank rate", result.rankRatePercent, "is not finite");
        result.rankRatePercent = 0.0f;
    }
    if (!std::isfinite(result.percentToNextRank)) {
        Console::Error(kMultiplayerModeClass, "WinGame()", "percent to the next rank", result.percentToNextRank,
                       "is not finite");
        result.percentToNextRank = 0.0f;
    }
    // Stored before the game and the interface are told, so whatever they open can already read
    // EndGameResult.
    endGameResult_ = result;
    Console::Log(kMultiplayerModeClass, "WinGame()", "the server declares a win; rank", result.currentMultiplayerRank);
    if (GameManager* game = GameManager::ExistingInstance()) game->WinGame();
    if (UIGameManager* ui = UIGameManager::ExistingInstance()) ui->ShowEndGamePanel();
}

void MultiplayerModeManager::LoseGame() {
    Console::Log(kMultiplayerModeClass, "LoseGame()", "the server declares a loss");
    if (GameManager* game = GameManager::ExistingInstance()) game->LoseGame();
    if (UIGameManager* ui = UIGameManager::ExistingInstance()) ui->ShowEndGamePanel();
}

void MultiplayerModeManager::GameOver() {
    // The flag also covers a later call to SendPositions, which would otherwise start the timer
    // again after it is stopped here.
    positionsStopped_ = true;
    Drop(sendPositionTick_);
    // The stored reference is read directly, because SendPositionTimer() could fetch a timer just
    // to stop it.
    if (Timer* timer = sendPositionTimer_.Get()) timer->StopTimer();
    Console::Log(kMultiplayerModeClass, "GameOver()", "the game is over; positions stopped, the profile is sent");
    if (PlayersManager* players = PlayersManager::ExistingInstance()) players->SendProfile();
}

// ---- the opponent's relays -----------------------------------------------------------

void MultiplayerModeManager::NeedCreatePersonOnMap(const InProtoNeedCreatePersonOnMap& data) {
    // Listeners are called after the mirror has changed, so OpponentInfo() already agrees with the
    // event. A null result raises no event.
    if (const PersonInfo* person = opponentInfo_.CreatePerson(data)) {
        Console::Log(kMultiplayerModeClass, "NeedCreatePersonOnMap()", "the opponent's person", person->id, "of type",
                     static_cast<int>(person->type), "is mirrored;", opponentInfo_.PersonsInfo().size(), "known");
        (void)ActionExtension::SafeInvoke(OnOpponentPersonCreatedOnMap, *person);
    }
}

void MultiplayerModeManager::NeedDestroyPersonOnMap(const InProtoNeedDestroyPersonOnMap& data) {
    if (const PersonInfo* person = opponentInfo_.DestroyPerson(data)) {
        (void)ActionExtension::SafeInvoke(OnOpponentPersonDestroyedOnMap, *person);
    }
}

void MultiplayerModeManager::NeedUpdatePositions(const RequestManager::PositionList& positions) {
    // The result is held by value, so listeners work on this list and not on the mirror's own
    // storage. The event is raised even when the list is empty.
    const std::vector<PersonInfo> persons = opponentInfo_.UpdatePositions(positions);
    (void)ActionExtension::SafeInvoke(OnOpponentPersonsPositionChangedOnMap, persons);
}

void MultiplayerModeManager::UpdateHealthValue(const InProtoUpdateHealthValue& data) {
    const PersonInfo* person = opponentInfo_.UpdateHealth(data);
    if (person == nullptr) return;
    // Altars and heroes each have their own health event. Any other kind is updated in the mirror
    // without one, so a boss's new health can only be read through OpponentInfo().
    if (person->type == PersonType::Altar) {
        (void)ActionExtension::SafeInvoke(OnOpponentAltarHeroHealthChanged, *person);
    } else if (person->type == PersonType::Hero) {
        (void)ActionExtension::SafeInvoke(OnOpponentHeroHealthChanged, *person);
    }
}

void MultiplayerModeManager::UpdateManaValue(const InProtoUpdateManaValue& data) {
    const PersonInfo* person = opponentInfo_.UpdateMana(data);
    // The mirror was given the value whatever the person's kind; only the event is limited to
    // heroes. Experience and level below follow the same pattern.
    if (person != nullptr && person->type == PersonType::Hero) {
        (void)ActionExtension::SafeInvoke(OnOpponentHeroManaChanged, *person);
    }
}

void MultiplayerModeManager::UpdateExperienceValue(const InProtoUpdateExperienceValue& data) {
    const PersonInfo* person = opponentInfo_.UpdateExperience(data);
    if (person != nullptr && person->type == PersonType::Hero) {
        (void)ActionExtension::SafeInvoke(OnOpponentHeroExperienceChanged, *person);
    }
}

void MultiplayerModeManager::UpdateLevelValue(const InProtoUpdateLevelValue& data) {
    const PersonInfo* person = opponentInfo_.UpdateLevel(data);
    if (person != nullptr && person->type == PersonType::Hero) {
        (void)ActionExtension::SafeInvoke(OnOpponentHeroLevelChanged, *person);
    }
}

void MultiplayerModeManager::ActivateTrouble(MultiplayerAbilityBase& ability) {
    RequestManager* requests = Requests();
    // The ability's opponent side is not run here; only its id is passed on, and
    // NeedActivateTrouble is the receiving half. Without a request manager the use is dropped with
    // no log line.
    if (requests == nullptr) return;
    Console::Log(kMultiplayerModeClass, "ActivateTrouble()", "the ability", ability.Id(),
                 "is used; it goes to the opponent");
    requests->ActivateTrouble(ability.Id());
}

void MultiplayerModeManager::NeedActivateTrouble(const std::string& troubleId) {
    // A copy: an ability's opponent side may change the scene.
    const std::vector<engine::Ref<MultiplayerAbilityBase>> listed = abilities_;
    int matched = 0;
    for (const engine::Ref<MultiplayerAbilityBase>& entry : listed) {
        // Unlike GetAbilityBy, this runs every match: with two entries of the same id both run and
        // matched is 2, while an unknown id runs nothing and is logged with 0. Each reference is
        // resolved at its turn, so an ability that an earlier one destroyed is skipped.
        if (MultiplayerAbilityBase* ability = entry.Get(); ability != nullptr && ability->Id() == troubleId) {
            ++matched;
            ability->OpponentRun();
        }
    }
    Console::Log(kMultiplayerModeClass, "NeedActivateTrouble()", "the opponent's trouble", troubleId, "ran", matched,
                 "abilities here");
}

}  // namespace tarnvale
