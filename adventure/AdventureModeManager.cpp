/*
 * Turns the rows of the level table into a list of stages and drives one play of the selected
 * stage. The rows and the selection are static and outlive a scene, while each manager builds its
 * own stage list on first use. In a level, OnCreate subscribes to the events, OnStart spawns the
 * hero, and the end of the camera move leads through an optional dialog to StartGame. StageDone or
 * Lose then ends the stage once, and the session event that follows leads to the reward or the
 * loss. Stars live in the player profile, so progress queries read them from there.
 */
#include "adventure/AdventureModeManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "adventure/TutorialManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/LoadingLevelManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/CsvFileReader.h"
#include "foundation/tools/TextFormat.h"
#include "foundation/ui/UIGameManager.h"
#include "levels/AltarHero.h"
#include "levels/AltarManager.h"
#include "levels/BonusLevelManager.h"
#include "levels/DialogScenarioManager.h"
#include "levels/DialogWindowManager.h"
#include "levels/StarQuest.h"
#include "levels/StarQuestsManager.h"
#include "levels/WavesManager.h"
#include "net/RequestManager.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Random.h"
#include "presentation/AudioManager.h"
#include "presentation/CameraManager.h"
#include "presentation/StartLevelCameraManager.h"
#include "profile/PlayersManager.h"
#include "profile/PreloadCSVConfigsManager.h"
#include "units/Hero.h"
#include "units/HeroManager.h"
#include "units/NeutralsManager.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(AdventureModeManager);

namespace {
constexpr const char* kAdventureClass = "AdventureModeManager";
// The share of the played hero's experience that every other hero gets.
constexpr float kSharedExperience = 0.3f;
// The camera's pull towards the winning hero.
constexpr float kWinCameraFactor = 0.25f;

// Episode 2, stage 5 gives "2_5". The profile looks first passes up by this text, so another
// format would make stages passed earlier count as new.
std::string AdventureFirstPassKey(int episode, int stage) {
    return std::to_string(episode) + "_" + std::to_string(stage);
}
}  // namespace

// ---- the catalogue ----------------------------------------------------------------------

void AdventureModeManager::LoadPreferences() {
    // The static rows are replaced, but a manager that has already built its stages keeps them,
    // because isInit_ stays set.
    auto& rows = preferences_.Get();
    rows.clear();
    const std::vector<std::uint8_t> bytes = PreloadCSVConfigsManager::LoadCsvFile(kTableName);
    CsvFileReader reader(bytes);
    CsvRow row;
    int line = 0;
    while (reader.ReadRow(row)) {
        // The count starts at 1 with the header, so the first data row is logged as row 2. Rows
        // left out are counted too, which keeps the logged number in step with the rows read.
        if (++line == 1) continue;  // the header
        StageSettingsContainer container(row);
        const std::string id = container.id.value_or("");
        if (id.empty() || StageSettings::HoldsStoredSeparator(id)) {
            Console::Error(kAdventureClass, "LoadPreferences()", kTableName, "row", line, "has the stage id",
                           engine::AsciiText::Printable(id),
                           "which is empty or holds a list separator; the row is left out");
            continue;
        }
        // The first row with an id wins. A vector searched in full is used rather than a map
        // because table order matters later: it decides stage numbers, the next stage to play and
        // the stage that stands in when none is selected.
        const bool repeated =
            std::any_of(rows.begin(), rows.end(), [&id](const auto& stored) { return stored.first == id; });
        if (repeated) {
            Console::Error(kAdventureClass, "LoadPreferences()", kTableName, "row", line, "repeats the stage id",
                           engine::AsciiText::Printable(id), "; the row is left out");
            continue;
        }
        // The id is its own copy of the text, so moving the container does not disturb it.
        rows.emplace_back(id, std::move(container));
    }
}

// Const because it fills the mutable cache behind Stages(). The rows are read from the table only
// while the static list is empty, so a manager in a later scene reuses those already loaded.
void AdventureModeManager::BuildCatalogue() const {
    if (preferences_.Get().empty()) LoadPreferences();
    stages_.clear();
    for (const auto& [id, container] : preferences_.Get()) {
        StageSettings stage(id);
        // Init has logged what did not read.
        if (!stage.Init(container)) continue;
        stages_.push_back(std::move(stage));
    }
    // Set even when no stage was built, so an empty or unreadable table is not parsed again at
    // every query.
    isInit_ = true;
}

