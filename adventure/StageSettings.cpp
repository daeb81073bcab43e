/*
 * Reads one catalogue row of text cells into a stage's typed settings and answers questions about
 * them. StageSettings::Init parses the risky cells into locals, including the unlock condition and
 * the bonus part, and assigns members after the last failing check. Star counts are fetched from
 * the player's profile on each call, while rewards come from the row. NextScenarioDialog steps
 * through the dialog list and keeps its place between calls.
 */
#include "adventure/StageSettings.h"

#include <algorithm>

#include "adventure/StageInfo.h"
#include "foundation/flow/LevelLoader.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/AsciiText.h"
#include "profile/LocalizationExtentions.h"
#include "profile/PlayersManager.h"

namespace tarnvale {

namespace {
constexpr const char* kStageSettingsClass = "AdventureModeManager:StageSettings";
constexpr const char* kStageSettingsInit = "Init( stageSettingsContainer, source )";

// A whole-number cell: a cell missing from a short row reads 0, an empty or
// other text does not read.
std::optional<int> StageSettingsNumber(const std::optional<std::string>& cell) {
    // The missing cell is handled apart from the empty one: it gives 0, while "" goes to the
    // parser and makes the row fail.
    if (!cell) return 0;
    return TextFormat::ParseInt32(*cell);
}

// "gold-experience"; nothing when either part does not read or there is no "-".
std::optional<std::pair<int, int>> StageSettingsAward(const std::optional<std::string>& cell) {
    // A missing award cell means no gold and no experience, and is not an error.
    if (!cell) return std::pair<int, int>{0, 0};
    const std::size_t dash = cell->find('-');
    if (dash == std::string::npos) return std::nullopt;
    const std::string_view text(*cell);
    const std::string_view rest = text.substr(dash + 1);
    const std::optional<int> gold = TextFormat::ParseInt32(text.substr(0, dash));
    // Reading stops at a second dash, so "50-120-7" gives 50 gold and 120 experience. A leading
    // minus, as in "-5-10", leaves the gold part empty and the award does not read.
    const std::optional<int> experience = TextFormat::ParseInt32(rest.substr(0, rest.find('-')));
    if (!gold || !experience) return std::nullopt;
    return std::pair<int, int>{*gold, *experience};
}

std::vector<std::string> StageSettingsList(const std::string& text) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // On the last part comma is npos, and substr cuts the oversized length at the end of the
        // text. Empty parts are kept: "a,,b" gives "a", "" and "b".
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}
}  // namespace

bool StageSettings::HoldsStoredSeparator(std::string_view text) {
    // A single one of these four characters is enough to reject the text.
    return text.find_first_of(":,|%") != std::string_view::npos;
}

// Needs container.id to be set, because the error message dereferences it; StageSettings::Init
// checks that first. The hero is assigned before the numbers are checked, so a failed call leaves
// this object partly changed, and callers should fill a temporary.
bool BonusStageSettings::Init(const StageSettingsContainer& container) {
    const std::string hero = container.bonusStageHero.value_or("");
    // An unknown or missing hero name falls back to Lion without a message.
    bonusStageHero = hero == "Spider" ? HeroType::Spider : hero == "Salamander" ? HeroType::Salamander : HeroType::Lion;
    const std::string levelText = container.bonusStageHeroLevel.value_or("");
    const std::string timerText = container.bonusStageTimer.value_or("");
    // Here an empty cell counts as 0 just like a missing one, so ordinary stages can leave the
    // bonus columns blank.
    const std::optional<int> level = levelText.empty() ? 0 : TextFormat::ParseInt32(levelText);
    const std::optional<int> timer = timerText.empty() ? 0 : TextFormat::ParseInt32(timerText);
    if (!level || !timer) {
        Console::Error(kStageSettingsClass, kStageSettingsInit, "stage", engine::AsciiText::Printable(*container.id),
                       "has a bonus level or timer that is not a whole number:",
                       engine::AsciiText::Printable(levelText), engine::AsciiText::Printable(timerText));
        return false;
    }
    bonusStageHeroLevel = *level;
    bonusStageTimer = *timer;
    bonusStageHeroUsableSkillsId = container.bonusStageHeroUsableSkillsId.value_or("");
    skillPeferences.clear();
    return true;
}

