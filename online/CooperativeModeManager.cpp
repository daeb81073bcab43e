/*
 * Keeps two clients' views of one cooperative battle in step through the server. Incoming
 * RequestManager events become spawns, targets, hits and positions, and changes of units run here
 * go back out through RequestManager. The tables heroes_, allies_ and enemies_, keyed by person
 * id, say what a unit is, and its control type says which client runs it. A spawn has two steps: a
 * handler makes the unit and sets its id, then a Created method registers it. Positions travel
 * apart from the rest, in batches on a timer that is started again after each send until the game
 * is over.
 */
#include "online/CooperativeModeManager.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "abilities/AbilitiesManager.h"
#include "combat/AttackManager.h"
#include "combat/Damage.h"
#include "combat/DamageInfo.h"
#include "combat/DamageTypeEnum.h"
#include "combat/HeroType.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/Extension.h"
#include "foundation/tools/Helper.h"
#include "foundation/ui/UIGameManager.h"
#include "levels/AltarHero.h"
#include "levels/GamePersonInfoPanelControl.h"
#include "levels/WavePreset.h"
#include "levels/WavesPack.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "profile/PlayersManager.h"
#include "units/Ally.h"
#include "units/Enemy.h"
#include "units/EnemyManager.h"
#include "units/Hero.h"
#include "units/HeroManager.h"
#include "units/SelectHeroManager.h"
#include "units/ai/Route.h"
#include "units/movement/AllyMovementAgent.h"
#include "units/movement/BaseMovementAgent.h"
#include "units/movement/EnemyMovementAgent.h"
#include "units/movement/HeroMovementAgent.h"

