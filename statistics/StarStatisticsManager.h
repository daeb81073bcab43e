#pragma once

#include <optional>

#include "combat/CharacterClassEnum.h"
#include "combat/HeroType.h"
#include "foundation/flow/GameStateEnum.h"
#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class Timer;

// Counts, during one game, what the stage's star conditions ask about, and
// answers their queries.
class StarStatisticsManager final : public SingletonComponent<StarStatisticsManager> {
public:
    // The counts of one game; a type of its own, apart from the daily records'.
    struct GameSessionStatistics {
        GameSessionStatistics(CharacterClassEnum characterClassValue, HeroType heroTypeValue)
            : heroType(heroTypeValue), characterClass(characterClassValue) {}

        void GameSessionDone(GameResultEnum result) { gameResult = result; }
        bool IsValidCharacterClass(CharacterClassEnum value) const {
            return static_cast<std::int32_t>(value & characterClass) != 0;
        }
        bool IsHeroTypeEquals(HeroType value) const { return value == heroType; }
        bool IsGameResultEquals(GameResultEnum value) const;

        bool isBaseDamaged = false;
        bool isBaseDamagedMoreThanHalf = false;
        int deathHeroTimes = 0;
        int abilityUseTimes = 0;
        int bottleUseTimes = 0;
        int scrollUseTimes = 0;
        int minutesInGame = 0;
        bool isWireTrapsUsed = false;
        bool isTowerTrapsUsed = false;
        HeroType heroType = HeroType::None;
        CharacterClassEnum characterClass{};
        GameResultEnum gameResult = GameResultEnum::Any;
    };

    static inline engine::StaticEvent<void()> OnStatisticsChanged;

    // The counting handlers; before the first game start each does nothing.
    void BaseHitted(int altarHealth, int altarMaxHealth);
    void HeroDeath();
    void BottleUsed();
    void ScrollUsed();
    void AbilityActivated();
    void HeroUseAbility() { AbilityActivated(); }
    void WireTrapUsed();
    void TowerTrapUsed();

    // The record-based queries; before the first game start they answer as
    // for a game with nothing counted yet.
    int AbilityUseTimes() const { return Current().abilityUseTimes; }
    int BottleUseTimes() const { return Current().bottleUseTimes; }
    int ScrollUseTimes() const { return Current().scrollUseTimes; }
    int DeathHeroTimes() const { return Current().deathHeroTimes; }
    bool IsBaseDamaged() const { return Current().isBaseDamaged; }
    bool IsBaseDamagedMoreThanHalf() const { return Current().isBaseDamagedMoreThanHalf; }
    bool IsWireTrapUsed() const { return Current().isWireTrapsUsed; }
    bool IsTowerTrapUsed() const { return Current().isTowerTrapsUsed; }
    bool IsGamePassedLessThanFiveMinutes() const { return Current().minutesInGame < 5; }
    bool IsCharacterClassEquals(CharacterClassEnum value) const { return Current().IsValidCharacterClass(value); }
    bool IsHeroTypeEquals(HeroType value) const { return Current().IsHeroTypeEquals(value); }
    bool IsGameResultEquals(GameResultEnum value) const { return Current().IsGameResultEquals(value); }

    // The level as it stands now, asked of its managers; a level without the
    // manager has nothing of that kind left to do, so each answers true.
    [[nodiscard]] bool IsAllTrapsActivated() const;
    [[nodiscard]] bool IsAllFireplacesLighted() const;
    [[nodiscard]] bool IsAllNeutralsKilled() const;

    const std::optional<GameSessionStatistics>& CurrentGameSession() const { return currentGameSession_; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void GameSessionStarted();
    void GameSessionFinished();
    const GameSessionStatistics& Current() const;

    std::optional<GameSessionStatistics> currentGameSession_;
    engine::Ref<Timer> gameSessionTimer_;
    // The minutes of the game being played; a new game's replaces it.
    engine::ListenHandle minuteTick_;
};

}  // namespace tarnvale
