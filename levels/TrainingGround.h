#pragma once

#include <vector>

#include "foundation/flow/GameLayers.h"
#include "platform/engine/Component.h"

namespace tarnvale {

class Hero;

// A level with no game mode to run it: as soon as the level starts, the
// hero is asked for and the game begins, so taps reach the hero at once.
// What the hero does is logged, so that a headless run shows the fight.
class TrainingGround final : public engine::Component {
public:
    // The hero's training level; its objects come from data/scenes/HeroTraining.json.
    static constexpr const char* kSceneName = "HeroTraining";
    // The layers its data names (the game's table): taps on the ground walk, taps on an enemy aim.
    static constexpr int kGroundLayer = GameLayers::kGround;
    static constexpr int kEnemyLayer = GameLayers::kEnemy;
    static constexpr int kHeroLayer = GameLayers::kHero;

    // Names the game's layers and registers the scene; once per runtime.
    static void RegisterScene();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void HeroSpawned(Hero& hero);

    // The logged hero's; a hero spawned later replaces them.
    std::vector<engine::ListenHandle> heroHandles_;
};

}  // namespace tarnvale