// The list is built once per manager and not resized afterwards, so references and the pointers
// from FindStage stay valid as long as the manager does. They must not be kept beyond it.
const std::vector<StageSettings>& AdventureModeManager::Stages() const {
    if (!isInit_) BuildCatalogue();
    return stages_;
}

// All three values are compared because a normal and a bonus stage may carry the same episode and
// stage numbers.
const StageSettings* AdventureModeManager::FindStage(int episode, int stage, StageType type) const {
    for (const StageSettings& settings : Stages()) {
        if (settings.Episode() == episode && settings.Stage() == stage && settings.Type() == type) return &settings;
    }
    return nullptr;
}

// Hands out a copy: advancing a dialog cursor on it leaves the catalogue's entry unchanged.
// CurrentEpisodeSettingsInPlace serves callers that need the change to stick.
std::optional<StageSettings> AdventureModeManager::GetStageSettings(int episode, int stage, StageType type) const {
    const StageSettings* found = FindStage(episode, stage, type);
    if (found == nullptr) return std::nullopt;
    return *found;
}

std::optional<StageSettings> AdventureModeManager::GetStageSettings(const StageInfo& info) const {
    return GetStageSettings(info.Episode(), info.Stage(), info.Type());
}

std::vector<StageSettings> AdventureModeManager::GetStagesSettingsByEpisode(int episode) const {
    std::vector<StageSettings> found;
    for (const StageSettings& settings : Stages()) {
        if (settings.Episode() == episode) found.push_back(settings);
    }
    return found;
}

std::vector<std::string> AdventureModeManager::StageIds() const {
    std::vector<std::string> ids;
    ids.reserve(Stages().size());
    for (const StageSettings& stage : Stages()) ids.push_back(stage.Id());
    return ids;
}

int AdventureModeManager::GetStageNumber(int episode, int stage, StageType type) const {
    if (FindStage(episode, stage, type) == nullptr) return 0;
    if (type == StageType::Bonus) return stage;
    // Counts normal stages in table order up to the one asked for. With the rows 1-1, 1-2, a bonus
    // stage and 2-1, stage 2-1 gets number 3, since the bonus row is not counted.
    int number = 0;
    for (const StageSettings& settings : Stages()) {
        if (settings.Type() != StageType::Normal) continue;
        ++number;
        if (settings.Episode() == episode && settings.Stage() == stage) return number;
    }
    return 0;
}

// ---- progress ---------------------------------------------------------------------------

StageInfo AdventureModeManager::GetStageInfo(const StageSettings& stage) const {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    // Without a profile manager the stage reads as three unset stars, so callers can still index
    // the list.
    const std::vector<bool> stars =
        players != nullptr ? players->GetAdventureStars(stage.Id()) : std::vector<bool>(NUMBER_OF_STARS, false);
    return StageInfo(stage.Episode(), stage.Stage(), stars, stage.Type());
}

StageInfo AdventureModeManager::GetStageInfo(int episode, int stage, StageType type) const {
    if (const StageSettings* found = FindStage(episode, stage, type)) return GetStageInfo(*found);
    Console::DebugWarning(kAdventureClass, "GetStageInfo()", "no stage", episode, stage, ToString(type));
    return StageInfo(episode, stage, {}, type);
}

std::vector<StageInfo> AdventureModeManager::GetStagesInfoByEpisod(int episode) const {
    std::vector<StageInfo> found;
    for (const StageSettings& settings : Stages()) {
        if (settings.Episode() == episode) found.push_back(GetStageInfo(settings));
    }
    return found;
}

std::vector<StageInfo> AdventureModeManager::StagesInfo() const {
    std::vector<StageInfo> all;
    all.reserve(Stages().size());
    for (const StageSettings& settings : Stages()) all.push_back(GetStageInfo(settings));
    return all;
}

// The stars are read from the profile at the time of the call. The same call therefore gives the
// old stars before a win is stored and the new ones after it, which GameWined relies on.
StageInfo AdventureModeManager::CurrentEpisodeInfo() const {
    const std::optional<StageSettings> stage = CurrentEpisodeSettings();
    if (!stage) return StageInfo();
    return GetStageInfo(*stage);
}

