/*
 * Runs a staged defence: the camera shows a wave spawning, returns to the hero, and the fight is
 * then released. Activate stops the hero, locks input and sends the camera out; its end starts the
 * wave, and each enemy that spawns is held from attacking. RunQuest marks the altars, holds off
 * the stage's failure and brings the camera back, after which PlayBackwardCutSceneDone frees
 * enemies and input. WaveEnded undoes the subscriptions and the failure lock before it reports the
 * quest done.
 */
#include "adventure/DefendBaseQuest.h"

#include <nlohmann/json.hpp>

#include "adventure/AdventureModeManager.h"
#include "foundation/tools/Console.h"
#include "levels/AltarHero.h"
#include "levels/AltarManager.h"
#include "levels/WavesManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/Enemy.h"
#include "units/Hero.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DefendBaseQuest::Settings, path, cameraDestination, retryInfo,
                                                cutSceneSpeedCurve, cutSceneSpeed, hudPanel)
TARNVALE_REGISTER_COMPONENT(DefendBaseQuest);

namespace {

void SetDefendBaseQuestLockFail(bool locked) {
    if (AdventureModeManager* adventure = AdventureModeManager::ExistingInstance()) adventure->SetLockFailStage(locked);
}

}  // namespace

void DefendBaseQuest::Init() { SetManualWaves(true); }

void DefendBaseQuest::Activate() {
    if (Hero* hero = CurrentHero()) hero->StopMovement();
    LockInput(true);
    if (HUDPanelControl* hud = settings_.hudPanel.Get()) hud->Hide();
    // Taken once the hero has been told to stop. The camera returns to this point, and Retry puts
    // the hero back on it.
    cacheHeroPosition_ = HeroPosition();
    const engine::Transform* destination = settings_.cameraDestination.Get();
    const engine::Ref<DefendBaseQuest> self(this);
    // Without a destination the camera is sent to the hero's own position, so the callback that
    // starts the wave is still passed on.
    PlayCameraMove(destination != nullptr ? destination->Position() : cacheHeroPosition_, settings_.cutSceneSpeedCurve,
                   settings_.cutSceneSpeed, [self](const engine::Vector3&) {
                       if (DefendBaseQuest* quest = self.Get()) quest->PlayForwardCutSceneDone();
                   });
    TutorialQuest::Activate();
}

void DefendBaseQuest::PlayForwardCutSceneDone() {
    // The wave is only watched to its spawn's end; no marker at its centre.
    FollowWaveSpawn(false);
    Drop(onSpawnEnemy_);
    // Subscribed before RunNextWave, so that an enemy spawned at once is not missed. The old
    // handle is dropped first, or a second run would record each enemy twice.
    onSpawnEnemy_ = Listen(WavesManager::OnSpawnEnemy, [this](Wave&, GamePerson& enemy) { EnemySpawned(enemy); });
    RunNextWave();
    SetCameraUpdate(false);
}

void DefendBaseQuest::EnemySpawned(GamePerson& person) {
    // The event carries any GamePerson; only an Enemy is recorded and locked.
    auto* enemy = dynamic_cast<Enemy*>(&person);
    if (enemy == nullptr) return;
    targets_.emplace_back(enemy);
    enemy->SetManualLockAttack(true);
    // Only the newest is kept; the older markers stay in the scene as they were.
    enemyPoint_ = MakePoint("enemy_point", enemy->GetTransform().Position());
}

void DefendBaseQuest::RunQuest() {
    FollowWaveEnd();
    if (const AltarManager* altars = AltarManager::ExistingInstance()) {
        for (const engine::Ref<AltarHero>& altar : altars->AltarsOnLevel()) {
            if (altar) ShowBlinkingPoint(&altar->GetTransform());
        }
    }
    if (LightingPath* path = settings_.path.Get()) path->Show();
    // Stays on until WaveEnded, so a fallen altar leads to AltarDestroyed and not to a lost stage.
    SetDefendBaseQuestLockFail(true);
    Drop(onAltarDestroyed_);
    onAltarDestroyed_ = Listen(AltarManager::OnAltarDestroyed, [this](AltarHero&) { AltarDestroyed(); });
    ReturnCamera(cacheHeroPosition_, settings_.cutSceneSpeedCurve, settings_.cutSceneSpeed);
    StartRoutine(ShowHudAfter(kHudBackDelay));
}

engine::Routine DefendBaseQuest::ShowHudAfter(float delay) {
    co_await engine::WaitSeconds{delay};
    if (HUDPanelControl* hud = settings_.hudPanel.Get()) hud->Show();
}

void DefendBaseQuest::PlayBackwardCutSceneDone() {
    LetTargetsAttack(true);
    LockInput(false);
}

void DefendBaseQuest::AltarDestroyed() { LetTargetsAttack(false); }

// The altars are restored and the hero moved before the enemies may attack again. If the hero
// cannot be moved, that is logged and the fight goes on from where he stands.
void DefendBaseQuest::Retry() {
    if (AltarManager* altars = AltarManager::ExistingInstance()) altars->RestoreAllAltars();
    if (Hero* hero = CurrentHero(); hero != nullptr && !hero->BlinkTo(cacheHeroPosition_)) {
        Console::Error("DefendBaseQuest", "Retry()", "the hero could not be put back at", cacheHeroPosition_.x,
                       cacheHeroPosition_.y, cacheHeroPosition_.z);
    }
    LetTargetsAttack(true);
}

// The enemy's flag is a lock, hence the negation. Enemies that no longer exist are skipped, as
// their references give null.
void DefendBaseQuest::LetTargetsAttack(bool allowed) {
    for (const engine::Ref<Enemy>& target : targets_) {
        if (Enemy* enemy = target.Get()) enemy->SetManualLockAttack(!allowed);
    }
}

void DefendBaseQuest::WaveEnded(Wave&) {
    // Both subscriptions end before the list is cleared, so no late spawn can add to it.
    Drop(onAltarDestroyed_);
    Drop(onSpawnEnemy_);
    targets_.clear();
    SetDefendBaseQuestLockFail(false);
    Done();
}

void DefendBaseQuest::Relese() {
    RemovePoint(enemyPoint_);
    DestroyObjectOf(settings_.cameraDestination);
    HidePathAndDestroy(settings_.path);
    TutorialQuest::Relese();
}

}  // namespace tarnvale
