#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace tarnvale {

class Hero;
class Timer;

// The hero's respawns on a level: counts the deaths, waits the death's time
// of "hero_respawn_preferences" on a game-time timer, and brings the hero
// back at its end or at once for the death's rune price. The game's end
// stops a countdown and leaves the hero where it lies.
class RespawnHeroManager final : public SingletonComponent<RespawnHeroManager> {
public:
    // One row of the table: the runes of an immediate respawn and the seconds of the wait.
    struct RespawnCostSettingsContainer {
        int runeCost = 0;
        int timeCost = 0;
    };
    struct Settings {
        // The hero-respawn store price.
        std::string priceId;
        // Seconds that replace the table's waits in a scene that authors its
        // own (the training ground); the rune prices still come from the table.
        std::vector<float> respawnTimes;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static constexpr const char* kTablePath = "hero_respawn_preferences";
    // How long the not-enough-runes window is asked to stay.
    static constexpr float kNotEnoughRuneShowSeconds = 2.0f;

    // Seconds left of the countdown, on each of its updates; 0 when the hero comes back.
    engine::Event<void(float)> OnRespawnRemainingTime;

    using RespawnCallback = std::function<void(Hero&)>;

    // Called by the hero manager when the hero dies: starts the death's countdown afresh.
    void HeroDeath(Hero& hero, RespawnCallback respawnCallback);
    // The respawn panel's rune button: at once, for the death's runes (free
    // while the stage has no star). Nothing while the countdown does not run.
    void RespawnByRune();
    // The rune price of the current death; 0 without a row.
    int RespawnByRuneCost() const;
    // The table row of the current death (the last row for later deaths); none without rows.
    std::optional<RespawnCostSettingsContainer> CurrentRespawnCostSettings() const;

    // Reads the table; runs when the manager is created.
    void Init();
    // Reads the table's bytes; `source` names it in the log.
    void Init(std::span<const std::uint8_t> table, std::string_view source);
    const std::vector<RespawnCostSettingsContainer>& RespawnCostSettings() const { return respawnCostSettings_; }

    int UseRespawnTimes() const { return useRespawnTimes_; }
    void CountRespawnUsed() { ++useRespawnTimes_; }
    // Deaths counted on this level.
    int DeathTimes() const { return respawnCounter_ + 1; }
    bool IsCountingDown() const;
    // The countdown; nullptr before the first death.
    Timer* GetTimer() const { return timer_.Get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Respawn();
    void StopCountdown();
    Timer* EnsureTimer();
    float CurrentRespawnTime() const;
    engine::Routine RespawnNextFrame();

    Settings settings_;
    std::vector<RespawnCostSettingsContainer> respawnCostSettings_;
    engine::Ref<Timer> timer_;
    engine::ListenHandle onTimeOut_;
    engine::ListenHandle onRemainingTime_;
    engine::Ref<Hero> deathHero_;
    RespawnCallback respawnCallback_;
    int respawnCounter_ = -1;
    int useRespawnTimes_ = 0;
};

}  // namespace tarnvale