int AdventureModeManager::GetStarsAmount() const {
    int stars = 0;
    for (const StageSettings& settings : Stages()) stars += settings.Stars();
    return stars;
}

int AdventureModeManager::GetPassedStages() const {
    // Both calls return the same list, so the two iterators form a valid range; a version
    // returning copies would break this.
    return static_cast<int>(
        std::count_if(Stages().begin(), Stages().end(), [](const StageSettings& stage) { return stage.Stars() > 0; }));
}

std::string AdventureModeManager::GetActualStage() const {
    const std::vector<StageSettings>& stages = Stages();
    if (stages.empty()) return {};
    for (const StageSettings& stage : stages) {
        // One star is enough for a stage to count as passed. A stage whose unlock condition is not
        // met is skipped rather than ending the search, so an open stage further down the table
        // can still be the answer.
        if (stage.Type() != StageType::Normal || stage.Stars() > 0) continue;
        const ConditionUnlockStage* condition = stage.ConditionUnlock();
        if (condition == nullptr || condition->IsDone()) return stage.Id();
    }
    for (std::size_t i = stages.size() - 1; i >= 1; --i) {
        if (stages[i].Type() == StageType::Normal) return stages[i].Id();
    }
    return stages.back().Id();
}

int AdventureModeManager::AdventureGameStars() {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    if (players == nullptr) return 0;
    // Starts at zero so that the result is defined if the call leaves it alone; the completion
    // flag itself is not needed here.
    int stars = 0;
    (void)players->IsCompleteAdventure(stars);
    return stars;
}

void AdventureModeManager::CompleteAdventure() {
    PlayersManager* players = PlayersManager::Instance();
    if (players == nullptr) return;  // the lookup has logged it
    int storedMinimum = 0;
    const bool complete = players->IsCompleteAdventure(storedMinimum);
    // Starts at the highest possible count and drops to the weakest stage: 3, 2 and 3 stars give
    // 2. A stored record of 1 is then replaced, while a stored 2 is left alone and raises no
    // event. The counts come from the profile, so a win's stars must be stored before this method
    // runs.
    int minimum = NUMBER_OF_STARS;
    for (const StageSettings& stage : Stages()) {
        const ConditionUnlockStage* condition = stage.ConditionUnlock();
        // One stage still locked is enough to leave the record untouched.
        if (condition != nullptr && !condition->IsDone()) return;
        minimum = std::min(minimum, GetStageInfo(stage).StarsCount());
    }
    if (complete && storedMinimum >= minimum) return;
    players->CompleteAdventure(minimum);
    ActionExtension::SafeInvoke(OnCompleteAdventure, minimum);
}

// ---- the selected stage -----------------------------------------------------------------

std::optional<StageSettings> AdventureModeManager::SelectedStage() { return selectedStage_.Get(); }

void AdventureModeManager::SetSelectedStage(const StageSettings& stage) {
    const std::optional<StageSettings>& stored = selectedStage_.Get();
    // The comparison has to come before the assignment below, because stored refers to the very
    // object that is about to be overwritten.
    const bool differs = !stored || stored->Episode() != stage.Episode() || stored->Stage() != stage.Stage() ||
                         stored->Type() != stage.Type() || stored->Id() != stage.Id();
    // Assigned even for the same stage, since the copy passed in may hold different cursors; only
    // the write to the preferences is spared.
    selectedStage_ = stage;
    if (!differs) return;
    // Episode 2, stage 5 with type value 0 is stored as "2|5|0". OnCreate splits this same form,
    // so the order and the separator must change in both places together.
    engine::StoredPreferences::SetString(kSelectedStageKey, std::to_string(stage.Episode()) + "|" +
                                                                std::to_string(stage.Stage()) + "|" +
                                                                std::to_string(static_cast<int>(stage.Type())));
}

std::optional<StageSettings> AdventureModeManager::CurrentEpisodeSettings() const {
    if (selectedStage_.Get()) return selectedStage_.Get();
    if (Stages().empty()) return std::nullopt;
    return Stages().front();
}

std::optional<StageSettings> AdventureModeManager::CurrentStage() {
    // The static selection alone knows nothing of the fallback to the first stage, so an existing
    // manager is asked first.
    const AdventureModeManager* manager = ExistingInstance();
    return manager != nullptr ? manager->CurrentEpisodeSettings() : SelectedStage();
}

