/*
 * Holds what the tutorial quests share, and the runner that continues a quest after its preview. A
 * quest announces its start and end through two events; between them it uses helpers here to
 * follow waves, move the camera, mark points and show dialogs. The helpers look up the scene's
 * managers at the moment of use and do without a missing one. TutorialQuestRunner listens to one
 * quest's activation, waits until the camera rests and then calls the RunQuest of the quest's
 * concrete kind.
 */
#include "adventure/TutorialQuest.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "adventure/DefendBaseQuest.h"
#include "adventure/KillTrollBossQuest.h"
#include "adventure/KillTrollsQuest.h"
#include "adventure/KillWaveQuest.h"
#include "adventure/ShowCutSceneQuest.h"
#include "adventure/TutorialQuestRunner.h"
#include "foundation/flow/GameManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/ui/UIGameManager.h"
#include "levels/CutSceneInfo.h"
#include "levels/DialogScenarioManager.h"
#include "levels/GamePanelControl.h"
#include "levels/MapManager.h"
#include "levels/Wave.h"
#include "levels/WavesManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "presentation/CameraManager.h"
#include "presentation/InputManager.h"
#include "presentation/LightingPath.h"
#include "units/Hero.h"
#include "units/HeroManager.h"

namespace tarnvale {

void TutorialQuest::Activate() { (void)ActionExtension::SafeInvoke(OnQuestActivated, *this); }

// Clears the listeners of everyone, including a TutorialQuestRunner, so a released quest can no
// longer be followed or restarted through its events.
void TutorialQuest::Relese() {
    OnQuestActivated.Clear();
    OnQuestDone.Clear();
}

void TutorialQuest::Done() { (void)ActionExtension::SafeInvoke(OnQuestDone, *this); }

void TutorialQuest::FollowWaveSpawn(bool markCentre) {
    // The previous handle goes first, so following twice does not handle one spawn twice.
    Drop(onAllSpawned_);
    onAllSpawned_ =
        Listen(WavesManager::OnAllSpawned, [this, markCentre](Wave& wave) { WaveSpawned(wave, markCentre); });
}

void TutorialQuest::WaveSpawned(Wave& wave, bool markCentre) {
    // One spawn is enough: the listener removes itself before anything else, and later waves pass
    // unnoticed until FollowWaveSpawn is called again.
    Drop(onAllSpawned_);
    if (!markCentre) return;
    if (const std::optional<engine::Vector3> centre = wave.WavePosition()) {
        // The old marker must go before the reference is overwritten, or its object would stay in
        // the scene with nothing here pointing to it.
        RemovePoint(enemiesPoint_);
        enemiesPoint_ = MakePoint("enemies_point", *centre);
    }
}

void TutorialQuest::FollowWaveEnd() {
    Drop(onEndWave_);
    onEndWave_ = Listen(WavesManager::OnEndWave, [this](Wave& wave) {
        // Dropped before WaveEnded and not after, so that a FollowWaveEnd called from there keeps
        // its new listener.
        Drop(onEndWave_);
        WaveEnded(wave);
    });
}

void TutorialQuest::WaveEnded(Wave&) { Done(); }

void TutorialQuest::ReturnCamera(const engine::Vector3& to, const engine::Curve& curve, float speed) {
    // A preview leaves the camera's update off; it is switched on again before the camera is sent
    // back.
    SetCameraUpdate(true);
    const engine::Ref<TutorialQuest> self(this);
    // The move may finish after the quest has been destroyed, so the callback goes through a Ref
    // and does nothing then.
    PlayCameraMove(to, curve, speed, [self](const engine::Vector3&) {
        if (TutorialQuest* quest = self.Get()) quest->PlayBackwardCutSceneDone();
    });
}

// Falls back to the quest's own position while there is no hero, so a camera move always has a
// target.
engine::Vector3 TutorialQuest::HeroPosition() const {
    const Hero* hero = CurrentHero();
    return hero != nullptr ? hero->GetTransform().Position() : GetTransform().Position();
}

Hero* TutorialQuest::CurrentHero() { return HeroManager::CurrentHero(); }

WavesManager* TutorialQuest::Waves() { return WavesManager::ExistingInstance(); }

void TutorialQuest::SetManualWaves(bool on) {
    if (WavesManager* waves = Waves()) waves->SetManualMode(on);
}

void TutorialQuest::RunNextWave() {
    if (WavesManager* waves = Waves()) waves->ManualRunNextWave();
}

void TutorialQuest::LockHeroMove(bool locked) {
    if (Hero* hero = CurrentHero()) hero->SetManualLockMove(locked);
}

void TutorialQuest::LockInput(bool locked) {
    if (InputManager* input = InputManager::ExistingInstance()) input->SetLockInput(locked);
}

void TutorialQuest::SetCameraLock(bool locked) {
    if (CameraManager* camera = CameraManager::ExistingInstance()) camera->SetManualLock(locked);
}

void TutorialQuest::SetCameraUpdate(bool on) {
    if (CameraManager* camera = CameraManager::ExistingInstance()) camera->SetEnabled(on);
}

void TutorialQuest::ShowGameHud(bool shown) {
    const UIGameManager* ui = UIGameManager::ExistingInstance();
    auto* panel = ui == nullptr ? nullptr : dynamic_cast<GamePanelControl*>(ui->GamePanel());
    if (panel == nullptr) return;
    if (shown) {
        panel->ShowhHUD();
    } else {
        panel->HidehHUD();
    }
}

// Hands the move to the camera manager and reports the arrival through done. Without a camera,
// done runs before this call returns, so callers must have set their own state beforehand, as
// MoveToPoint does with previewIndex_.
void TutorialQuest::PlayCameraMove(const engine::Vector3& to, const engine::Curve& curve, float speed,
                                   std::function<void(const engine::Vector3&)> done) {
    CameraManager* camera = CameraManager::ExistingInstance();
    if (camera == nullptr) {
        // Without a camera there is nothing to watch; the quest goes on as if it had arrived.
        if (done) done(to);
        return;
    }
    camera->PlayCutScene(CutSceneInfo(to, curve, speed, std::move(done)));
}

// The new object stays in the scene until it is destroyed through RemovePoint or DestroyObjectOf;
// dropping the returned Ref does not remove it.
engine::Ref<engine::Transform> TutorialQuest::MakePoint(const std::string& name, const engine::Vector3& position) {
    engine::GameObject& point = engine::GameObject::Create(name);
    point.GetTransform().SetPosition(position);
    return engine::Ref<engine::Transform>(&point.GetTransform());
}

void TutorialQuest::ShowBlinkingPoint(engine::Transform* point) {
    MapManager* map = MapManager::ExistingInstance();
    if (map != nullptr && point != nullptr) map->CreateBlinkingPoint(point->GetGameObject());
}

// Takes the reference itself and empties it, so a second call returns at once. The map's marker is
// removed first, while the point it belongs to can still be dereferenced.
void TutorialQuest::RemovePoint(engine::Ref<engine::Transform>& point) {
    if (!point) return;
    if (MapManager* map = MapManager::ExistingInstance()) map->DestroyPoint(*point, MapManager::PointType::Blinling);
    engine::Destroy(&point->GetGameObject());
    point.Reset();
}

void TutorialQuest::DestroyObjectOf(const engine::Ref<engine::Transform>& point) {
    if (point) engine::Destroy(&point->GetGameObject());
}

void TutorialQuest::ShowNextDialog(std::function<void()> ok) {
    if (DialogScenarioManager* dialogs = DialogScenarioManager::ExistingInstance()) {
        dialogs->NextDialogScenario(std::move(ok), true, true);
        return;
    }
    // No dialogs in the scene: the quest must not wait for a button nobody can press.
    if (ok) ok();
}

// Hides the path at once but keeps its object for kPathFadeTime, since destroying it right away
// would cut the fade short. A path that is already gone is ignored.
void TutorialQuest::HidePathAndDestroy(const engine::Ref<LightingPath>& path) {
    LightingPath* shown = path.Get();
    if (shown == nullptr) return;
    shown->Hide();
    StartRoutine(DestroyAfter(engine::Ref<engine::GameObject>(&shown->GetGameObject()), kPathFadeTime));
}

engine::Routine TutorialQuest::DestroyAfter(engine::Ref<engine::GameObject> object, float delay) {
    co_await engine::WaitSeconds{delay};
    // The object may have been destroyed by someone else during the delay.
    if (engine::GameObject* gone = object.Get()) engine::Destroy(gone);
}

void TutorialQuest::ResumeGame() {
    if (GameManager* game = GameManager::ExistingInstance()) game->Resume();
}

// ---- the scene's call after a preview ----------------------------------------------

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TutorialQuestRunner::Settings, quest, delay)
TARNVALE_REGISTER_COMPONENT(TutorialQuestRunner);