bool StageSettings::Init(const StageSettingsContainer& container) {
    // A row for another stage is refused without a message, so a caller can offer rows until one
    // matches.
    if (!container.id || *container.id != id_) return false;
    const std::string shownId = engine::AsciiText::Printable(id_);
    // Read everything first, so a row that does not read changes nothing.
    const std::optional<int> episode = StageSettingsNumber(container.episode);
    const std::optional<int> stage = StageSettingsNumber(container.stage);
    if (!episode || !stage) {
        Console::Error(kStageSettingsClass, kStageSettingsInit, "stage", shownId,
                       "has an episode or stage that is not a whole number");
        return false;
    }
    // The order matters: the assignments below take entries 0 to 2 as the first to third star and
    // entry 3 as the default award.
    const std::optional<std::pair<int, int>> awards[] = {
        StageSettingsAward(container.firstStarAward), StageSettingsAward(container.secondStarAward),
        StageSettingsAward(container.thirdStarAward), StageSettingsAward(container.defaultAward)};
    for (const std::optional<std::pair<int, int>>& award : awards) {
        if (award) continue;
        Console::Error(kStageSettingsClass, kStageSettingsInit, "stage", shownId,
                       "has an award that is not gold-experience in whole numbers");
        return false;
    }
    std::shared_ptr<ConditionUnlockStage> condition;
    std::optional<ConditionType> conditionType;
    if (container.condition) conditionType = ParseConditionType(*container.condition);
    if (conditionType == ConditionType::Episodes) {
        condition = std::make_shared<EpisodesConditionUnlockStage>();
    } else if (conditionType == ConditionType::Stages) {
        condition = std::make_shared<StagesConditionUnlockStage>();
    } else {
        // An unknown condition type does not fail the row. The local condition stays null, and the
        // stage keeps the condition it had before.
        Console::DebugError(kStageSettingsClass, kStageSettingsInit, "Unsupport condition unlock type -",
                            container.condition.value_or(""));
    }
    // The condition parses its own four values, and a failure here rejects the whole row while the
    // members are still untouched.
    if (condition && !condition->Init(*this, {container.conditionValue1, container.conditionValue2,
                                              container.conditionValue3, container.conditionValue4})) {
        Console::Error(kStageSettingsClass, kStageSettingsInit, "stage", shownId,
                       "has condition values that do not read");
        return false;
    }
    // Filled as a local and moved in at the end, so a failed bonus part cannot leave half its
    // values in the stage.
    BonusStageSettings bonus;
    if (!bonus.Init(container)) return false;

    // Nothing below returns false; from here on the row is accepted and the members change
    // together.
    episode_ = *episode;
    stage_ = *stage;
    const std::optional<StageType> type = container.type ? ParseStageType(*container.type) : std::nullopt;
    if (type) {
        type_ = *type;
    } else {
        // The row is still accepted, and type_ keeps its earlier value.
        Console::DebugError(kStageSettingsClass, kStageSettingsInit, "Unsupport stage settings type -",
                            container.type.value_or(""));
    }
    wavesPackName_ = container.wavesPackName.value_or("");
    level_ = LevelLoader::GetSceneByName(container.level.value_or(""));
    if (condition) {
        // conditionType holds a value whenever condition is set, since both recognised branches
        // require it.
        conditionType_ = *conditionType;
        conditionUnlock_ = std::move(condition);
    }
    firstStarGold_ = awards[0]->first;
    firstStarExperience_ = awards[0]->second;
    secondStarGold_ = awards[1]->first;
    secondStarExperience_ = awards[1]->second;
    thirdStarGold_ = awards[2]->first;
    thirdStarExperience_ = awards[2]->second;
    // In the default award the gold part is paid per enemy; only the experience part is a plain
    // default.
    goldPerEnemy_ = awards[3]->first;
    defaultExperience_ = awards[3]->second;
    starQuestId_ = container.questID.value_or("");
    chestIdReward_ = container.chestIdReward.value_or("");
    if (HoldsStoredSeparator(chestIdReward_)) {
        // The profile's chest list could not hold it back.
        Console::Error(kStageSettingsClass, kStageSettingsInit, "stage", shownId, "names the chest",
                       engine::AsciiText::Printable(chestIdReward_), "holding a list separator; it gives no chest");
        // Only the chest is dropped; the rest of the row stays in force.
        chestIdReward_.clear();
    }
    scenarioDialogId_ = StageSettingsList(container.scenarioDialogID.value_or(""));
    lastDialogId_ = container.lastDialogId.value_or("");
    lastLoseDialogId_ = container.lastLoseDialogId.value_or("");
    // An empty or missing title leaves the present one in place.
    if (container.stageTitle && !container.stageTitle->empty()) stageTitle_ = *container.stageTitle;
    bonusStageSettings_ = std::move(bonus);
    return true;
}

// Localised on each call, so the stored title remains the untranslated source text.
std::string StageSettings::StageTitle() const { return LocalizationExtentions::Localized(stageTitle_); }

int StageSettings::StarGold(int starNumber) const {
    switch (starNumber) {
        case 1: return firstStarGold_;
        case 2: return secondStarGold_;
        case 3: return thirdStarGold_;
        // Star numbers start at 1; 0 or 4 gives no reward.
        default: return 0;
    }
}

int StageSettings::StarExperience(int starNumber) const {
    switch (starNumber) {
        case 1: return firstStarExperience_;
        case 2: return secondStarExperience_;
        case 3: return thirdStarExperience_;
        default: return 0;
    }
}

int StageSettings::Stars() const {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    if (players == nullptr) return 0;
    // StageInfo limits the stored flags to three, so a longer list in the profile cannot raise the
    // count above 3.
    return StageInfo(episode_, stage_, players->GetAdventureStars(id_), type_).StarsCount();
}

// With the list "a", "b" successive calls give "a", "b", nothing, and then "a" again, because
// reaching the end clears the stored place. An empty list gives nothing each time.
std::optional<std::string> StageSettings::NextScenarioDialog() {
    if (!currentDialogId_) {
        if (scenarioDialogId_.empty()) return std::nullopt;
        currentDialogId_ = scenarioDialogId_.front();
        return currentDialogId_;
    }
    const auto at = std::find(scenarioDialogId_.begin(), scenarioDialogId_.end(), *currentDialogId_);
    // The current id can also be absent if Init replaced the list midway, as Init does not reset
    // the place; that ends the run in the same way.
    if (at == scenarioDialogId_.end() || at + 1 == scenarioDialogId_.end()) {
        currentDialogId_.reset();
        return std::nullopt;
    }
    currentDialogId_ = *(at + 1);
    return currentDialogId_;
}

}  // namespace tarnvale
