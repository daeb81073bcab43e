#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "net/RequestManager.h"
#include "online/MultiplayerAbilityBase.h"
#include "online/OpponentGameInfo.h"
#include "online/PersonInfo.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "records/codec/ProtoTypes.h"
#include "records/protocol/BattleRecords.h"
#include "records/protocol/SharedRecords.h"

namespace tarnvale {

class AltarHero;
class Enemy;
class GamePerson;
class Hero;
class Timer;
class Wave;

// The player-against-player mode in its scene. Each player defends his own
// copy of the level: this manager reports the player's persons, their values
// and his wave log to the server, mirrors the opponent's persons from the
// server's relays and re-publishes each change, carries the multiplayer
// abilities across as troubles, and ends the game when the server says so.
class MultiplayerModeManager final : public SingletonComponent<MultiplayerModeManager> {
public:
    static constexpr const char* WAVES_PACK_NAME = "Level_multiplayer";

    struct Settings {
        float sendPositionInterval = 0.5f;
        std::vector<engine::Ref<MultiplayerAbilityBase>> abilities;
    };
    void Configure(const Settings& settings);

    static inline engine::StaticEvent<void(const PersonInfo&)> OnOpponentPersonCreatedOnMap;
    static inline engine::StaticEvent<void(const std::vector<PersonInfo>&)> OnOpponentPersonsPositionChangedOnMap;
    static inline engine::StaticEvent<void(const PersonInfo&)> OnOpponentPersonDestroyedOnMap;
    static inline engine::StaticEvent<void(const PersonInfo&)> OnOpponentHeroHealthChanged;
    static inline engine::StaticEvent<void(const PersonInfo&)> OnOpponentAltarHeroHealthChanged;
    static inline engine::StaticEvent<void(const PersonInfo&)> OnOpponentHeroManaChanged;
    static inline engine::StaticEvent<void(const PersonInfo&)> OnOpponentHeroExperienceChanged;
    static inline engine::StaticEvent<void(const PersonInfo&)> OnOpponentHeroLevelChanged;

    const std::vector<engine::Ref<MultiplayerAbilityBase>>& Abilities() const { return abilities_; }
    // The first listed ability of exactly that id, or nullptr.
    MultiplayerAbilityBase* GetAbilityBy(std::string_view id) const;
    const std::optional<InProtoYouAreWin>& EndGameResult() const { return endGameResult_; }
    float SendPositionInterval() const { return sendPositionInterval_; }
    const OpponentGameInfo& OpponentInfo() const { return opponentInfo_; }
    // Every kept log record since the manager was made, oldest first.
    RequestManager::LogDump LogDump() const;
    // The player's own persons announced to the server, in order.
    const std::vector<engine::Ref<GamePerson>>& PersonsInGame() const { return personsInGame_; }

    // ---- the player's own persons ----
    void PersonCreate(GamePerson& person);
    void PersonDestroy(GamePerson& person);
    void HealthChanged(GamePerson& person, int health, int maxHealth);
    void ManaChanged(GamePerson& person, int mana, int maxMana);
    void ExperienceChanged(GamePerson& person, int experience, int experienceToNextLevel);
    void LevelChanged(GamePerson& hero, int level);
    // The position sender's tick; armed by the game's start.
    void SendPositions(Timer& timer);

    // ---- the game's course ----
    void StartGame();
    void AltarDestroyed(AltarHero& altar);
    void CompleteGame();
    void LeaveGame();
    void WinGame(const InProtoYouAreWin& data);
    void LoseGame();
    void GameOver();

    // ---- the opponent's relays ----
    void NeedCreatePersonOnMap(const InProtoNeedCreatePersonOnMap& data);
    void NeedDestroyPersonOnMap(const InProtoNeedDestroyPersonOnMap& data);
    void NeedUpdatePositions(const RequestManager::PositionList& positions);
    void UpdateHealthValue(const InProtoUpdateHealthValue& data);
    void UpdateManaValue(const InProtoUpdateManaValue& data);
    void UpdateExperienceValue(const InProtoUpdateExperienceValue& data);
    void UpdateLevelValue(const InProtoUpdateLevelValue& data);
    void ActivateTrouble(MultiplayerAbilityBase& ability);
    void NeedActivateTrouble(const std::string& troubleId);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void AddLog(const char* eventName, float timeMarker);
    void LogStartGameSession();
    void LogStartEnemyWave(Wave& wave);
    void LogEndEnemyWave(Wave& wave);
    void LogSpawnEnemy(Wave& wave);
    void LogKillEnemy(Wave& wave);
    void LogKillHero();
    [[nodiscard]] bool IsInGame(const GamePerson& person) const;
    // Puts the moving persons whose position or speed changed since the
    // last tick, and those announced since, into the pending positions.
    void CollectPositions();
    Timer* SendPositionTimer();
    static RequestManager* Requests();

    float sendPositionInterval_ = 0.5f;
    std::vector<engine::Ref<MultiplayerAbilityBase>> abilities_;
    std::vector<engine::Ref<AltarHero>> altars_;
    engine::Ref<Timer> sendPositionTimer_;
    engine::ListenHandle sendPositionTick_;
    std::vector<ProtoRef<ProtoLogInfo>> logs_;
    std::vector<engine::Ref<GamePerson>> personsInGame_;
    std::vector<ProtoRef<ProtoPersonPosition>> positions_;
    // Each moving person's position at the last tick; a person announced
    // again starts without one, so its next tick always sends it.
    std::unordered_map<int, ProtoPersonPosition> lastPositions_;
    OpponentGameInfo opponentInfo_;
    std::optional<InProtoYouAreWin> endGameResult_;
    bool positionsStopped_ = false;
};

}  // namespace tarnvale
