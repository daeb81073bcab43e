/*
 * Runs the timed goal of a bonus stage and loads the skill presets that go with it. Outside the
 * menu, the first condition of the stage's star quest decides which manager's events are heard for
 * progress and completion. The game's start then starts a timer whose second ticks count the limit
 * down, and the end of the time fails the stage, or completes it when the goal is to win the game.
 * Both outcomes pass through finished_, so the first one stands and later ones are ignored.
 */
#include "levels/BonusLevelManager.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "adventure/AdventureModeManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/LevelLoader.h"
#include "foundation/flow/Scenes.h"
#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/CsvFileReader.h"
#include "foundation/tools/CsvRow.h"
#include "foundation/tools/Helper.h"
#include "levels/FireEventManager.h"
#include "levels/StarQuest.h"
#include "levels/StarQuestConditions.h"
#include "levels/StarQuestsManager.h"
#include "levels/TrapsManager.h"
#include "levels/WavesManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "profile/PreloadCSVConfigsManager.h"
#include "units/NeutralsManager.h"

namespace tarnvale {

// A progressBarKey missing from the JSON keeps its default, an empty string, instead of throwing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BonusLevelManager::Settings, progressBarKey)
TARNVALE_REGISTER_COMPONENT(BonusLevelManager);

namespace {
constexpr const char* kBonusLevelClass = "BonusLevelManager";

// The episode of an existing adventure manager takes precedence; the static selection is the
// fallback when there is no instance.
std::optional<StageSettings> BonusLevelStage() {
    if (const AdventureModeManager* adventure = AdventureModeManager::ExistingInstance()) {
        return adventure->CurrentEpisodeSettings();
    }
    return AdventureModeManager::SelectedStage();
}
}  // namespace

// Rows collect in held until one carries an id. The rows (empty, a, 1), (empty, b, 2), (p, c, 3)
// make one preset p with a, b and c in that order.
std::vector<UsableSkillsContainer> BonusLevelManager::ReadSkillsPresets(std::span<const std::uint8_t> table) {
    std::vector<UsableSkillsContainer> presets;
    std::vector<SkillPreference> held;
    CsvFileReader reader(table);
    CsvRow row;
    while (reader.ReadRow(row)) {
        const std::string presetId = row.empty() ? std::string() : row[0];
        SkillPreference preference;
        // Missing cells read as an empty node id and a count of 0, so even a short row adds an
        // entry.
        preference.nodeId = row.size() > 1 ? row[1] : std::string();
        preference.udgrageCount = row.size() > 2 ? Helper::ConvertToInt(row[2]) : 0;
        held.push_back(std::move(preference));
        if (presetId.empty()) continue;
        presets.push_back({presetId, std::move(held)});
        // A moved-from vector has no promised content, so it is cleared before the next preset
        // collects its rows.
        held.clear();
    }
    if (!held.empty()) {
        Console::Warning(kBonusLevelClass, "ReadSkillsPresets()", held.size(),
                         "rows at the end belong to no preset; left out");
    }
    return presets;
}

// The result points into skillsContainer_, so it must not be kept beyond the manager's life or a
// refill of that list.
const UsableSkillsContainer* BonusLevelManager::GetSkillContainer(std::string_view presetId) const {
    for (const UsableSkillsContainer& preset : skillsContainer_) {
        if (preset.preferencesID == presetId) return &preset;
    }
    Console::Error(kBonusLevelClass, "GetSkillContainer()", "no skills preset", presetId, "in", kSkillsTable);
    return nullptr;
}

// Asks the timer manager again whenever the reference is empty, which covers both the first use
// and a timer destroyed since. Callers must expect nullptr.
Timer* BonusLevelManager::ActiveTimer() {
    if (Timer* timer = activeTimer_.Get()) return timer;
    TimerManager* timers = TimerManager::Instance();
    if (timers == nullptr) return nullptr;  // the lookup has logged it
    Timer& timer = timers->GetTimer(GetGameObject(), false);
    activeTimer_ = &timer;
    return &timer;
}

void BonusLevelManager::OnCreate() {
    skillsContainer_ = ReadSkillsPresets(PreloadCSVConfigsManager::LoadCsvFile(kSkillsTable));
    // The menu only reads the presets, for the bonus hero it prepares.
    if (engine::SceneManager::ActiveSceneName() == LevelLoader::GetNameScene(Scenes::Menu)) return;
    Listen(GameManager::OnStartGame, [this] { GameStarted(); });
    SetUpGoal();
}

void BonusLevelManager::SetUpGoal() {
    const std::optional<StageSettings> stage = BonusLevelStage();
    if (!stage) {
        Console::Error(kBonusLevelClass, "SetUpGoal()", "no stage is selected; the bonus stage has no goal");
        return;
    }
    levelTimerInSeconds_ = stage->BonusStageTimer();
    // Raised once the limit is set, so listeners can read StageTimerInSeconds; the countdown
    // itself waits for GameStarted.
    ActionExtension::SafeInvoke(OnTimerStart);
    starQuestId_ = stage->StarQuestId();
    StarQuestsManager* quests = StarQuestsManager::Instance();
    StarQuest* quest = quests != nullptr ? quests->GetByQuestBy(starQuestId_) : nullptr;
    StarQuestConditionBase* condition = quest != nullptr ? quest->FisrtStarQuestCondition() : nullptr;
    if (condition == nullptr) {
        Console::Error(kBonusLevelClass, "SetUpGoal()", "stage", stage->Id(), "has no first star condition in quest",
                       starQuestId_, "; no goal");
        return;
    }
    currentQuest_ = condition;
    // The concrete type of the condition picks the goal. Each branch keeps its subscriptions in
    // goalHandles_, which is how DropGoal can end them; a new goal must do the same and also needs
    // a case in TimerOver.
    if (dynamic_cast<KillAllNeutralsStarCondition*>(condition) != nullptr) {
        goal_ = Goal::KillAllNeutrals;
        goalHandles_.push_back(Listen(NeutralsManager::OnKillEnemy, [this](Enemy&) {
            // Raised while the fallen one still counts as alive.
            const NeutralsManager* neutrals = NeutralsManager::ExistingInstance();
            // With no neutrals counted, the division below would be by zero.
            if (neutrals == nullptr || neutrals->CountAllNeutrals() <= 0) return;
            // The minus one takes off the neutral now falling. With 5 in all, the first kill still
            // counts 5 active and reports 1 - 4/5 = 0.2; the last counts 1 and reports 1.
            ReportProgress(1.0f - static_cast<float>(neutrals->CountActiveNeutrals() - 1) /
                                      static_cast<float>(neutrals->CountAllNeutrals()));
        }));
        goalHandles_.push_back(Listen(NeutralsManager::OnAllNeutralsKilled, [this] { StageDone(); }));
    } else if (dynamic_cast<LightAllFireplacesStarCondition*>(condition) != nullptr) {
        goal_ = Goal::LightAllFireplaces;
        goalHandles_.push_back(Listen(FireEventManager::OnLightedFire, [this](FireEvent&) {
            const FireEventManager* fires = FireEventManager::ExistingInstance();
            if (fires == nullptr || fires->CountAllFireplaces() <= 0) return;
            // Here the active count is used as it stands: 3 active fireplaces of 4 report 1 - 3/4
            // = 0.25.
            ReportProgress(1.0f - static_cast<float>(fires->CountActiveFirePlaces()) /
                                      static_cast<float>(fires->CountAllFireplaces()));
        }));
        goalHandles_.push_back(Listen(FireEventManager::OnAllFirePlacesLighted, [this] { StageDone(); }));
    } else if (dynamic_cast<ActivateAllTrapsStarCondition*>(condition) != nullptr) {
        goal_ = Goal::ActivateAllTraps;
        goalHandles_.push_back(Listen(TrapsManager::OnActiveTrapsChanged, [this] {
            const TrapsManager* traps = TrapsManager::ExistingInstance();
            if (traps == nullptr || traps->CountAllTraps() <= 0) return;
            // This count rises with the progress, so nothing is subtracted: 2 used traps of 8
            // report 0.25. The casts come before the division, which in whole numbers would give
            // 0.
            ReportProgress(static_cast<float>(traps->CountUsedTraps()) / static_cast<float>(traps->CountAllTraps()));
        }));
        goalHandles_.push_back(Listen(TrapsManager::OnAllTrapsActivatedAtLeastOnce, [this] { StageDone(); }));
    } else if (dynamic_cast<WinGameStarCondition*>(condition) != nullptr) {
        goal_ = Goal::WinGame;
        // This goal reports no progress. It is done at the end of the wave pack or when the time
        // runs out, whichever comes first.
        goalHandles_.push_back(Listen(WavesManager::OnWavePackEnd, [this] { StageDone(); }));
    } else {
        Console::Warning(kBonusLevelClass, "SetUpGoal()", "the first star condition of", starQuestId_,
                         "is no bonus goal; the stage is never done");
    }
}

void BonusLevelManager::GameStarted() {
    Timer* timer = ActiveTimer();
    if (timer == nullptr || finished_) return;
    // Dropping the earlier listener keeps a repeated start event from taking two seconds off at
    // each tick.
    Drop(secondTick_);
    secondTick_ = Listen(timer->OnSecondTick, [this] { UpdateTimer(); });
    timer->StartTimer();
}

// A limit of 3 goes to 2, then 1, and the third tick ends it. Setting the value back to 0 keeps a
// limit that began at 0 from reading as -1.
void BonusLevelManager::UpdateTimer() {
    --levelTimerInSeconds_;
    if (levelTimerInSeconds_ > 0) return;
    levelTimerInSeconds_ = 0;
    Drop(secondTick_);
    if (Timer* timer = activeTimer_.Get()) timer->StopTimer();
    // Sent before TimerOver, so listeners hear that the time is up before they hear the stage's
    // result.
    ActionExtension::SafeInvoke(OnTimerOver);
    TimerOver();
}

void BonusLevelManager::TimerOver() {
    switch (goal_) {
        case Goal::KillAllNeutrals:
        case Goal::LightAllFireplaces:
        case Goal::ActivateAllTraps: StageFail(); break;
        case Goal::WinGame: StageDone(); break;
        // Without a goal, the end of the time is announced but the stage is neither done nor
        // failed.
        case Goal::None: break;
    }
}

void BonusLevelManager::ReportProgress(float progress) {
    if (finished_) return;
    ActionExtension::SafeInvoke(OnQuestProgressUpdate, progress);
}

void BonusLevelManager::StageDone() {
    if (finished_) return;
    // Set before the event is raised, so a listener that brings about another outcome finds the
    // stage already decided.
    finished_ = true;
    DropGoal();
    ActionExtension::SafeInvoke(OnStageDone);
    // The goal can be reached with time left, so the clock is stopped here; otherwise its ticks
    // would go on to announce the end of the time.
    if (Timer* timer = activeTimer_.Get()) timer->StopTimer();
    Drop(secondTick_);
}

// Reached only by way of UpdateTimer, which has already stopped the timer and dropped the tick
// listener.
void BonusLevelManager::StageFail() {
    if (finished_) return;
    finished_ = true;
    DropGoal();
    ActionExtension::SafeInvoke(OnStageFail);
}

void BonusLevelManager::DropGoal() {
    for (engine::ListenHandle& handle : goalHandles_) Drop(handle);
    goalHandles_.clear();
}

void BonusLevelManager::OnDestroy() {
    // Static events outlive the object, so listeners left on the ones cleared here could hear a
    // later stage.
    OnStageDone.Clear();
    OnStageFail.Clear();
    OnTimerOver.Clear();
    OnQuestProgressUpdate.Clear();
}

}  // namespace tarnvale
