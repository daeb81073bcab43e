#pragma once

#include <string>
#include <vector>

#include "adventure/TutorialQuest.h"
#include "levels/HUDPanelControl.h"
#include "platform/engine/Routine.h"
#include "presentation/LightingPath.h"

namespace tarnvale {

class AltarHero;
class Enemy;
class GamePerson;

// The altar lesson: the wave is shown where it comes from, then the hero
// defends the altars with the stage's loss held off. A fallen altar stops
// the enemies' attacks until the scene calls Retry.
class DefendBaseQuest final : public TutorialQuest {
public:
    static constexpr float kHudBackDelay = 0.75f;

    struct Settings {
        engine::Ref<LightingPath> path;
        engine::Ref<engine::Transform> cameraDestination;
        std::string retryInfo;
        engine::Curve cutSceneSpeedCurve;
        float cutSceneSpeed = 1;
        engine::Ref<HUDPanelControl> hudPanel;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void Init() override;
    void Activate() override;
    void Relese() override;
    void RunQuest();
    void Retry();

    const engine::Vector3& CacheHeroPosition() const { return cacheHeroPosition_; }
    const std::vector<engine::Ref<Enemy>>& Targets() const { return targets_; }
    engine::Transform* EnemyPoint() const { return enemyPoint_.Get(); }

protected:
    void PlayBackwardCutSceneDone() override;
    void WaveEnded(Wave& wave) override;

private:
    void PlayForwardCutSceneDone();
    void EnemySpawned(GamePerson& enemy);
    void AltarDestroyed();
    void LetTargetsAttack(bool allowed);
    engine::Routine ShowHudAfter(float delay);

    Settings settings_;
    engine::Vector3 cacheHeroPosition_{0, 0, 0};
    engine::Ref<engine::Transform> enemyPoint_;
    std::vector<engine::Ref<Enemy>> targets_;
    engine::ListenHandle onSpawnEnemy_;
    engine::ListenHandle onAltarDestroyed_;
};

}  // namespace tarnvale
