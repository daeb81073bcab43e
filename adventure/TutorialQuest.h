#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Curve.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

class Hero;
class LightingPath;
class Wave;
class WavesManager;

// One step of a tutorial stage. The tutorial manager prepares every quest of
// its set, activates them one after another and moves on when one reports
// done; each kind of quest does its own work around these four steps.
class TutorialQuest : public engine::Component {
public:
    static constexpr float kPathFadeTime = 1.0f;

    engine::Event<void(TutorialQuest&)> OnQuestActivated;
    engine::Event<void(TutorialQuest&)> OnQuestDone;

    virtual void Init() {}
    // Kinds do their own work first, then call this.
    virtual void Activate();
    // Kinds remove their own objects first, then call this.
    virtual void Relese();
    void Done();
    void SendEvent(const std::string& action) { (void)action; }

    // The marker at the centre of the wave the quest started, once it has spawned.
    engine::Transform* EnemiesPoint() const { return enemiesPoint_.Get(); }

protected:
    TutorialQuest() = default;

    // The next all-spawned report of a wave makes the enemies marker (when
    // asked and the wave has a living enemy); the next end of any wave runs
    // WaveEnded. Each follows once.
    void FollowWaveSpawn(bool markCentre = true);
    void FollowWaveEnd();
    virtual void WaveEnded(Wave& wave);
    // Brings the camera back with its own update on again;
    // PlayBackwardCutSceneDone runs on arrival.
    void ReturnCamera(const engine::Vector3& to, const engine::Curve& curve, float speed);
    virtual void PlayBackwardCutSceneDone() {}
    // Where the hero stands; the quest's own place while there is no hero.
    engine::Vector3 HeroPosition() const;
    // Off the minimap and out of the scene.
    void RemoveEnemiesPoint() { RemovePoint(enemiesPoint_); }

    // What most quests touch, each absent-safe: a scene without the manager
    // simply skips that step.
    static Hero* CurrentHero();
    static WavesManager* Waves();
    static void SetManualWaves(bool on);
    static void RunNextWave();
    static void LockHeroMove(bool locked);
    static void LockInput(bool locked);
    static void SetCameraLock(bool locked);
    static void SetCameraUpdate(bool on);
    static void ShowGameHud(bool shown);
    // The camera moves from where it stands; `done` runs once with the destination.
    static void PlayCameraMove(const engine::Vector3& to, const engine::Curve& curve, float speed,
                               std::function<void(const engine::Vector3&)> done);
    // An empty object standing where the blinking point of the minimap belongs.
    static engine::Ref<engine::Transform> MakePoint(const std::string& name, const engine::Vector3& position);
    static void ShowBlinkingPoint(engine::Transform* point);
    // Takes the point off the minimap and out of the scene.
    static void RemovePoint(engine::Ref<engine::Transform>& point);
    static void DestroyObjectOf(const engine::Ref<engine::Transform>& point);
    // The stage's next scenario dialog, with the game paused and the panels off.
    static void ShowNextDialog(std::function<void()> ok);
    static void ResumeGame();
    // Fades the path out and takes its object away once it has faded.
    void HidePathAndDestroy(const engine::Ref<LightingPath>& path);

private:
    void WaveSpawned(Wave& wave, bool markCentre);
    engine::Routine DestroyAfter(engine::Ref<engine::GameObject> object, float delay);

    engine::Ref<engine::Transform> enemiesPoint_;
    engine::ListenHandle onAllSpawned_;
    engine::ListenHandle onEndWave_;
};

}  // namespace tarnvale