StageSettings* AdventureModeManager::CurrentEpisodeSettingsInPlace() {
    // The selected stage is a separate copy held statically, so cursors advanced on it last into
    // later scenes until another selection replaces it.
    if (std::optional<StageSettings>& selected = selectedStage_.Get()) return &*selected;
    // Called for its effect: it fills stages_, which the next line reads directly because the list
    // from Stages() is const.
    Stages();
    return stages_.empty() ? nullptr : &stages_.front();
}

// ---- the level's course -----------------------------------------------------------------

bool AdventureModeManager::InLevel() const {
    const Scenes scene = LoadingLevelManager::CurrentScene();
    // A range test on the enum's order: a scene placed between these two values counts as an
    // adventure level, and one placed outside does not.
    return scene >= Scenes::AdventureLevel1_summer && scene <= Scenes::AdventureBonusLevel7;
}

void AdventureModeManager::OnCreate() {
    const std::string text = engine::StoredPreferences::GetString(kSelectedStageKey, kDefaultSelectedStage);
    std::vector<std::optional<int>> numbers;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        // For the last piece no bar is found and the length becomes huge, which substr cuts to the
        // end of the text. "1|1|0" gives three numbers; "1|1|0|" gives a fourth, empty piece and
        // is refused below.
        numbers.push_back(TextFormat::ParseInt32(std::string_view(text).substr(start, bar - start)));
        // Must come before start moves on, since adding 1 to npos wraps to 0 and the loop would
        // begin again.
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    // The branches below index and dereference the numbers, so both the count and each value are
    // checked first.
    const bool readable = numbers.size() == 3 && std::all_of(numbers.begin(), numbers.end(),
                                                             [](const std::optional<int>& n) { return n.has_value(); });
    if (!readable) {
        Console::Error(kAdventureClass, "OnCreate()", "the stored", kSelectedStageKey,
                       engine::AsciiText::Printable(text), "is not three whole numbers; no stage is selected");
        selectedStage_ = std::nullopt;
    } else if (*numbers[2] != 0 && *numbers[2] != 1) {
        Console::Error(kAdventureClass, "OnCreate()", "the stored", kSelectedStageKey,
                       engine::AsciiText::Printable(text), "names no stage kind; no stage is selected");
        selectedStage_ = std::nullopt;
    } else {
        // A stage this catalogue lacks selects nothing; the first stage then stands in.
        selectedStage_ = GetStageSettings(*numbers[0], *numbers[1], static_cast<StageType>(*numbers[2]));
    }

    // Settled after the stage is restored, because the kind of stage decides which events are
    // listened to further down.
    inLevel_ = InLevel();
    if (!inLevel_) {
        // Outside a level the choice goes back to the hero that was selected before a bonus stage,
        // which may have set another one.
        if (SelectHeroManager* select = SelectHeroManager::ExistingInstance()) {
            if (const PlayersManager* players = PlayersManager::ExistingInstance()) {
                select->SelectHero(players->LastSelectHeroBeforeBonus());
            }
        }
        return;
    }
    const std::optional<StageSettings> stage = CurrentEpisodeSettings();
    // A bonus stage ends on its own goal or failure events, any other stage on the end of the wave
    // pack. The altar, game over and camera handlers below serve both kinds.
    if (stage && stage->Type() == StageType::Bonus) {
        stageDone_ = Listen(BonusLevelManager::OnStageDone, [this] { StageDone(); });
        Listen(BonusLevelManager::OnStageFail, [this] { StageFail(); });
    } else {
        stageDone_ = Listen(WavesManager::OnWavePackEnd, [this] { StageDone(); });
    }
    altarDestroyed_ = Listen(AltarManager::OnAltarDestroyed, [this](AltarHero& altar) { StageFail(altar); });
    gameOver_ = Listen(GameManager::OnGameOver, [this] { GameOver(); });
    moveOver_ = Listen(StartLevelCameraManager::OnMoveOver, [this] { StartAfterMoveCamera(); });
}