namespace {

// The preview kinds switch the camera's own update off while it rests on their
// last point; the others leave it as it is.
bool TutorialQuestRunnerPreviewing(const TutorialQuest& quest) {
    const bool previews = dynamic_cast<const TutorialPreviewQuest*>(&quest) != nullptr ||
                          dynamic_cast<const KillTrollsQuest*>(&quest) != nullptr ||
                          dynamic_cast<const DefendBaseQuest*>(&quest) != nullptr;
    const CameraManager* camera = CameraManager::ExistingInstance();
    // The camera's update being on counts as a preview still running. Without a camera the answer
    // is false, so the quest is not held up.
    return previews && camera != nullptr && camera->Enabled();
}

}  // namespace

// Finds the concrete kind by trying one cast after another. A new kind of quest needs its own
// branch here; otherwise the result is false and the scene cannot start it.
bool TutorialQuestRunner::RunQuest(TutorialQuest& quest) {
    if (auto* scene = dynamic_cast<ShowCutSceneQuest*>(&quest)) {
        scene->RunQuest();
    } else if (auto* wave = dynamic_cast<KillWaveQuest*>(&quest)) {
        wave->RunQuest();
    } else if (auto* trolls = dynamic_cast<KillTrollsQuest*>(&quest)) {
        trolls->RunQuest();
    } else if (auto* base = dynamic_cast<DefendBaseQuest*>(&quest)) {
        base->RunQuest();
    } else if (auto* boss = dynamic_cast<KillTrollBossQuest*>(&quest)) {
        boss->RunQuest();
    } else {
        return false;
    }
    return true;
}

