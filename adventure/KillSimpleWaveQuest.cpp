/*
 * Starts a wave by hand on activation and reports the quest done when a wave ends, either at once
 * or after a dialog.
 */
#include "adventure/KillSimpleWaveQuest.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(KillSimpleWaveQuest::Settings, needToShowDialog)
TARNVALE_REGISTER_COMPONENT(KillSimpleWaveQuest);

void KillSimpleWaveQuest::Init() { SetManualWaves(true); }

void KillSimpleWaveQuest::Activate() {
    // Spawns are followed before the wave is started, so this wave's own spawn is not missed.
    FollowWaveSpawn();
    RunNextWave();
    RunQuest();
    TutorialQuest::Activate();
}

void KillSimpleWaveQuest::RunQuest() {
    FollowWaveEnd();
    ShowBlinkingPoint(EnemiesPoint());
}

void KillSimpleWaveQuest::WaveEnded(Wave&) {
    if (!settings_.needToShowDialog) {
        Done();
        return;
    }
    // The Ref lets the dialog's callback find out that the quest is gone.
    const engine::Ref<KillSimpleWaveQuest> self(this);
    ShowNextDialog([self] {
        if (KillSimpleWaveQuest* quest = self.Get()) quest->Resume();
    });
}

void KillSimpleWaveQuest::Resume() {
    Done();
    ResumeGame();
}

void KillSimpleWaveQuest::Relese() {
    RemoveEnemiesPoint();
    TutorialQuest::Relese();
}

}  // namespace tarnvale