void AdventureModeManager::OnStart() {
    if (!inLevel_) return;
    // Taken in place so that what RunBonusStageSettings changes stays on the stage the later steps
    // read.
    StageSettings* stage = CurrentEpisodeSettingsInPlace();
    if (stage == nullptr) {
        Console::Error(kAdventureClass, "OnStart()", "no stage to play in", kTableName);
    } else if (stage->Type() == StageType::Bonus) {
        stage->RunBonusStageSettings();
    } else if (stage->Episode() == 1 && (stage->Stage() == 1 || stage->Stage() == 2)) {
        // The first stages teach with one hero.
        if (SelectHeroManager* select = SelectHeroManager::Instance()) {
            select->SelectHero(stage->CurrentBonusStageSettings().BonusStageHero());
        }
    }
    if (NeutralsManager* neutrals = NeutralsManager::ExistingInstance()) neutrals->Init();
    // Comes after the hero selection above, so that the spawn finds the hero the stage asks for.
    if (GameManager* game = GameManager::Instance()) game->SpawnHero();
}

void AdventureModeManager::StartAfterMoveCamera() {
    // Dropped first, so another camera move in the same level cannot start the stage again.
    Drop(moveOver_);
    if (!inLevel_) return;
    StageSettings* stage = CurrentEpisodeSettingsInPlace();
    if (stage == nullptr) return;  // logged at the start
    // The waves are set up before any path to StartGame, which reads the enemy count from them.
    if (WavesManager* waves = WavesManager::Instance()) waves->Init(stage->WavesPackName(), std::nullopt);
    const bool firstStages = stage->Episode() == 1 && (stage->Stage() == 1 || stage->Stage() == 2);
    // The first two normal stages of episode 1 show their dialog only while the tutorial is still
    // to be played; other stages with a dialog id show it each time.
    const bool showDialog = !stage->ScenarioDialogId().empty() &&
                            (stage->Type() == StageType::Bonus || !firstStages || TutorialManager::NeedPlayTutorial());
    DialogWindowManager* windows = showDialog ? DialogWindowManager::Instance() : nullptr;
    // NextScenarioDialog advances the stage's cursor, so it is called only when there is a window
    // manager to show the result. Otherwise a dialog would be used up unseen.
    const std::optional<std::string> dialog = windows != nullptr ? stage->NextScenarioDialog() : std::nullopt;
    if (!dialog) {
        StartGame();
        return;
    }
    // The window may call back after the scene and this manager are gone, so the callback holds a
    // checked reference instead of a bare this.
    const engine::Ref<AdventureModeManager> self(this);
    windows->ShowDialog(DialogWindowType::ScenarioDialog, *dialog, [self] {
        if (AdventureModeManager* adventure = self.Get()) adventure->StartGame();
    });
}

void AdventureModeManager::StartGame() {
    AudioManager::PlayGUIsound(GuiSounds::Enter);
    if (GameManager* game = GameManager::Instance()) game->StartGame();
    // Stored once at the start, as GetRewardGold later pays for this count and not for the enemies
    // actually killed.
    if (const WavesManager* waves = WavesManager::ExistingInstance()) enemiesInLevel_ = waves->EnemiesCount();
    const std::optional<StageSettings> stage = CurrentEpisodeSettings();
    if (stage && stage->Type() == StageType::Bonus) {
        if (Hero* hero = HeroManager::CurrentHero()) {
            if (!hero->TrySetLevel(stage->CurrentBonusStageSettings().BonusStageHeroLevel())) {
                Console::Warning(kAdventureClass, "StartGame()", "the bonus hero keeps its level");
            }
        }
    }
}

void AdventureModeManager::StageDone() {
    // The stage ends once: a pack end or a goal after the game is over pays nothing.
    if (stageEnded_ || GameManager::IsGameOver()) return;
    // Looked up before the flag is set: without a game manager the stage is not marked as ended.
    GameManager* game = GameManager::Instance();
    if (game == nullptr) return;
    // The flag and the listener are both in place before WinGame runs, so GameWined is reached
    // even if the event is raised inside that call, and an end event raised there is ignored.
    stageEnded_ = true;
    Drop(stageDone_);
    winSession_ = Listen(GameManager::OnWinGameSession, [this] { GameWined(); });
    game->WinGame();
}

