/*
 * Runs a level that nobody defends and logs what happens in it. Creation subscribes to the static
 * events of the wave, hero, bonus and fireplace managers; start then hooks the placed shops and
 * triggers and, unless the adventure runs the stage, builds the wave pack, readies the hero
 * manager and begins the game, at once or from the dialog's callback. A spawned enemy gets a
 * routine that kills it after a delay, and its death returns through the kill event, where a
 * carried chest may drop. The end of the pack leads to the star verdict.
 */
#include "levels/LevelTest.h"

#include <array>
#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "adventure/AdventureModeManager.h"
#include "foundation/flow/GameLayers.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GameModeManager.h"
#include "foundation/tools/Console.h"
#include "levels/BonusLevelManager.h"
#include "levels/Building.h"
#include "levels/CollisionTrigger.h"
#include "levels/DialogWindowManager.h"
#include "levels/DropChestsManager.h"
#include "levels/FireEvent.h"
#include "levels/FireEventManager.h"
#include "levels/GamePersonInfoPanelControl.h"
#include "levels/RespawnHeroManager.h"
#include "levels/StarQuest.h"
#include "levels/StarQuestsManager.h"
#include "levels/Wave.h"
#include "levels/WavesManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "profile/PlayersManager.h"
#include "units/Enemy.h"
#include "units/Hero.h"
#include "units/HeroManager.h"
#include "units/NeutralsManager.h"

namespace tarnvale {

// A key missing from the JSON keeps the member's initialiser: without killAfter an enemy stands
// for 6 seconds, and without a chest carrier the chest id is empty, which switches the chest off.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelTest::ChestCarrier, wave, chestId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelTest::Settings, wavesPackName, starQuestId, bonusTimer,
                                                chestCarrier, killAfter, startDialog, adventureFlow)
TARNVALE_REGISTER_COMPONENT(LevelTest);

namespace {
constexpr const char* kLevelTestClass = "LevelTest";

// A wave without data counts as number 0, so the number can be logged and compared without a null
// check at each call.
int LevelTestWaveNumber(const Wave& wave) { return wave.Data() != nullptr ? wave.Data()->Index() : 0; }

// The name of the enemy's model copy: the body's parent, or the body at the root.
std::string LevelTestEnemyName(const GamePerson& enemy) {
    const engine::GameObject* parent = enemy.GetGameObject().Parent();
    return (parent != nullptr ? *parent : enemy.GetGameObject()).Name();
}
}  // namespace

void LevelTest::RegisterScene() {
    GameLayers::Register();
    for (const char* name : {kSceneName, kBonusSceneName}) {
        engine::SceneManager::RegisterFromData(name);
    }
}

