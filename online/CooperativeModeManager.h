#pragma once

#include <map>
#include <string>
#include <vector>

#include "combat/AttackTypeEnum.h"
#include "foundation/tools/SingletonComponent.h"
#include "net/RequestManager.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "records/codec/ProtoTypes.h"
#include "records/protocol/BattleRecords.h"
#include "records/protocol/SharedRecords.h"

namespace tarnvale {

class Ally;
class AltarHero;
class Damage;
class Enemy;
class GamePerson;
class Hero;
class PersonInfo;
class Route;
class Timer;

// The cooperative battle on this client. The server spawns every unit under
// an id all clients share and names the one client that runs the enemies;
// this manager makes the units, registers them by id, tells the server what
// the units run here do (and where they stand, every tick), applies what the
// partner's units did to their mirrors here, and ends the game when the
// server says so.
class CooperativeModeManager final : public SingletonComponent<CooperativeModeManager> {
public:
    struct Settings {
        engine::Ref<Route> route;
        float sendPositionInterval = 0.25f;
    };
    void Configure(const Settings& settings);

    // The HUD's bar for the other side's altar follows it; nothing raises it in this mode yet.
    static inline engine::StaticEvent<void(const PersonInfo&)> OnOpponentAltarHeroHealthChanged;

    Route* GetRoute() const { return route_.Get(); }
    float SendPositionInterval() const { return sendPositionInterval_; }
    const std::map<int, engine::Ref<Hero>>& Heroes() const { return heroes_; }
    const std::map<int, engine::Ref<Ally>>& Allies() const { return allies_; }
    const std::map<int, engine::Ref<Enemy>>& Enemies() const { return enemies_; }
    const std::vector<ProtoRef<ProtoPersonPosition>>& SendedPositions() const { return sendedPositions_; }

    // ---- the start handshake, when the scene binds it ----
    void InitStartGameSession();
    void StartGame();

    // ---- the server's spawns ----
    void InitAltar(int personId);
    void CanSpawnHero(int uniquePersonId);
    void HeroCreated(Hero& hero);
    void HeroKilled(Hero& hero);
    void NeedSpawnAllyHero(const InProtoSpawnAllyHero& data);
    void HeroAllyCreated(Ally& ally);
    void HeroAllyKilled(Ally& ally);
    void NeedDestroyAllyHero(int personId);
    void NeedSpawnEnemy(const InProtoSpawnEnemy& data);
    void EnemyCreated(Enemy& enemy);
    void EnemyKilled(Enemy& enemy);
    void NeedDestroyEnemy(int personId);
    void SetGameServer(bool iAmGameServer);

    // ---- what this client's units do ----
    void HealthChanged(GamePerson& person, int health, int maxHealth);
    void ManaChanged(GamePerson& person, int mana, int maxMana);
    void LevelChanged(GamePerson& person, int level);
    void AttackTargetChanged(GamePerson& person, GamePerson* target);
    void AimOfPersecutionChanged(GamePerson& person, GamePerson* target);
    void MoveToChanged(GamePerson& person, const engine::Vector3& point, float moveSpeed);
    void PlayAttackAnimation(GamePerson& person, AttackTypeEnum attackType);
    void NeedShowAttackResult(GamePerson* person, const std::string& text, const engine::Color& color);
    void SendDamage(Damage& damage);
    // The position tick.
    void SendPositions(Timer& timer);

    // ---- what the partner's units did ----
    void NeedSetAttackTarget(const InProtoSetAttackTarget& data);
    void NeedSetAimOfPersecution(const InProtoSetAimOfPersecution& data);
    void ShowAttackResult(const InProtoAttackResult& data);
    void NeedSetDamage(const InProtoSetDamage& data);
    void NeedPlayAttackAnimation(const InProtoPlayAttackAnimation& data);
    void UpdateHealthValue(const InProtoUpdateHealthValue& data);
    void UpdateManaValue(const InProtoUpdateManaValue& data);
    void NeedUpdatePositions(const RequestManager::PositionList& positions);

    // ---- the game's end ----
    void WinGame(const InProtoYouAreWin& data);
    void LoseGame();
    void LeaveGame();
    void GameOver();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    // The per-unit handles, each dropped before it is taken again so a unit
    // that registers twice (a respawned hero) is followed once.
    struct HeroHooks {
        engine::ListenHandle health, mana, level, lastTarget, attack, touchTarget, touchDestination;
    };
    struct EnemyHooks {
        engine::ListenHandle health, lastTarget, attack, moveTo;
    };

    [[nodiscard]] bool IsHero(const GamePerson* person) const;
    [[nodiscard]] bool IsEnemy(const GamePerson* person) const;
    [[nodiscard]] bool IsAlly(const GamePerson* person) const;
    Hero* HeroBy(int id) const;
    Ally* AllyBy(int id) const;
    Enemy* EnemyBy(int id) const;
    // The partner's unit under that id: an ally, else an enemy mirrored here.
    GamePerson* AllyOrMirrorBy(int id) const;
    // A mirrored enemy's target: the own hero first, then a partner's.
    GamePerson* HeroOrAllyBy(int id) const;
    // Collects one unit's position into the batch when it is new or changed.
    void CollectPosition(int personId, GamePerson& person);
    void ListenPositionTick();
    Timer* SendPositionTimer();
    static void OverheadRequest();
    static RequestManager* Requests();

    engine::Ref<Route> route_;
    float sendPositionInterval_ = 0.25f;
    engine::Ref<Timer> sendPositionTimer_;
    engine::ListenHandle sendPositionTick_;
    engine::ListenHandle startGame_;
    std::vector<ProtoRef<ProtoPersonPosition>> sendedPositions_;
    std::vector<ProtoRef<ProtoPersonPosition>> batch_;
    std::map<int, engine::Ref<AltarHero>> altars_;
    std::map<int, engine::Ref<Hero>> heroes_;
    std::map<int, engine::Ref<Ally>> allies_;
    std::map<int, engine::Ref<Enemy>> enemies_;
    std::map<int, HeroHooks> heroHooks_;
    std::map<int, EnemyHooks> enemyHooks_;
    std::map<int, engine::ListenHandle> allyDeaths_;
};

}  // namespace tarnvale
