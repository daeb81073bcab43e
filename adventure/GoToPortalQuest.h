#pragma once

#include "adventure/TutorialQuest.h"
#include "levels/CollisionTrigger.h"
#include "platform/engine/Routine.h"
#include "presentation/LightingPath.h"

namespace tarnvale {

class Hero;

// Lights the path to a place and waits for the hero to walk into its
// sensor; the hero is not spawned again by the start event meanwhile.
class GoToPortalQuest final : public TutorialQuest {
public:
    static constexpr float kPathHideDelay = 1.0f;

    struct Settings {
        engine::Ref<LightingPath> path;
        engine::Ref<CollisionTrigger> sensor;
        bool needPlayDialog = false;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void Init() override;
    void Activate() override;
    void Relese() override;

private:
    static void OffSpawnByStartGame();
    void SensorAlert();
    void Resume();
    engine::Routine HidePathAfter(float realSeconds);

    Settings settings_;
    engine::ListenHandle onEnter_;
    engine::ListenHandle onFirstSpawn_;
};

}  // namespace tarnvale