void LevelTest::OnCreate() {
    // Before the placed objects and the bonus manager read the stage.
    if (!settings_.adventureFlow) SelectStage();
    // A stage started on its own plays as the map's battle button would
    // have set it up: in the adventure mode, where the pause button pauses.
    if (settings_.adventureFlow && GameModeManager::IsInstanceExist()) {
        GameModeManager::SetCurrentMode(GameModeEnum::Adventure);
    }
    Listen(HeroManager::OnHeroSpawned, [this](Hero& hero) { HeroSpawned(hero); });
    ListenToRespawns();
    Listen(GamePersonInfoPanelControl::OnShowInfo, [](GamePerson* unit, const std::string& text, const engine::Color&) {
        if (unit != nullptr) Console::Log(kLevelTestClass, "title", text, "over", LevelTestEnemyName(*unit));
    });
    Listen(WavesManager::OnStartWave, [](Wave& wave) {
        Console::Log(kLevelTestClass, "wave", LevelTestWaveNumber(wave), "starts with preset",
                     wave.Data() != nullptr ? wave.Data()->PresetId() : std::string(), "and", wave.CountOfEnemies(),
                     "enemies");
    });
    Listen(WavesManager::OnSpawnEnemy, [this](Wave& wave, GamePerson& enemy) { Spawned(wave, enemy); });
    Listen(WavesManager::OnAllSpawned, [this](Wave& wave) {
        // No countdown reports -1, so the first second of the next countdown is logged even when
        // it equals the last one logged before.
        lastCountdown_ = -1;
        Console::Log(kLevelTestClass, "wave", LevelTestWaveNumber(wave), "has spawned all its enemies");
    });
    Listen(WavesManager::OnUpdateTimeToNextWave, [this](int seconds) {
        // Repeated reports of the same second are swallowed: 5, 5, 4 gives two lines, for 5 and
        // for 4.
        if (seconds == lastCountdown_) return;
        lastCountdown_ = seconds;
        Console::Log(kLevelTestClass, "next wave in", seconds, "s");
    });
    Listen(WavesManager::OnKillEnemy, [this](Wave& wave, GamePerson& enemy) {
        Console::Log(kLevelTestClass, "wave", LevelTestWaveNumber(wave), "lost", LevelTestEnemyName(enemy));
        Killed(enemy);
    });
    Listen(WavesManager::OnAllEnemiesKilledPerGroup, [](int group, int waveIndex) {
        Console::Log(kLevelTestClass, "group", group, "of wave", waveIndex, "is gone");
    });
    Listen(WavesManager::OnEndWave,
           [](Wave& wave) { Console::Log(kLevelTestClass, "wave", LevelTestWaveNumber(wave), "ended"); });
    Listen(WavesManager::OnWavePackEnd, [this] {
        Console::Log(kLevelTestClass, "the wave pack ended");
        JudgeStars();
    });
    Listen(PlayersManager::OnChestsChanged, [](const std::string& id, int count) {
        Console::Log(kLevelTestClass, "chest", id, "taken;", count, "of it held");
    });
    ListenToBonus();
    Listen(FireEventManager::OnLightedFire,
           [](FireEvent& fire) { Console::Log(kLevelTestClass, "fireplace", fire.GetGameObject().Name(), "lit"); });
    Listen(FireEventManager::OnAllFirePlacesLighted, [] { Console::Log(kLevelTestClass, "every fireplace burns"); });
}

void LevelTest::OnStart() {
    for (Building* shop : engine::ActiveComponentsOf<Building>()) {
        Listen(shop->OnActivateShop, [](Building& lit) {
            Console::Log(kLevelTestClass, "the shop", lit.GetGameObject().Name(), "lights up for the hero");
        });
        // This event hands over no building, so the name is copied into the listener when it is
        // made.
        Listen(shop->OnDeactivateShop,
               [name = shop->GetGameObject().Name()] { Console::Log(kLevelTestClass, "the shop", name, "goes dark"); });
    }
    for (CollisionTrigger* trigger : engine::ActiveComponentsOf<CollisionTrigger>()) {
        Listen(trigger->OnEnter, [name = trigger->GetGameObject().Name()](engine::GameObject& object) {
            Console::Log(kLevelTestClass, object.Name(), "enters", name);
        });
    }
    // The listeners above are wanted in both modes. Below, the pack is built and the game started,
    // which the adventure does itself when it runs the stage.
    if (settings_.adventureFlow) return;
    WavesManager* waves = WavesManager::Instance();
    GameManager* game = GameManager::Instance();
    if (waves == nullptr || game == nullptr) return;  // the lookups have logged it
    // As a stage would: the neutral groups' presets before the hero comes and places them.
    if (NeutralsManager* neutrals = NeutralsManager::ExistingInstance()) neutrals->Init();
    // The pack has to be built before its wave and enemy counts are read for the log.
    waves->Init(settings_.wavesPackName, std::nullopt);
    Console::Log(kLevelTestClass, "pack", settings_.wavesPackName, "holds", waves->WavesCount(), "waves of",
                 waves->EnemiesCount(), "enemies");
    // The battle's hero manager waits to be asked; here the hero comes with
    // the game and, as on a stage, comes back after a death.
    if (HeroManager* heroes = HeroManager::Instance()) {
        heroes->OnSpawnByStartGame();
        heroes->OnAutoRespawn();
    }
    DialogWindowManager* windows = DialogWindowManager::ExistingInstance();
    // Without a window manager no OK could ever arrive, so the game then starts at once, just as
    // it does when no dialog is named.
    if (settings_.startDialog.empty() || windows == nullptr) {
        BeginGame();
        return;
    }
    Console::Log(kLevelTestClass, "the start dialog", settings_.startDialog, "waits for its OK");
    // The OK may come after this component is gone. The callback therefore holds a reference it
    // can test, not a bare this pointer, and does nothing once the level has vanished.
    const engine::Ref<LevelTest> self(this);
    windows->ShowDialog(DialogWindowType::ScenarioDialog, settings_.startDialog, [self] {
        if (LevelTest* level = self.Get()) level->BeginGame();
    });
}