void AdventureModeManager::StageFail(AltarHero& /*altar*/) {
    // The listener is kept while the lock is on, so an altar destroyed after unlocking still loses
    // the stage. The overload for bonus stages does not look at the lock.
    if (lockFailStage_) return;
    Drop(altarDestroyed_);
    Lose();
}

void AdventureModeManager::StageFail() { Lose(); }

void AdventureModeManager::Lose() {
    if (stageEnded_ || GameManager::IsGameOver()) return;
    GameManager* game = GameManager::Instance();
    if (game == nullptr) return;
    // Shares the flag with StageDone, so whichever of win and loss comes first decides the stage.
    // As there, the listener is added before the call that may raise its event.
    stageEnded_ = true;
    loseSession_ = Listen(GameManager::OnLoseGameSession, [this] { GameLosed(); });
    game->LoseGame();
}

RewardContainer AdventureModeManager::GenerateReward() {
    RewardContainer reward;
    const std::optional<StageSettings> stage = CurrentEpisodeSettings();
    // The stars held before this win. GameWined must store the new ones only after this method, or
    // no star would look new and the star rewards would be lost.
    const std::vector<bool> lastStars = CurrentEpisodeInfo().Stars();
    reward.stars = std::vector<bool>(NUMBER_OF_STARS, false);
    const std::string questId = stage ? stage->StarQuestId() : std::string();
    StarQuestsManager* quests = StarQuestsManager::ExistingInstance();
    const StarQuest* quest = quests != nullptr ? quests->GetByQuestBy(questId) : nullptr;
    if (quest != nullptr) {
        const std::array<bool, 3> earned = quest->StarGetted();
        reward.stars.assign(earned.begin(), earned.end());
    } else {
        Console::Error(kAdventureClass, "GenerateReward()", "no star quest", engine::AsciiText::Printable(questId),
                       "in the level; the three stars stay unset");
    }
    const Hero* hero = HeroManager::CurrentHero();
    // Obtained amounts were gathered during play, award amounts are what the win adds. GameWined
    // credits the award amounts and shares out the obtained experience among the other heroes.
    reward.obtainedExperience = hero != nullptr ? hero->GettedExperience() : 0;
    reward.awardExperience = GetRewardExperience(lastStars, reward.stars);
    const PlayersManager* players = PlayersManager::ExistingInstance();
    reward.obtainedGold = players != nullptr ? players->GettedGoldInGame() : 0;
    reward.awardGold = GetRewardGold(lastStars, reward.stars);
    return reward;
}

int AdventureModeManager::GetRewardGold(const std::vector<bool>& lastStars,
                                        const std::vector<bool>& currentStars) const {
    const std::optional<StageSettings> stage = CurrentEpisodeSettings();
    if (!stage) return 0;
    // Computed in a wide type and clamped at the end, so a large product cannot overflow. With 40
    // enemies at 5 gold the base is 200; if star 1 was held and stars 1 and 2 are earned now, only
    // star 2 pays, and at 50 gold the total is 250.
    long long gold = static_cast<long long>(enemiesInLevel_) * stage->GoldPerEnemy();
    for (int k = 1; k <= NUMBER_OF_STARS; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        // A list shorter than three counts its absent entries as unset stars.
        const bool before = i < lastStars.size() && lastStars[i];
        const bool now = i < currentStars.size() && currentStars[i];
        if (now && !before) gold += stage->StarGold(k);
    }
    return static_cast<int>(std::clamp<long long>(gold, 0, std::numeric_limits<int>::max()));
}

int AdventureModeManager::GetRewardExperience(const std::vector<bool>& lastStars,
                                              const std::vector<bool>& currentStars) const {
    const std::optional<StageSettings> stage = CurrentEpisodeSettings();
    if (!stage) return 0;
    long long experience = 0;
    for (int k = 1; k <= NUMBER_OF_STARS; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        const bool before = i < lastStars.size() && lastStars[i];
        const bool now = i < currentStars.size() && currentStars[i];
        if (now && !before) experience += stage->StarExperience(k);
    }
    // A replay that earns no new star still pays the stage's default. The default replaces the
    // star experience and is not added to it: one new star worth 80 pays 80.
    if (experience == 0) experience = stage->DefaultExperience();
    return static_cast<int>(std::clamp<long long>(experience, 0, std::numeric_limits<int>::max()));
}