namespace tarnvale {

// A key absent from the JSON takes its value from a default-constructed Settings, so a partial
// configuration still loads.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CooperativeModeManager::Settings, route, sendPositionInterval)
TARNVALE_REGISTER_COMPONENT(CooperativeModeManager);

namespace {

constexpr const char* kCooperativeModeClass = "CooperativeModeManager";

// Gives null for an id that is not in the table and also when the stored reference yields null, so
// callers need one check for both.
template <class T>
T* CoopUnitBy(const std::map<int, engine::Ref<T>>& units, int id) {
    const auto found = units.find(id);
    return found != units.end() ? found->second.Get() : nullptr;
}

// Compares addresses, not ids: a second object that carries a registered id does not count as
// held. The cost is a walk through the table on each call.
template <class T>
bool CoopHolds(const std::map<int, engine::Ref<T>>& units, const GamePerson* person) {
    // Without this check a null person would match an entry whose reference yields null.
    if (person == nullptr) return false;
    for (const auto& [id, unit] : units) {
        if (static_cast<const GamePerson*>(unit.Get()) == person) return true;
    }
    return false;
}

// NaN and infinity from the network are refused before they can reach a transform or a movement
// agent, where they would spread into later arithmetic.
bool IsFiniteCoopVector(const ProtoVector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void CooperativeModeManager::Configure(const Settings& settings) {
    route_ = settings.route;
    // The interval has to be finite and above zero because it goes straight into StartTimer. For
    // example 0, -1 and NaN all take the else branch and leave the default in place, while 0.2 is
    // accepted.
    if (std::isfinite(settings.sendPositionInterval) && settings.sendPositionInterval > 0.0f) {
        sendPositionInterval_ = settings.sendPositionInterval;
    } else {
        Console::Error(kCooperativeModeClass, "Configure()", "sendPositionInterval", settings.sendPositionInterval,
                       "is not a positive time; the default", Settings{}.sendPositionInterval, "is kept");
        sendPositionInterval_ = Settings{}.sendPositionInterval;
    }
}

// May be null, so each sender checks the result and drops its message when there is no request
// manager.
RequestManager* CooperativeModeManager::Requests() { return RequestManager::ExistingInstance(); }

// Only writes to the log. The incoming handlers call it after a message that names a unit or a
// target they cannot match.
void CooperativeModeManager::OverheadRequest() { engine::Log::Error("OVERHEAD REQUEST"); }

// Subscribes to three groups of events: orders from the server, births and deaths of units on this
// client, and combat or game events that may have to be sent on. Hooks on a single unit are not
// set here but when that unit is registered.
void CooperativeModeManager::OnStart() {
    Listen(RequestManager::OnNeedSpawnMainBase, [this](std::int32_t id) { InitAltar(id); });
    Listen(RequestManager::OnNeedSpawnMainHero, [this](std::int32_t id) { CanSpawnHero(id); });
    Listen(RequestManager::OnNeedSpawnAllyHero, [this](const InProtoSpawnAllyHero& data) { NeedSpawnAllyHero(data); });
    Listen(RequestManager::OnNeedDestroyAllyHero, [this](std::int32_t id) { NeedDestroyAllyHero(id); });
    Listen(RequestManager::OnNeedSpawnEnemy, [this](const InProtoSpawnEnemy& data) { NeedSpawnEnemy(data); });
    Listen(RequestManager::OnNeedDestroyEnemy, [this](std::int32_t id) { NeedDestroyEnemy(id); });
    Listen(RequestManager::OnGameServerChanged, [this](bool iAmGameServer) { SetGameServer(iAmGameServer); });
    Listen(RequestManager::OnNeedSetAttackTarget,
           [this](const InProtoSetAttackTarget& data) { NeedSetAttackTarget(data); });
    Listen(RequestManager::OnNeedSetAimOfPersecution,
           [this](const InProtoSetAimOfPersecution& data) { NeedSetAimOfPersecution(data); });
    Listen(RequestManager::OnAttackResult, [this](const InProtoAttackResult& data) { ShowAttackResult(data); });
    Listen(RequestManager::OnNeedSetDamage, [this](const InProtoSetDamage& data) { NeedSetDamage(data); });
    Listen(RequestManager::OnNeedPlayAttackAnimation,
           [this](const InProtoPlayAttackAnimation& data) { NeedPlayAttackAnimation(data); });
    Listen(RequestManager::OnUpdateHealthValue,
           [this](const InProtoUpdateHealthValue& data) { UpdateHealthValue(data); });
    Listen(RequestManager::OnUpdateManaValue, [this](const InProtoUpdateManaValue& data) { UpdateManaValue(data); });
    Listen(RequestManager::OnNeedUpdatePositions,
           [this](const RequestManager::PositionList& positions) { NeedUpdatePositions(positions); });
    // Mirrors move by the position batches alone; the partner's move orders,
    // map persons, effects and abilities have no part here.
    Listen(RequestManager::OnYouAreWin, [this](const InProtoYouAreWin& data) { WinGame(data); });
    Listen(RequestManager::OnYouAreLose, [this] { LoseGame(); });
    Listen(HeroManager::OnHeroSpawned, [this](Hero& hero) { HeroCreated(hero); });
    // A respawn runs the same registration as a first spawn, which is why HeroCreated has to cope
    // with a hero that it already knows.
    Listen(HeroManager::OnHeroRespawned, [this](Hero& hero) { HeroCreated(hero); });
    Listen(HeroManager::OnHeroKilled, [this](Hero& hero) { HeroKilled(hero); });
    Listen(EnemyManager::OnEnemySpawned, [this](Enemy& enemy) { EnemyCreated(enemy); });
    Listen(EnemyManager::OnEnemyKilled, [this](Enemy& enemy) { EnemyKilled(enemy); });
    Listen(AttackManager::OnNeedSendDamage, [this](Damage& damage) { SendDamage(damage); });
    Listen(GamePersonInfoPanelControl::OnShowInfo,
           [this](GamePerson* person, const std::string& text, const engine::Color& color) {
               NeedShowAttackResult(person, text, color);
           });
    Listen(GameManager::OnLeaveGameSession, [this] { LeaveGame(); });
    Listen(GameManager::OnGameOver, [this] { GameOver(); });
    // SendPositionTimer has to run first, since it stores the timer that ListenPositionTick reads.
    // With no timer manager the battle goes on, but this client sends no position batches.
    if (Timer* timer = SendPositionTimer()) {
        timer->StartTimer(sendPositionInterval_);
        ListenPositionTick();
    }
}

void CooperativeModeManager::OnDestroy() {
    // The timer sits on this object and goes with it.
    if (Timer* timer = sendPositionTimer_.Get()) timer->StopTimer();
    // With the reference emptied, a later GameOver or ListenPositionTick finds no timer and leaves
    // it alone.
    sendPositionTimer_ = engine::Ref<Timer>();
}

// ---- the start handshake -----------------------------------------------------------

void CooperativeModeManager::InitStartGameSession() {
    // The ready message must name a game, so without a game id nothing is subscribed or sent.
    const std::optional<std::int32_t> gameId = RequestManager::GameId();
    if (!gameId) return;
    // A repeated call replaces the earlier subscription; otherwise one start message would start
    // the game twice.
    Drop(startGame_);
    // Subscribed before ReadyToStart is sent, so that the server's answer cannot arrive while no
    // one is listening.
    startGame_ = Listen(RequestManager::OnStartGame, [this] { StartGame(); });
    if (RequestManager* requests = Requests()) requests->ReadyToStart(*gameId);
}

// Runs once for each handshake: the subscription goes first, and a further start message then
// finds no handler until InitStartGameSession is called again.
void CooperativeModeManager::StartGame() {
    Drop(startGame_);
    if (GameManager* game = GameManager::ExistingInstance()) game->StartGame();
}

// ---- look-ups ----------------------------------------------------------------------

bool CooperativeModeManager::IsHero(const GamePerson* person) const { return CoopHolds(heroes_, person); }
bool CooperativeModeManager::IsEnemy(const GamePerson* person) const { return CoopHolds(enemies_, person); }
bool CooperativeModeManager::IsAlly(const GamePerson* person) const { return CoopHolds(allies_, person); }
Hero* CooperativeModeManager::HeroBy(int id) const { return CoopUnitBy(heroes_, id); }
Ally* CooperativeModeManager::AllyBy(int id) const { return CoopUnitBy(allies_, id); }
Enemy* CooperativeModeManager::EnemyBy(int id) const { return CoopUnitBy(enemies_, id); }

// Finds a unit that the partner's client runs: an ally, or an enemy under server control. An enemy
// run here gives null, so a server message cannot overwrite the state this client is in charge of.
GamePerson* CooperativeModeManager::AllyOrMirrorBy(int id) const {
    if (Ally* ally = AllyBy(id)) return ally;
    Enemy* enemy = EnemyBy(id);
    return enemy != nullptr && enemy->IsServerControlled() ? enemy : nullptr;
}

// Finds what an enemy may aim at, the own hero or the partner's. The own hero wins if both tables
// hold the id.
GamePerson* CooperativeModeManager::HeroOrAllyBy(int id) const {
    if (Hero* hero = HeroBy(id)) return hero;
    return AllyBy(id);
}

// ---- the server's spawns -----------------------------------------------------------

void CooperativeModeManager::InitAltar(int /*personId*/) {}

// Passes the server's id on to the hero manager and registers nothing itself. That is left to
// HeroCreated, which runs on OnHeroSpawned.
void CooperativeModeManager::CanSpawnHero(int uniquePersonId) {
    if (HeroManager* heroes = HeroManager::ExistingInstance()) {
        heroes->SpawnHero(uniquePersonId, nullptr);
    } else {
        Console::Error(kCooperativeModeClass, "CanSpawnHero()", "no hero manager; hero", uniquePersonId,
                       "is not spawned");
    }
}

// Registers an own hero, hooks its events and announces it to the server. It serves spawns and
// respawns alike, so the same object may come through more than once.
void CooperativeModeManager::HeroCreated(Hero& hero) {
    const int id = hero.PersonId();
    // Another live object under this id is refused, while the same object passes and is hooked
    // afresh. An entry whose reference yields null does not block the id.
    if (Hero* held = HeroBy(id); held != nullptr && held != &hero) {
        Console::Error(kCooperativeModeClass, "HeroCreated()", "hero", id, "is registered already; ignored");
        return;
    }
    // For a new id this creates an empty set of hooks. For a hero seen before, the old handles are
    // dropped below, or each health change would be reported once per registration.
    HeroHooks& hooks = heroHooks_[id];
    Drop(hooks.health);
    Drop(hooks.mana);
    Drop(hooks.level);
    Drop(hooks.lastTarget);
    Drop(hooks.attack);
    Drop(hooks.touchTarget);
    Drop(hooks.touchDestination);
    hooks.health = Listen(hero.OnHealthChanged, [this](GamePerson& p, int v, int m) { HealthChanged(p, v, m); });
    hooks.mana = Listen(hero.OnManaChanged, [this](GamePerson& p, int v, int m) { ManaChanged(p, v, m); });
    hooks.level = Listen(hero.OnLevelChanged, [this](Hero& h, int level) { LevelChanged(h, level); });
    hooks.lastTarget =
        Listen(hero.OnLastTargetChanged, [this](GamePerson& p, GamePerson* t) { AttackTargetChanged(p, t); });
    hooks.attack =
        Listen(hero.OnStartAttackAnimation, [this](Hero& h, AttackTypeEnum t) { PlayAttackAnimation(h, t); });
    hooks.touchTarget =
        Listen(hero.OnSetTouchTarget, [this](Hero& h, GamePerson& t) { AimOfPersecutionChanged(h, &t); });
    hooks.touchDestination = Listen(hero.OnSetTouchDestination, [this](Hero& h, engine::Vector3 point, float speed) {
        MoveToChanged(h, point, speed);
    });
    // The outgoing handlers ask IsHero before they send, so until this entry is made the hero's
    // health, mana and level changes are ignored.
    heroes_[id] = &hero;
    Console::Log(kCooperativeModeClass, "HeroCreated()", "the own hero", id, "is registered");
    RequestManager* requests = Requests();
    if (requests == nullptr) return;
    // The announced speed is the movement agent's maximum, and the hero's own move speed stands in
    // when there is no agent.
    HeroMovementAgent* agent = hero.Agent();
    requests->HeroSpawned(id, hero.Type(), hero.Health(), hero.Mana(), hero.Experience(), hero.Level(), hero.Position(),
                          agent != nullptr ? agent->MaxSpeed() : hero.MoveSpeed(), hero.VisualRange(),
                          hero.AbilityData());
}

void CooperativeModeManager::HeroKilled(Hero& hero) {
    const int id = hero.PersonId();
    // The death has to come from the registered object. A refused duplicate that dies must not
    // remove the real hero's entry, and a second report of one death sends nothing more.
    if (HeroBy(id) != &hero) return;
    // The handles are dropped before the entry is erased, since erasing first would lose the means
    // to unsubscribe.
    if (auto hooks = heroHooks_.find(id); hooks != heroHooks_.end()) {
        Drop(hooks->second.health);
        Drop(hooks->second.mana);
        Drop(hooks->second.level);
        Drop(hooks->second.lastTarget);
        Drop(hooks->second.attack);
        Drop(hooks->second.touchTarget);
        Drop(hooks->second.touchDestination);
        heroHooks_.erase(hooks);
    }
    heroes_.erase(id);
    if (RequestManager* requests = Requests()) requests->HeroDead(id);
}

// Makes the partner's hero from the model for its type. The tables are not touched here:
// HeroAllyCreated enters the ally when the model raises OnSpawn.
void CooperativeModeManager::NeedSpawnAllyHero(const InProtoSpawnAllyHero& data) {
    const int id = data.uniquePersonId;
    // A repeated order must not put a second body on the field under one id, as later messages
    // find units by id alone.
    if (AllyBy(id) != nullptr) {
        Console::Error(kCooperativeModeClass, "NeedSpawnAllyHero()", "ally", id,
                       "is alive already; the spawn is ignored");
        return;
    }
    if (!data.spawnPosition || !IsFiniteCoopVector(*data.spawnPosition->position) ||
        !std::isfinite(data.spawnPosition->moveSpeed) || !std::isfinite(data.visualRange)) {
        Console::Error(kCooperativeModeClass, "NeedSpawnAllyHero()", "ally", id,
                       "has no finite spawn position, speed or range; not spawned");
        return;
    }
    const auto type = static_cast<HeroType>(data.heroType);
    SelectHeroManager::HeroInfoContainer* entry = SelectHeroManager::AllyHeroe(type);
    // A type without an entry and an entry without a model both end as null here and share the
    // refusal below.
    const std::shared_ptr<const engine::Template> model = entry != nullptr ? entry->ModelTemplate() : nullptr;
    if (model == nullptr) {
        Console::Error(kCooperativeModeClass, "NeedSpawnAllyHero()", "no ally model for hero type", data.heroType,
                       "; ally", id, "is not spawned");
        return;
    }
    const ProtoVector3& at = *data.spawnPosition->position;
    const engine::Vector3 position(at.x, at.y, at.z);
    engine::GameObject& copy = engine::Instantiate(*model, position);
    Ally* ally = copy.GetComponentInChildren<Ally>(true);
    if (ally == nullptr) {
        Console::Error(kCooperativeModeClass, "NeedSpawnAllyHero()", "the ally model", copy.Name(), "has no ally");
        // The copy is already in the scene at this point, so it has to be destroyed or it would
        // stay there with no ally to control it.
        engine::Destroy(&copy);
        return;
    }
    // Dropped by the spawn handler itself; the model's own life ends it otherwise.
    auto spawned = std::make_shared<engine::ListenHandle>();
    *spawned = Listen(ally->OnSpawn, [this, spawned](GamePerson& person) {
        // Locals only after the drop: it may release this very handler.
        CooperativeModeManager* self = this;
        // The handle is shared because the lambda is built before Listen returns it. This local
        // copy keeps it alive while Drop works on it, even if the lambda and its captures are
        // released.
        const std::shared_ptr<engine::ListenHandle> handle = spawned;
        auto* made = dynamic_cast<Ally*>(&person);
        self->Drop(*handle);
        if (made != nullptr) self->HeroAllyCreated(*made);
    });
    // The id is set before Init, so that a spawn event raised from there on lets HeroAllyCreated
    // read the server's id and not an unset one.
    ally->SetPersonId(id);
    ally->SetPosition(position);
    // No null check is needed for entry: a null entry gives a null model, and that case has
    // returned above.
    const std::shared_ptr<const engine::Template> parameters = entry->HeroParameters();
    ally->Init(parameters.get(), data.level, data.experience, data.visualRange, data.spawnPosition->moveSpeed,
               position);
}

// Registers the partner's hero. Unlike an own hero it gets no health, mana or target hooks,
// because its state comes from the server and must not be sent back.
void CooperativeModeManager::HeroAllyCreated(Ally& ally) {
    const int id = ally.PersonId();
    if (Ally* held = AllyBy(id); held != nullptr && held != &ally) {
        Console::Error(kCooperativeModeClass, "HeroAllyCreated()", "ally", id, "is registered already; ignored");
        return;
    }
    // The index operator adds an empty handle for a new id; for a known one the old death hook
    // goes first, so that a death is handled once.
    Drop(allyDeaths_[id]);
    allyDeaths_[id] = Listen(ally.OnDeath, [this](GamePerson& person) {
        if (auto* dead = dynamic_cast<Ally*>(&person)) HeroAllyKilled(*dead);
    });
    // Entered before the hero manager is told, so code reached from AllySpawned can already find
    // the ally by id.
    allies_[id] = &ally;
    if (HeroManager* heroes = HeroManager::ExistingInstance()) heroes->AllySpawned(ally);
    Console::Log(kCooperativeModeClass, "HeroAllyCreated()", "the partner's", ToString(ally.Type()), "is ally", id);
}

// Removes an ally after its death and tells the hero manager. No message goes to the server from
// here, in contrast to HeroKilled, since this hero is not run on this client.
void CooperativeModeManager::HeroAllyKilled(Ally& ally) {
    const int id = ally.PersonId();
    if (AllyBy(id) != &ally) return;
    if (auto death = allyDeaths_.find(id); death != allyDeaths_.end()) {
        // This may release the lambda that made the call. Nothing after it relies on that lambda's
        // captures, just on this method's own parameters and locals.
        Drop(death->second);
        allyDeaths_.erase(death);
    }
    allies_.erase(id);
    if (HeroManager* heroes = HeroManager::ExistingInstance()) heroes->AllyKilled(ally);
}

void CooperativeModeManager::NeedDestroyAllyHero(int personId) {
    if (Ally* ally = AllyBy(personId)) {
        // The table entry is left alone here; HeroAllyKilled takes it out when the ally raises
        // OnDeath.
        ally->KillSelf();
    } else {
        Console::DebugError(kCooperativeModeClass, "NeedDestroyAllyHero doesn't contains key", personId);
    }
}

// Makes one enemy from the server's text and coefficient, looking up its data in the wave presets.
// Every check comes before CreateEnemy, so a refused order leaves no half-made enemy behind.
// EnemyCreated registers the result on OnEnemySpawned.
void CooperativeModeManager::NeedSpawnEnemy(const InProtoSpawnEnemy& data) {
    const std::string text = data.enemyData.value_or("");
    engine::Log::Message(text);
    const int id = data.uniquePersonId;
    if (EnemyBy(id) != nullptr) {
        Console::Error(kCooperativeModeClass, "NeedSpawnEnemy()", "enemy", id,
                       "is alive already; the spawn is ignored");
        return;
    }
    // The coefficient must be a finite number above zero. Values such as 0, -2 or NaN would
    // otherwise go through InitCoef into the enemy's parameters.
    if (!std::isfinite(data.parametersCoef) || data.parametersCoef <= 0.0f) {
        Console::Error(kCooperativeModeClass, "NeedSpawnEnemy()", "coefficient", data.parametersCoef, "of enemy", id,
                       "is not a number above 0; no enemy is made");
        return;
    }
    // Lets the interval be left out: "a,2,wolf" becomes "a,2,wolf," and gives four fields, the
    // last one empty, while "a,2" gives three and is refused. The padded text is a named variable
    // because string views own no characters and need it to stay alive while the fields are read.
    const std::string padded = text + ",";
    const std::vector<std::string_view> fields = Extension::SplitAll(padded, ",");
    // The appended comma makes a three-field text four fields with an empty interval.
    if (fields.size() < 4) {
        Console::Error(kCooperativeModeClass, "NeedSpawnEnemy()", "enemy text of enemy", id,
                       "has fewer than three fields; no enemy is made");
        return;
    }
    // The fields are read by place: 1 is the group, 2 the type and 3 the interval. Field 0 is not
    // used for the look-up.
    const int group = Helper::ConvertToInt(fields[1]);
    const std::string type(fields[2]);
    const float interval = Helper::ConvertToFloat(fields[3]);
    std::optional<WavesPack::EnemyData> record = WavePreset::GetEnemy(type, group, interval);
    // A combination that the presets do not know, or a record without a model, ends the order with
    // no log line from this method.
    if (!record || record->Template() == nullptr) return;
    // Must come before Init below, which reads the coefficient back from the record.
    record->InitCoef(data.parametersCoef);
    EnemyManager* manager = EnemyManager::ExistingInstance();
    if (manager == nullptr) {
        Console::Error(kCooperativeModeClass, "NeedSpawnEnemy()", "no enemy manager; enemy", id, "is not made");
        return;
    }
    Enemy* enemy = manager->CreateEnemy(*record->Template());
    if (enemy == nullptr) return;  // the manager has logged it
    // Id and control type are both set before Init, because EnemyCreated files the enemy by its id
    // and the hooks decide by its control type whether to send.
    enemy->SetPersonId(id);
    const bool iAmGameServer = RequestManager::CooperativeSettings().IsGameServer();
    // The client that acts as game server runs the enemy itself, so there it is client controlled.
    // On the other client the same enemy is a mirror that follows server messages.
    enemy->SetControlType(iAmGameServer ? ControlTypeEnum::Client : ControlTypeEnum::Server);
    enemy->SetDropChestId(record->ChestId());
    enemy->SetGroup(record->Group());
    // The enemies come in where the route starts and walk it.
    Route* route = route_.Get();
    // Stays at its default position unless the route has at least one point. The enemy is still
    // made in that case, and the error is the sign of a missing route.
    Enemy::SpawnPoint spot;
    if (route != nullptr && route->GetCount() > 0) {
        spot.SetPosition(route->GetPoint(0));
    } else {
        Console::Error(kCooperativeModeClass, "NeedSpawnEnemy()", "no route with points; enemy", id,
                       "comes in at the origin");
    }
    enemy->Init(record->Preferences(), record->Costs(), record->VisualRange(), route, spot, {},
                record->ParametersCoef());
}

// Hooks and registers an enemy, whichever client runs it. Mirrors get the same hooks because
// SetGameServer may hand them to this client later; the handlers check the control type at each
// event, so no hooks have to change then.
void CooperativeModeManager::EnemyCreated(Enemy& enemy) {
    const int id = enemy.PersonId();
    // Only a different live object under the same id is refused, so that the entry and its hooks
    // keep belonging to the first enemy.
    if (Enemy* held = EnemyBy(id); held != nullptr && held != &enemy) {
        Console::Error(kCooperativeModeClass, "EnemyCreated()", "enemy", id, "is registered already; ignored");
        return;
    }
    EnemyHooks& hooks = enemyHooks_[id];
    Drop(hooks.health);
    Drop(hooks.lastTarget);
    Drop(hooks.attack);
    Drop(hooks.moveTo);
    hooks.health = Listen(enemy.OnHealthChanged, [this](GamePerson& p, int v, int m) { HealthChanged(p, v, m); });
    hooks.lastTarget =
        Listen(enemy.OnLastTargetChanged, [this](GamePerson& p, GamePerson* t) { AttackTargetChanged(p, t); });
    hooks.attack =
        Listen(enemy.OnStartAttackAnimation, [this](Enemy& e, AttackTypeEnum t) { PlayAttackAnimation(e, t); });
    hooks.moveTo = Listen(enemy.OnMoveToChanged, [this](GamePerson& p, engine::Vector3 point, float speed) {
        MoveToChanged(p, point, speed);
    });
    enemies_[id] = &enemy;
    Console::Log(kCooperativeModeClass, "EnemyCreated()", "enemy", id,
                 enemy.IsServerControlled() ? "mirrored" : "run here");
}

void CooperativeModeManager::EnemyKilled(Enemy& enemy) {
    const int id = enemy.PersonId();
    // As with heroes, a death counts only for the object in the table, so a refused duplicate
    // cannot remove the registered enemy.
    if (EnemyBy(id) != &enemy) return;
    if (auto hooks = enemyHooks_.find(id); hooks != enemyHooks_.end()) {
        Drop(hooks->second.health);
        Drop(hooks->second.lastTarget);
        Drop(hooks->second.attack);
        Drop(hooks->second.moveTo);
        enemyHooks_.erase(hooks);
    }
    enemies_.erase(id);
    // Only the client that runs the enemy reports its death. A mirror killed on the server's order
    // would otherwise send the news straight back.
    if (!enemy.IsServerControlled()) {
        if (RequestManager* requests = Requests()) requests->EnemyDead(id);
    }
}

// Ends an enemy on the server's order. The entry and hooks are removed by EnemyKilled, which runs
// on OnEnemyKilled, and not here.
void CooperativeModeManager::NeedDestroyEnemy(int personId) {
    if (Enemy* enemy = EnemyBy(personId)) {
        Console::DebugError("+++!!!!!", "NeedDestroyEnemy DESTROY", personId, "!!!!!+++");
        enemy->KillSelf();
    } else {
        Console::DebugError(kCooperativeModeClass, "NeedDestroyEnemy doesn't contains key", personId);
    }
}

// Hands over all enemies at once when the server changes which client runs them. Enemies spawned
// later take their control type from the settings in NeedSpawnEnemy.
void CooperativeModeManager::SetGameServer(bool iAmGameServer) {
    const ControlTypeEnum control = iAmGameServer ? ControlTypeEnum::Client : ControlTypeEnum::Server;
    // A copy: a control change may reach code that changes the table.
    const std::map<int, engine::Ref<Enemy>> listed = enemies_;
    for (const auto& [id, held] : listed) {
        if (Enemy* enemy = held.Get()) enemy->SetControlType(control);
    }
    Console::Log(kCooperativeModeClass, "SetGameServer()", iAmGameServer ? "this client runs" : "the partner runs",
                 listed.size(), "enemies");
}

// ---- what this client's units do -------------------------------------------------

void CooperativeModeManager::HealthChanged(GamePerson& person, int health, int maxHealth) {
    // Changes to a mirror come from the server, and sending them again would make an echo between
    // the clients. The table check keeps out persons that are neither an own hero nor a registered
    // enemy.
    if (person.IsServerControlled() || (!IsHero(&person) && !IsEnemy(&person))) return;
    if (RequestManager* requests = Requests()) requests->ChangeHealth(person.PersonId(), health, maxHealth);
}

void CooperativeModeManager::ManaChanged(GamePerson& person, int mana, int maxMana) {
    // Mana is sent for heroes alone, which matches UpdateManaValue on the receiving side, where
    // just allies are looked up.
    if (person.IsServerControlled() || !IsHero(&person)) return;
    if (RequestManager* requests = Requests()) requests->ChangeMana(person.PersonId(), mana, maxMana);
}

void CooperativeModeManager::LevelChanged(GamePerson& person, int level) {
    if (person.IsServerControlled() || !IsHero(&person)) return;
    if (RequestManager* requests = Requests()) requests->ChangeLevel(person.PersonId(), level);
}

void CooperativeModeManager::AttackTargetChanged(GamePerson& person, GamePerson* target) {
    // A null target, meaning the unit let go of its target, is not sent.
    if (person.IsServerControlled() || target == nullptr) return;
    // The pairs mirror what NeedSetAttackTarget accepts on the other client. An own hero is an
    // ally there, so hero on enemy arrives as ally on enemy, and an enemy run here arrives as a
    // mirror aiming at a hero or an ally.
    const bool heroOnEnemy = IsHero(&person) && IsEnemy(target);
    const bool enemyOnHero = IsEnemy(&person) && (IsHero(target) || IsAlly(target));
    if (!heroOnEnemy && !enemyOnHero) return;
    if (RequestManager* requests = Requests()) requests->ChangeAttackTarget(person.PersonId(), target->PersonId());
}

void CooperativeModeManager::AimOfPersecutionChanged(GamePerson& person, GamePerson* target) {
    // Narrower than the attack target: only an own hero that pursues an enemy is reported.
    if (person.IsServerControlled() || target == nullptr || !IsHero(&person) || !IsEnemy(target)) return;
    if (RequestManager* requests = Requests()) requests->ChangeAimOfPersecution(person.PersonId(), target->PersonId());
}

// Reports a new destination of a unit run here. The point is where the unit is going, not where it
// stands; the places themselves go out through SendPositions.
void CooperativeModeManager::MoveToChanged(GamePerson& person, const engine::Vector3& point, float moveSpeed) {
    if (person.IsServerControlled() || (!IsHero(&person) && !IsEnemy(&person))) return;
    if (RequestManager* requests = Requests()) {
        // The last argument is the current speed, given as 0 because this record carries a
        // destination and not a measured movement.
        requests->UpdateMoveTo(
            MakeProto<ProtoPersonPosition>(person.PersonId(), point.x, point.y, point.z, moveSpeed, 0.0f));
    }
}

void CooperativeModeManager::PlayAttackAnimation(GamePerson& person, AttackTypeEnum attackType) {
    if (person.IsServerControlled()) return;
    if (RequestManager* requests = Requests()) requests->RunAttackAnimation(person.PersonId(), attackType);
}

void CooperativeModeManager::NeedShowAttackResult(GamePerson* person, const std::string& text,
                                                  const engine::Color& color) {
    // Text shown over an ally or a mirror is held back. ShowAttackResult puts such text there from
    // the server's messages, and sending it again would loop it between the clients.
    if (person == nullptr || person->IsServerControlled() || (!IsHero(person) && !IsEnemy(person))) return;
    if (RequestManager* requests = Requests()) requests->AttackHitDone(person->PersonId(), text, color);
}

// Sends on just the hits whose target lives on the partner's client, where the loss of health has
// to be worked out. NeedSetDamage is the receiving end.
void CooperativeModeManager::SendDamage(Damage& damage) {
    GamePerson* aggressor = damage.Aggressor();
    GamePerson* target = damage.Target();
    if (aggressor == nullptr || target == nullptr || aggressor->IsServerControlled()) return;
    // An own hero's hit on an enemy run here is not sent, since that enemy's health is kept on
    // this client and goes out through HealthChanged. The same hit on a mirror is sent. An enemy
    // run here that hits the own hero stays local too, while its hit on an ally is sent.
    const bool heroOnMirror = IsHero(aggressor) && IsEnemy(target) && target->IsServerControlled();
    const bool enemyOnAlly = IsEnemy(aggressor) && IsAlly(target);
    if (!heroOnMirror && !enemyOnAlly) return;
    if (RequestManager* requests = Requests()) {
        requests->SendDamage(aggressor->PersonId(), target->PersonId(), static_cast<int>(damage.Type()),
                             damage.Amount());
    }
}

// ---- positions ---------------------------------------------------------------------

Timer* CooperativeModeManager::SendPositionTimer() {
    // The timer is fetched once and then reused, so repeated calls do not add further timers to
    // this object.
    if (Timer* made = sendPositionTimer_.Get()) return made;
    TimerManager* timers = TimerManager::ExistingInstance();
    if (timers == nullptr) {
        Console::Error(kCooperativeModeClass, "SendPositionTimer()", "no timer manager; positions are not sent");
        return nullptr;
    }
    Timer& timer = timers->GetTimer(GetGameObject(), false);
    sendPositionTimer_ = &timer;
    return &timer;
}

// Sets the tick handler for one timeout. The old one is dropped first, so a timeout never leads to
// two batches.
void CooperativeModeManager::ListenPositionTick() {
    Timer* timer = sendPositionTimer_.Get();
    if (timer == nullptr) return;
    Drop(sendPositionTick_);
    sendPositionTick_ = Listen(timer->OnTimeOutTick, [this](Timer& ticked) { SendPositions(ticked); });
}

// Adds a unit to the batch if its movement is worth sending, judged against the record kept for
// its id in sendedPositions_.
void CooperativeModeManager::CollectPosition(int personId, GamePerson& person) {
    BaseMovementAgent* agent = nullptr;
    if (auto* hero = dynamic_cast<Hero*>(&person)) agent = hero->Agent();
    if (auto* enemy = dynamic_cast<Enemy*>(&person)) agent = enemy->Agent();
    // A unit without a movement agent has no position to offer and is left out of this batch.
    if (agent == nullptr) return;
    const engine::Vector3 at = agent->ProxyPosition();
    const float speed = agent->MaxSpeed();
    const float current = agent->CurrentSpeed();
    for (const ProtoRef<ProtoPersonPosition>& record : sendedPositions_) {
        if (record && record->personId == personId) {
            // The record's own rule decides, so both modes send by the same one.
            if (record->Update(at.x, at.y, at.z, speed, current)) batch_.push_back(record);
            return;
        }
    }
    // The first time an id is met there is nothing to compare with, so the unit is sent at once
    // and its record is kept for the next ticks. HeroKilled leaves the record in place, so a hero
    // that returns under the same id is compared with it.
    ProtoRef<ProtoPersonPosition> made = MakeProto<ProtoPersonPosition>(personId, at.x, at.y, at.z, speed, current);
    sendedPositions_.push_back(made);
    batch_.push_back(std::move(made));
}

// Gathers and sends one batch, then starts the timer for the next. The interval therefore counts
// from the end of one send to the next timeout.
void CooperativeModeManager::SendPositions(Timer& timer) {
    Drop(sendPositionTick_);
    // The tables can be walked directly here, without the copy that SetGameServer takes, because
    // CollectPosition changes the records and the batch but not the tables.
    for (const auto& [id, held] : heroes_) {
        if (Hero* hero = held.Get()) CollectPosition(id, *hero);
    }
    for (const auto& [id, held] : enemies_) {
        // Mirrors are left out: their positions come from the partner's client, and sending them
        // back would have both clients steer the same enemy.
        if (Enemy* enemy = held.Get(); enemy != nullptr && enemy->IsClientControlled()) CollectPosition(id, *enemy);
    }
    if (!batch_.empty()) {
        if (RequestManager* requests = Requests()) {
            requests->UpdatePositions(MakeProtoArray(batch_));
            // Only changed units make a batch, so a quiet battle logs nothing.
            Console::Log(kCooperativeModeClass, "SendPositions()", "sent the positions of", batch_.size(), "units");
        }
    }
    // Once the game is over the timer is not started again, and the chain of ticks ends here.
    if (!GameManager::IsGameOver()) {
        timer.StartTimer(sendPositionInterval_);
        ListenPositionTick();
    }
    // Cleared on every path, sent or not, so that the next tick begins with an empty batch and
    // does not repeat old records.
    batch_.clear();
}

// ---- what the partner's units did ------------------------------------------------

void CooperativeModeManager::NeedSetAttackTarget(const InProtoSetAttackTarget& data) {
    // The aggressor is looked up as an ally first, and as an enemy only if no ally has the id. An
    // ally whose target is unknown does not try the second branch; it falls through to the log
    // below.
    if (Ally* ally = AllyBy(data.personId)) {
        if (Enemy* enemy = EnemyBy(data.targetId)) {
            (void)ally->SetAttackTarget(enemy);
            return;
        }
    } else if (Enemy* mirror = EnemyBy(data.personId); mirror != nullptr && mirror->IsServerControlled()) {
        if (GamePerson* target = HeroOrAllyBy(data.targetId)) {
            (void)mirror->SetAttackTarget(target);
            return;
        }
    }
    // Reached when either the unit or its target is missing. The log gives the unit's id in both
    // cases, so the target has to be checked as well when tracing it.
    Console::DebugError(kCooperativeModeClass, "NeedSetAttackTarget doesn't contains key", data.personId);
    OverheadRequest();
}

void CooperativeModeManager::NeedSetAimOfPersecution(const InProtoSetAimOfPersecution& data) {
    // Accepts the same pairs as NeedSetAttackTarget: ally on enemy, and mirrored enemy on own hero
    // or ally.
    if (Ally* ally = AllyBy(data.personId)) {
        if (Enemy* enemy = EnemyBy(data.targetId)) {
            (void)ally->SetAimOfPersecution(enemy);
            return;
        }
    } else if (Enemy* mirror = EnemyBy(data.personId); mirror != nullptr && mirror->IsServerControlled()) {
        if (GamePerson* target = HeroOrAllyBy(data.targetId)) {
            (void)mirror->SetAimOfPersecution(target);
            return;
        }
    }
    Console::DebugError(kCooperativeModeClass, "NeedSetAimOfPersecution doesn't contains key", data.personId);
    OverheadRequest();
}

// Shows over an ally or a mirror the text that its own client showed for it. It changes no health;
// that comes in UpdateHealthValue.
void CooperativeModeManager::ShowAttackResult(const InProtoAttackResult& data) {
    GamePerson* unit = AllyOrMirrorBy(data.personId);
    if (unit == nullptr) {
        Console::DebugError(kCooperativeModeClass, "ShowAttackResult doesn't contains key", data.personId);
        OverheadRequest();
        return;
    }
    // A message without a colour gets the default one, and a missing text becomes an empty one, so
    // neither stops the display.
    const ProtoColor color = data.color ? *data.color : ProtoColor();
    DamageProperties properties;
    // The colour travels as one property: its four components in the order r, g, b, a, joined by
    // commas and hashed like the key.
    properties.emplace(Helper::HashValue(std::string("CustomColor")),
                       Helper::HashValue(std::to_string(color.r) + "," + std::to_string(color.g) + "," +
                                         std::to_string(color.b) + "," + std::to_string(color.a)));
    (void)unit->TryShowInfo(data.message.value_or(""), properties);
}

// Applies a hit that was struck on the partner's client to a unit whose health is kept here.
void CooperativeModeManager::NeedSetDamage(const InProtoSetDamage& data) {
    // The number is checked before the cast, as a value outside the enum would reach the combat
    // code as a type that no case covers. Physics serves as the upper bound, so a damage type
    // added after it would be dropped here until the bound is moved.
    if (data.damageType < static_cast<int>(DamageTypeEnum::None) ||
        data.damageType > static_cast<int>(DamageTypeEnum::Physics)) {
        Console::Error(kCooperativeModeClass, "NeedSetDamage()", "damage type", data.damageType, "from",
                       data.aggressorId, "is unknown; dropped");
        return;
    }
    const auto type = static_cast<DamageTypeEnum>(data.damageType);
    GamePerson* aggressor = nullptr;
    GamePerson* target = nullptr;
    if (Ally* ally = AllyBy(data.aggressorId)) {
        // The enemy must be run here. If it is a mirror, its health belongs to the partner's
        // client and the hit is not applied a second time.
        if (Enemy* enemy = EnemyBy(data.targetId); enemy != nullptr && enemy->IsClientControlled()) {
            aggressor = ally;
            target = enemy;
        }
    } else if (Enemy* mirror = EnemyBy(data.aggressorId); mirror != nullptr && mirror->IsServerControlled()) {
        // Only the own hero can be hit by a mirror here. A mirror's hit on an ally takes place
        // wholly on the partner's client and needs no part from this one.
        if (Hero* hero = HeroBy(data.targetId)) {
            aggressor = mirror;
            target = hero;
        }
    }
    AttackManager* attacks = AttackManager::ExistingInstance();
    // Aggressor and target are always set together above, so a test of the aggressor covers the
    // target too.
    if (aggressor == nullptr || attacks == nullptr) {
        Console::DebugError(kCooperativeModeClass, "NeedSetDamage doesn't contains key", data.aggressorId,
                            data.targetId);
        OverheadRequest();
        return;
    }
    // Should this hit raise OnNeedSendDamage, SendDamage does not return it to the server: an ally
    // as aggressor fits neither of its pairs, and a mirror is stopped by the control check.
    attacks->ForceHit(std::make_shared<Damage>(aggressor, target, type, data.amount));
}

void CooperativeModeManager::NeedPlayAttackAnimation(const InProtoPlayAttackAnimation& data) {
    // An id of a unit run here gives null as well, so this client's own animations are not played
    // over by a message.
    GamePerson* unit = AllyOrMirrorBy(data.personId);
    if (unit == nullptr) {
        Console::DebugError(kCooperativeModeClass, "NeedPlayAttackAnimation doesn't contains key", data.personId);
        OverheadRequest();
        return;
    }
    (void)unit->TryPlayAttack(data.attackType);
}

// Copies the health of an ally or a mirror from the client that runs it. Just the current value is
// used, and any change event a mirror raises is stopped in HealthChanged.
void CooperativeModeManager::UpdateHealthValue(const InProtoUpdateHealthValue& data) {
    GamePerson* unit = AllyOrMirrorBy(data.personId);
    if (unit == nullptr) {
        Console::DebugError(kCooperativeModeClass, "UpdateHealthValue doesn't contains key", data.personId);
        OverheadRequest();
        return;
    }
    (void)unit->TrySetHealth(data.currentValue);
}

void CooperativeModeManager::UpdateManaValue(const InProtoUpdateManaValue& data) {
    // Only allies are looked up, since enemies have no mana hook and ManaChanged sends for heroes
    // alone.
    Ally* ally = AllyBy(data.personId);
    if (ally == nullptr) {
        Console::DebugError(kCooperativeModeClass, "UpdateManaValue doesn't contains key", data.personId);
        OverheadRequest();
        return;
    }
    (void)ally->TrySetMana(data.currentValue);
}

// Moves allies and mirrors to the places reported by the partner's client. Each record stands
// alone, so a bad or unknown one is skipped and the rest of the batch still applies.
void CooperativeModeManager::NeedUpdatePositions(const RequestManager::PositionList& positions) {
    if (!positions) return;
    for (const ProtoRef<ProtoPersonPosition>& record : *positions) {
        if (!record || !record->position) continue;
        BaseMovementAgent* agent = nullptr;
        if (Ally* ally = AllyBy(record->personId)) {
            agent = ally->Agent();
        } else if (Enemy* mirror = EnemyBy(record->personId); mirror != nullptr && mirror->IsServerControlled()) {
            agent = mirror->Agent();
        }
        // Skipped without a log line, unlike in the other handlers: it covers an unknown id, a
        // unit run here and a unit without an agent.
        if (agent == nullptr) continue;
        const ProtoVector3& at = *record->position;
        // Both speeds are checked along with the point, since the agent receives all of them in
        // one call and one NaN would be enough to upset its movement.
        if (!IsFiniteCoopVector(at) || !std::isfinite(record->moveSpeed) || !std::isfinite(record->currentMoveSpeed)) {
            Console::Error(kCooperativeModeClass, "NeedUpdatePositions()", "position of", record->personId,
                           "is not finite; skipped");
            continue;
        }
        agent->UpdateProxyPosition(engine::Vector3(at.x, at.y, at.z), record->moveSpeed, record->currentMoveSpeed);
    }
}

// ---- the game's end ----------------------------------------------------------------

void CooperativeModeManager::WinGame(const InProtoYouAreWin& /*data*/) {
    Console::Log(kCooperativeModeClass, "WinGame()", "the server declares a win");
    // The game manager takes the result first and the end panel opens after it. Each is checked
    // alone, so a missing one does not hold back the other.
    if (GameManager* game = GameManager::ExistingInstance()) game->WinGame();
    if (UIGameManager* ui = UIGameManager::ExistingInstance()) ui->ShowEndGamePanel();
}

void CooperativeModeManager::LoseGame() {
    Console::Log(kCooperativeModeClass, "LoseGame()", "the server declares a loss");
    // Keeps the same order as WinGame: the result first, then the panel.
    if (GameManager* game = GameManager::ExistingInstance()) game->LoseGame();
    if (UIGameManager* ui = UIGameManager::ExistingInstance()) ui->ShowEndGamePanel();
}

void CooperativeModeManager::LeaveGame() {
    if (RequestManager* requests = Requests()) requests->GameSessionLeave();
}

// Closes this client's part in the battle: sending stops and the profile goes out, whether the
// game was won or lost.
void CooperativeModeManager::GameOver() {
    // Dropping the handler as well as stopping the timer means that a timeout already under way
    // finds nothing to call. SendPositions makes its own check before it starts the timer again.
    Drop(sendPositionTick_);
    if (Timer* timer = sendPositionTimer_.Get()) timer->StopTimer();
    // The result is optional, and -1 is logged when none has been set.
    Console::DebugLog(GetGameObject().Name(), "GameOver()", "You are",
                      GameManager::ResultGame() ? static_cast<int>(*GameManager::ResultGame()) : -1);
    Console::Log(kCooperativeModeClass, "GameOver()", "the game is over; positions stopped, the profile is sent");
    if (PlayersManager* players = PlayersManager::ExistingInstance()) players->SendProfile();
}

}  // namespace tarnvale
