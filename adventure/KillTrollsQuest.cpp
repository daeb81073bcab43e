/*
 * Frames a wave with two camera moves while the player has no control. Activate locks movement and
 * input and sends the camera to the portal; its arrival starts the wave. RunQuest then follows the
 * wave's end and sends the camera back to the hero, and PlayBackwardCutSceneDone returns control
 * in two steps.
 */
#include "adventure/KillTrollsQuest.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(KillTrollsQuest::Settings, portalPoint, cutSceneSpeedCurve,
                                                cutSceneSpeed, hudPanel)
TARNVALE_REGISTER_COMPONENT(KillTrollsQuest);

void KillTrollsQuest::Init() { SetManualWaves(true); }

void KillTrollsQuest::Activate() {
    LockHeroMove(true);
    LockInput(true);
    if (const engine::Transform* portal = settings_.portalPoint.Get()) {
        const engine::Ref<KillTrollsQuest> self(this);
        PlayCameraMove(portal->Position(), settings_.cutSceneSpeedCurve, settings_.cutSceneSpeed,
                       [self](const engine::Vector3&) {
                           if (KillTrollsQuest* quest = self.Get()) quest->PlayForwardCutSceneDone();
                       });
    }
    if (HUDPanelControl* hud = settings_.hudPanel.Get()) hud->Hide();
    TutorialQuest::Activate();
}

void KillTrollsQuest::PlayForwardCutSceneDone() {
    // Following comes before the start, so the spawn of this wave is not missed.
    FollowWaveSpawn();
    RunNextWave();
    SetCameraUpdate(false);
}

void KillTrollsQuest::RunQuest() {
    FollowWaveEnd();
    ShowBlinkingPoint(EnemiesPoint());
    // Until this line runs, RespawnHeroPosition gives (0, 0, 0).
    respawnHeroPosition_ = HeroPosition();
    ReturnCamera(respawnHeroPosition_, settings_.cutSceneSpeedCurve, settings_.cutSceneSpeed);
}

void KillTrollsQuest::PlayBackwardCutSceneDone() {
    LockHeroMove(false);
    // The hero is unlocked at once, but the HUD and the input follow kHudBackDelay, 1 second,
    // later.
    StartRoutine(GiveControlBack(kHudBackDelay));
}

engine::Routine KillTrollsQuest::GiveControlBack(float delay) {
    co_await engine::WaitSeconds{delay};
    if (HUDPanelControl* hud = settings_.hudPanel.Get()) hud->Show();
    LockInput(false);
}

void KillTrollsQuest::Relese() {
    RemoveEnemiesPoint();
    DestroyObjectOf(settings_.portalPoint);
    TutorialQuest::Relese();
}

}  // namespace tarnvale