// Reached either straight from the start or much later from the dialog, so the game manager is
// looked up again here and not handed over. The hero is asked for before the game starts.
void LevelTest::BeginGame() {
    GameManager* game = GameManager::Instance();
    if (game == nullptr) return;
    game->SpawnHero();
    game->StartGame();
}

void LevelTest::ListenToRespawns() {
    Listen(GameManager::OnPauseGame, [] { Console::Log(kLevelTestClass, "the game pauses"); });
    Listen(GameManager::OnResumeGame, [] { Console::Log(kLevelTestClass, "the game resumes"); });
    Listen(HeroManager::OnHeroKilled, [this](Hero&) {
        // Each death begins a new countdown. With -1 remembered, its first second is logged even
        // if the last countdown stopped on the same number.
        lastRespawnCountdown_ = -1;
        Console::Log(kLevelTestClass, "the hero falls");
    });
    Listen(HeroManager::OnHeroRespawned, [](Hero& hero) {
        const engine::Vector3 at = hero.Position();
        Console::Log(kLevelTestClass, "hero respawned at", at.x, at.y, at.z);
    });
    // The countdown event belongs to the manager object and is not static, so it can be heard only
    // if that object already exists. Without one the countdown goes unlogged, while the listeners
    // above still work.
    RespawnHeroManager* respawn = RespawnHeroManager::ExistingInstance();
    if (respawn == nullptr) return;
    Listen(respawn->OnRespawnRemainingTime, [this](float remaining) {
        // Rounding up shows a second until it has fully passed: 4.2 and 5.0 both give 5, and 0
        // appears only when nothing remains.
        const int seconds = static_cast<int>(std::ceil(remaining));
        if (seconds == lastRespawnCountdown_) return;
        lastRespawnCountdown_ = seconds;
        Console::Log(kLevelTestClass, "respawn in", seconds, "s");
    });
}

void LevelTest::SelectStage() const {
    // With neither a quest nor a time limit there is nothing to describe, and the stage selected
    // so far stays as it is.
    if (settings_.starQuestId.empty() && settings_.bonusTimer <= 0) return;
    // The ground's own stage row, as the stage table would write it.
    StageSettingsContainer row;
    // The time limit alone decides the kind of stage. A limit of 90 gives the id LevelTestBonus,
    // the type Bonus and the timer text "90"; a limit of 0 with a quest gives LevelTest, Normal
    // and "0".
    row.id = settings_.bonusTimer > 0 ? "LevelTestBonus" : "LevelTest";
    row.type = settings_.bonusTimer > 0 ? "Bonus" : "Normal";
    row.wavesPackName = settings_.wavesPackName;
    row.questID = settings_.starQuestId;
    row.bonusStageTimer = std::to_string(settings_.bonusTimer);
    StageSettings stage(*row.id);
    // A row that the stage cannot take in leaves the earlier selection untouched.
    if (!stage.Init(row)) return;  // logged
    AdventureModeManager::SetSelectedStage(stage);
}

void LevelTest::JudgeStars() const {
    if (settings_.starQuestId.empty()) return;
    StarQuestsManager* quests = StarQuestsManager::Instance();
    // A missing manager and an unknown quest id end in the same null, and so in the same log line
    // and early return.
    const StarQuest* quest = quests != nullptr ? quests->GetByQuestBy(settings_.starQuestId) : nullptr;
    if (quest == nullptr) {
        Console::Log(kLevelTestClass, "no quest", settings_.starQuestId, "; the three stars stay unset");
        return;
    }
    // Both arrays run in the same order, so one index pairs a star with its text. Results of true,
    // false, true log stars 1 and 3 as earned, star 2 as missed, and a total of 2.
    const std::array<bool, 3> stars = quest->StarGetted();
    const std::array<std::string, 3> texts = quest->Description();
    int earned = 0;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        earned += stars[i] ? 1 : 0;
        Console::Log(kLevelTestClass, "star", i + 1, stars[i] ? "earned:" : "missed:", texts[i]);
    }
    Console::Log(kLevelTestClass, "stars judged:", earned, "of 3");
}

