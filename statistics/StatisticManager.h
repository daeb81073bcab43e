#pragma once

#include <utility>
#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "units/Hero.h"

namespace tarnvale {

class Timer;

// One hero's counts during a level.
struct GameSessionStatistic {
    int waves = 0;
    int kills = 0;
    float time = 0.0f;
    int gold = 0;
    int rune = 0;
    int deaths = 0;

    // The rune total is kept across sessions.
    void Reset() {
        deaths = 0;
        waves = 0;
        kills = 0;
        time = 0.0f;
        gold = 0;
    }
};

// Counts, during one level and per hero, kills, deaths, waves, time played
// and currency changes, and ticks the level's seconds for the HUD.
class StatisticManager final : public SingletonComponent<StatisticManager> {
public:
    // The level's seconds so far, at every second tick.
    engine::Event<void(int)> OnUpdateGameSessionTime;

    void StartGameSession();
    void PauseGameSession();
    void ResumeGameSession();
    void FinishGameSession();

    void EnemyIsDead(Hero& hero);
    void HeroIsDead(Hero& hero);
    void BossIsDead(Hero& /*hero*/) {}
    void WaveEnded(int wave);
    void AddRune(int total, int change);
    void AddGold(int total, int change);

    // The hero's record with the time played up to now; a new empty one
    // (not kept) for a hero without a record.
    GameSessionStatistic GetStatistic(Hero& hero);
    GameSessionStatistic GetStatistic();
    int GameSessionTime() const { return amountGameSessionSeconds_; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    GameSessionStatistic* Find(const Hero& hero);
    GameSessionStatistic& FindOrAdd(Hero& hero);
    void AddSecond();
    // Adds the time since the last save to every record; the clock restarts
    // from here, so every second is counted once.
    void SaveTime();

    std::vector<std::pair<engine::Ref<Hero>, GameSessionStatistic>> statistics_;
    float startTime_ = 0.0f;
    bool counting_ = false;
    bool subscribed_ = false;
    bool tickSubscribed_ = false;
    engine::Ref<Timer> gameSessionTimer_;
    int amountGameSessionSeconds_ = 0;
};

}  // namespace tarnvale