void AdventureModeManager::UpdateAllHeroExpirience(int obtainedExperience) {
    PlayersManager* players = PlayersManager::Instance();
    if (players == nullptr) return;
    // The fraction is cut off: 101 experience gives a share of 30, and 3 gives 0, which ends the
    // method below.
    const int share = static_cast<int>(kSharedExperience * static_cast<float>(obtainedExperience));
    if (share <= 0) return;
    const HeroType selected = SelectHeroManager::SelectedHeroType();
    for (HeroType type : HeroManager::AllHeroTypes()) {
        // The played hero is skipped because GameWined has already given it experience directly.
        if (type == selected) continue;
        const int level = players->GetHeroLevel(type, false);
        if (level >= Hero::MAX_HERO_LEVEL) continue;
        // Widened before the addition, so a large stored value plus the share cannot overflow.
        const long long experience = static_cast<long long>(players->GetHeroExperience(type)) + share;
        const int need = players->GetHeroExperienceToNextHeroLevel(type, level);
        if (experience < need) {
            (void)players->SetHeroExperience(type, static_cast<int>(experience));
            continue;
        }
        // One level a win at most, the rest kept; the top level shows a full bar.
        const int next = level + 1;
        (void)players->SetHeroLevel(type, next, false);
        // With 90 stored, a share of 30 and 100 needed, the hero rises one level and keeps 20. On
        // reaching the top level the leftover is replaced by the full requirement.
        const int kept =
            next >= Hero::MAX_HERO_LEVEL
                ? players->GetHeroExperienceToNextHeroLevel(type, Hero::MAX_HERO_LEVEL)
                : static_cast<int>(std::min<long long>(experience - need, std::numeric_limits<int>::max()));
        (void)players->SetHeroExperience(type, kept);
    }
}

void AdventureModeManager::GameWined() {
    Drop(winSession_);
    PlayersManager* players = PlayersManager::Instance();
    const std::optional<StageSettings> stage = CurrentEpisodeSettings();
    if (players == nullptr || !stage) return;  // logged by the lookup, or at the start
    // Must precede the crediting and the storing of stars below, as it compares the stars earned
    // now with those still in the profile.
    currentReward_ = GenerateReward();
    Console::DebugLog(kAdventureClass, "GameOver()", "Credit gold", currentReward_.awardGold);
    Console::Log(kAdventureClass, "GameWined()", "stage", stage->Id(), "won with",
                 static_cast<int>(std::count(currentReward_.stars.begin(), currentReward_.stars.end(), true)),
                 "stars; pays", currentReward_.awardGold, "gold and", currentReward_.awardExperience, "experience");
    // Built before the gold is credited, so it records the balance the award was added to.
    const GameOverReasonChange reason(players->Gold(), currentReward_.awardGold, stage->Episode(), stage->Stage(),
                                      GameResultEnum::Win);
    if (currentReward_.awardGold > 0) {
        Console::Log(kAdventureClass, "GameWined()", "credits", currentReward_.awardGold, "gold for",
                     reason.Serialize());
    }
    players->CreditGold(currentReward_.awardGold, reason);
    Hero* hero = HeroManager::CurrentHero();
    if (hero != nullptr) hero->AddExperience(currentReward_.awardExperience);
    if (!CurrentEpisodeInfo().IsEqualsStars(currentReward_.stars)) {
        players->SetStarsForStage(stage->Id(), currentReward_.stars);
    }
    UpdateAllHeroExpirience(currentReward_.obtainedExperience);
    // Follows the storing of stars, since the completion record is worked out from the profile.
    CompleteAdventure();
    ActionExtension::SafeInvoke(OnEpisodWinned, CurrentEpisodeInfo());
    SendProfileIfConnected();
    // A missing or dead hero cannot celebrate, so the end panel comes at once; the closing dialog
    // is passed over too.
    if (hero == nullptr || hero->IsDeath()) {
        ShowEndGamePanel();
    } else {
        hero->PlayWin();
        if (CameraManager* camera = CameraManager::ExistingInstance()) {
            camera->RunRotation(engine::Random::Range(-1.0f, 1.0f));
            camera->Init(hero, kWinCameraFactor);
        }
        // Only one thing delays the panel: the win animation when the stage has no closing dialog,
        // otherwise the end of that dialog.
        if (stage->LastDialogScenario().empty()) {
            const float celebration = hero->WinAnimationDuration();
            Console::Log(kAdventureClass, "GameWined()", "the hero celebrates for", celebration, "s");
            StartRoutine(ShowEndGamePanelAfter(celebration));
        } else if (DialogScenarioManager* dialogs = DialogScenarioManager::ExistingInstance()) {
            const engine::Ref<AdventureModeManager> self(this);
            dialogs->DialogScenarioById(
                stage->LastDialogScenario(),
                [self] {
                    if (AdventureModeManager* adventure = self.Get()) adventure->ShowEndGamePanel();
                },
                false, false);
        } else {
            ShowEndGamePanel();
        }
    }
    // Runs without waiting for the animation or the dialog, so the victory music already plays
    // before a delayed end panel appears.
    AudioManager::StopMusic();
    AudioManager::StopCategory(SoundCategories::Ambient, 1.0f);
    AudioManager::PlayMusic(Musics::Victory);
}

