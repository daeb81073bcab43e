/*
 * Turns off the start event's hero spawn and automatic respawn, leads the hero along a lit path
 * and reports the quest done once the sensor is entered. Init handles both a hero already present
 * and one still to come. Activate arms the sensor, SensorAlert ends the wait directly or through a
 * dialog, and Relese turns the spawning back on.
 */
#include "adventure/GoToPortalQuest.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "units/HeroManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GoToPortalQuest::Settings, path, sensor, needPlayDialog)
TARNVALE_REGISTER_COMPONENT(GoToPortalQuest);

void GoToPortalQuest::OffSpawnByStartGame() {
    if (HeroManager* heroes = HeroManager::ExistingInstance()) heroes->OffSpawnByStartGame();
}

void GoToPortalQuest::Init() {
    HeroManager* heroes = HeroManager::ExistingInstance();
    if (heroes == nullptr) return;
    heroes->OffAutoRespawn();
    // Turned off before the first spawn, the stage would have no hero at all:
    // the start event brings the hero in once, and only then is it turned off.
    if (HeroManager::CurrentHero() != nullptr) {
        heroes->OffSpawnByStartGame();
        return;
    }
    // Dropping the old handle keeps a single listener if Init runs again before the first spawn.
    Drop(onFirstSpawn_);
    onFirstSpawn_ = Listen(HeroManager::OnHeroSpawned, [this](Hero&) {
        Drop(onFirstSpawn_);
        OffSpawnByStartGame();
    });
}

void GoToPortalQuest::Activate() {
    if (LightingPath* path = settings_.path.Get()) {
        path->GetGameObject().SetActive(true);
        path->Show();
    }
    if (CollisionTrigger* sensor = settings_.sensor.Get()) {
        sensor->Activate();
        Drop(onEnter_);
        onEnter_ = Listen(sensor->OnEnter, [this](engine::GameObject&) { SensorAlert(); });
    }
    TutorialQuest::Activate();
}

void GoToPortalQuest::SensorAlert() {
    // The listener goes first, so a second entry can neither report the quest done again nor open
    // another dialog.
    Drop(onEnter_);
    StartRoutine(HidePathAfter(kPathHideDelay));
    if (!settings_.needPlayDialog) {
        Done();
        return;
    }
    // The callback holds a Ref instead of a bare this, and does nothing if the quest is gone when
    // the dialog ends.
    const engine::Ref<GoToPortalQuest> self(this);
    ShowNextDialog([self] {
        if (GoToPortalQuest* quest = self.Get()) quest->Resume();
    });
}

engine::Routine GoToPortalQuest::HidePathAfter(float realSeconds) {
    co_await engine::WaitRealSeconds{realSeconds};
    // The path is looked up after the wait, because it may have been destroyed in that second.
    if (LightingPath* path = settings_.path.Get()) path->Hide();
}

void GoToPortalQuest::Resume() {
    Done();
    ResumeGame();
}

void GoToPortalQuest::Relese() {
    Drop(onEnter_);
    Drop(onFirstSpawn_);
    if (CollisionTrigger* sensor = settings_.sensor.Get()) {
        sensor->Reset();
        sensor->Deactivate();
        engine::Destroy(&sensor->GetGameObject());
    }
    if (HeroManager* heroes = HeroManager::ExistingInstance()) {
        heroes->OnSpawnByStartGame();
        heroes->OnAutoRespawn();
    }
    TutorialQuest::Relese();
}

}  // namespace tarnvale