void TutorialQuestRunner::OnCreate() {
    TutorialQuest* quest = settings_.quest.Get();
    if (quest == nullptr) {
        Console::Error("TutorialQuestRunner", "OnCreate()", GetGameObject().Name(), "names no quest; it does nothing");
        return;
    }
    // Registered in OnCreate, ahead of the manager, which activates its first quest from OnStart
    // at the earliest.
    Listen(quest->OnQuestActivated,
           [this](TutorialQuest& active) { StartRoutine(RunAfterPreview(engine::Ref<TutorialQuest>(&active))); });
}

engine::Routine TutorialQuestRunner::RunAfterPreview(engine::Ref<TutorialQuest> quest) {
    // Lets the activating call finish first, so the camera's state is not judged in the middle of
    // it.
    co_await engine::NextFrame{};
    // A destroyed quest also ends the wait, which could otherwise go on for as long as the camera
    // is enabled; the test after the delay then stops the routine.
    auto resting = [quest] { return !quest || !TutorialQuestRunnerPreviewing(*quest); };
    co_await engine::WaitUntil(resting);
    co_await engine::WaitSeconds{settings_.delay};
    TutorialQuest* active = quest.Get();
    if (active == nullptr) co_return;
    if (!RunQuest(*active)) {
        Console::Error("TutorialQuestRunner", "RunAfterPreview()", active->GetGameObject().Name(),
                       "takes no RunQuest from the scene");
        co_return;
    }
    Console::Log("TutorialQuestRunner", "RunAfterPreview()", "quest", active->GetGameObject().Name(),
                 "goes on after its preview");
}

}  // namespace tarnvale
