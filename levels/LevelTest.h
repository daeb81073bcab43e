#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

class GamePerson;
class Hero;
class Wave;

// The levels' test ground: builds its wave pack as soon as the level starts,
// shows its start dialog, brings the hero in and starts the game once it is
// confirmed, and logs how the waves go and what the hero meets (shops,
// fireplaces, triggers, dialogs, his death and respawn). Nothing defends
// here, so each enemy falls a while after it came in.
class LevelTest final : public engine::Component {
public:
    // From data/scenes/LevelTest.json: the levels' shared template and stage 1-1's layout.
    static constexpr const char* kSceneName = "LevelTest";
    // The same ground as a bonus stage, from data/scenes/LevelTestBonus.json.
    static constexpr const char* kBonusSceneName = "LevelTestBonus";

    // The first enemy a wave spawns carries the chest.
    struct ChestCarrier {
        int wave = 0;
        std::string chestId;
    };
    struct Settings {
        std::string wavesPackName;
        // The stage's star quest, judged when the pack ends; none when empty.
        std::string starQuestId;
        // Seconds; above 0 the stage is a bonus stage with that time limit.
        int bonusTimer = 0;
        ChestCarrier chestCarrier;
        // Seconds an enemy stands before it falls.
        float killAfter = 6.0f;
        // The dialog whose OK starts the game, as a stage's start dialog; empty: none.
        std::string startDialog;
        // The ground under a real stage: the adventure picks the stage, builds
        // the pack, shows the start dialog and starts the game; this only
        // sets the adventure mode, places, logs and fells.
        bool adventureFlow = false;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static void RegisterScene();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine KillLater(engine::Ref<GamePerson> enemy, float delay);
    void Spawned(Wave& wave, GamePerson& enemy);
    void HeroSpawned(Hero& hero);
    void SelectStage() const;
    void JudgeStars() const;
    void Killed(GamePerson& enemy);
    void ListenToBonus();
    void BeginGame();
    void ListenToRespawns();

    Settings settings_;
    int lastCountdown_ = -1;
    int lastRespawnCountdown_ = -1;
    bool chestCarried_ = false;
    // The logged hero's; a hero spawned later replaces them.
    std::vector<engine::ListenHandle> heroHandles_;
};

}  // namespace tarnvale