engine::Routine AdventureModeManager::ShowEndGamePanelAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    ShowEndGamePanel();
}

void AdventureModeManager::ShowEndGamePanel() {
    if (UIGameManager* panels = UIGameManager::ExistingInstance()) panels->ShowEndGamePanel();
    Console::Log(kAdventureClass, "ShowEndGamePanel()", "the end panel shows");
    // The chest is added before the save, so the saved profile holds both the chest and the mark
    // that it was given.
    GetFirstPassedStageReward();
    PlayersManager::SaveProfile();
    Console::Log(kAdventureClass, "ShowEndGamePanel()", "the profile is saved");
}

void AdventureModeManager::GetFirstPassedStageReward() {
    const std::optional<StageSettings> stage = CurrentEpisodeSettings();
    if (!stage || stage->ChestIdReward().empty()) return;
    PlayersManager* players = PlayersManager::Instance();
    if (players == nullptr) return;
    const std::string key = AdventureFirstPassKey(stage->Episode(), stage->Stage());
    // A replay finds the key already marked and gets no second chest. Stages without a chest id
    // returned earlier and are never marked here.
    if (players->IsStagePassedFirstTime(key)) return;
    players->AddChest(stage->ChestIdReward(), 1);
    players->SetStagePassedFirstTime(key);
    Console::Log(kAdventureClass, "GetFirstPassedStageReward()", "the first pass of", key, "gives the chest",
                 stage->ChestIdReward());
}

void AdventureModeManager::GameLosed() {
    Drop(loseSession_);
    const std::optional<StageSettings> stage = CurrentEpisodeSettings();
    // Null when there is no stage, no losing dialog or no window manager. A window manager
    // therefore implies a stage, which the use of stage below depends on.
    DialogWindowManager* windows =
        stage && !stage->LastLoseDialogScenario().empty() ? DialogWindowManager::ExistingInstance() : nullptr;
    if (windows == nullptr) {
        GameLosedAfterDialogEvent();
        return;
    }
    const engine::Ref<AdventureModeManager> self(this);
    windows->ShowDialog(DialogWindowType::ScenarioDialog, stage->LastLoseDialogScenario(), [self] {
        if (AdventureModeManager* adventure = self.Get()) adventure->GameLosedAfterDialogEvent();
    });
}

void AdventureModeManager::GameLosedAfterDialogEvent() {
    // Cleared so that CurrentReward() holds no stars, gold or experience from an earlier result
    // when the end panel is shown.
    currentReward_ = RewardContainer();
    PlayersManager::SaveProfile();
    // The finished dialog is hidden before the end panel opens.
    if (DialogWindowManager* windows = DialogWindowManager::ExistingInstance()) windows->HideCurrent();
    if (UIGameManager* panels = UIGameManager::ExistingInstance()) panels->ShowEndGamePanel();
}

void AdventureModeManager::GameOver() {
    // Dropped so that this handler sends the profile only once; GameWined makes a send of its own
    // after the rewards are booked.
    Drop(gameOver_);
    SendProfileIfConnected();
}

void AdventureModeManager::SendProfileIfConnected() {
    // Without the request layer there is no one to send it to.
    if (!RequestManager::IsInstanceExist()) return;
    if (PlayersManager* players = PlayersManager::ExistingInstance()) players->SendProfile();
}

}  // namespace tarnvale