void LevelTest::Killed(GamePerson& enemy) {
    // Only an Enemy can hold a chest id. Other persons, and enemies that were given none, leave
    // here without a drop.
    const auto* unit = dynamic_cast<const Enemy*>(&enemy);
    if (unit == nullptr || unit->DropChestId().empty()) return;
    DropChestsManager* chests = DropChestsManager::ExistingInstance();
    if (chests == nullptr) return;
    // The manager may refuse the drop, so the line is logged only after it reports success.
    if (chests->TryDropChest(unit->DropChestId(), enemy)) {
        Console::Log(kLevelTestClass, LevelTestEnemyName(enemy), "dropped a chest", unit->DropChestId());
    }
}

void LevelTest::ListenToBonus() {
    // Without a time limit the stage is no bonus stage, and none of these listeners is made.
    if (settings_.bonusTimer <= 0) return;
    Listen(BonusLevelManager::OnQuestProgressUpdate,
           [](float progress) { Console::Log(kLevelTestClass, "bonus goal at", progress); });
    Listen(BonusLevelManager::OnStageDone, [] { Console::Log(kLevelTestClass, "bonus stage OnStageDone"); });
    Listen(BonusLevelManager::OnStageFail, [] { Console::Log(kLevelTestClass, "bonus stage OnStageFail"); });
    Listen(BonusLevelManager::OnTimerOver, [] { Console::Log(kLevelTestClass, "bonus stage OnTimerOver"); });
}

void LevelTest::Spawned(Wave& wave, GamePerson& enemy) {
    auto* unit = dynamic_cast<Enemy*>(&enemy);
    // The flag is never cleared, so one enemy at most carries the chest while this component
    // lives. With wave 2 configured, the first Enemy of wave 2 gets it and the following ones do
    // not; a person of another class does not use up the turn.
    if (unit != nullptr && !chestCarried_ && !settings_.chestCarrier.chestId.empty() &&
        LevelTestWaveNumber(wave) == settings_.chestCarrier.wave) {
        chestCarried_ = true;
        unit->SetDropChestId(settings_.chestCarrier.chestId);
        Console::Log(kLevelTestClass, LevelTestEnemyName(enemy), "carries chest", settings_.chestCarrier.chestId);
    }
    const engine::Vector3 at = enemy.GetTransform().Position();
    // Group and route exist only on an Enemy; for any other person both are logged as 0.
    Console::Log(kLevelTestClass, "wave", LevelTestWaveNumber(wave), "spawned", LevelTestEnemyName(enemy), "of group",
                 unit != nullptr ? unit->Group() : 0, "on route", unit != nullptr ? unit->RouteNumber() : 0, "at", at.x,
                 at.y, at.z);
    // The enemy may be destroyed before the delay is over, so the routine gets a reference that it
    // can test afterwards.
    StartRoutine(KillLater(engine::Ref<GamePerson>(&enemy), settings_.killAfter));
}

void LevelTest::HeroSpawned(Hero& hero) {
    const engine::Vector3 at = hero.Position();
    Console::Log(kLevelTestClass, "hero spawned at", at.x, at.y, at.z);
    // The previous hero's listeners go first. Otherwise they would pile up with each spawn, and
    // the old hero's walks would still be logged beside the new one's.
    for (engine::ListenHandle& handle : heroHandles_) Drop(handle);
    heroHandles_.clear();
    heroHandles_.push_back(Listen(hero.OnSetTouchDestination, [](Hero&, engine::Vector3 cell, float) {
        Console::Log(kLevelTestClass, "hero walks to the cell at", cell.x, cell.y, cell.z);
    }));
}

// Both parameters are taken by value because the routine outlives the call that starts it: the
// values are kept in the coroutine's own frame across the wait, where a reference to the caller's
// variable would dangle.
engine::Routine LevelTest::KillLater(engine::Ref<GamePerson> enemy, float delay) {
    co_await engine::WaitSeconds{delay};
    // During the wait the enemy may have vanished or died in another way; in either case there is
    // nothing left to kill.
    if (GamePerson* standing = enemy.Get(); standing != nullptr && !standing->IsDeath()) standing->KillSelf();
}

}  // namespace tarnvale
