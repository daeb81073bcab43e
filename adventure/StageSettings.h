#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "adventure/ConditionUnlockStage.h"
#include "adventure/StageSettingsContainer.h"
#include "adventure/StageType.h"
#include "combat/HeroType.h"
#include "foundation/flow/Scenes.h"

namespace tarnvale {

class ILevel;

// One ability's upgrades in a bonus stage's skills preset.
struct SkillPreference {
    // The ability's talent node.
    std::string nodeId;
    int udgrageCount = 0;
};

// The fixed hero and the time limit of a bonus stage, from the stage's row
// (the hero also plays the first two stages of the first episode).
struct BonusStageSettings {
    HeroType bonusStageHero = HeroType::Lion;
    int bonusStageHeroLevel = 0;
    // The skills preset of "bonus_stage_skills_preferences".
    std::string bonusStageHeroUsableSkillsId{};
    // The stage's time limit in seconds.
    int bonusStageTimer = 0;
    // Filled when the bonus hero is prepared.
    std::vector<SkillPreference> skillPeferences{};

    BonusStageSettings() = default;
    // From the row's bonus columns; false (logged) when the level or the
    // timer is not a whole number.
    [[nodiscard]] bool Init(const StageSettingsContainer& container);

    HeroType BonusStageHero() const { return bonusStageHero; }
    int BonusStageHeroLevel() const { return bonusStageHeroLevel; }
    int BonusStageTimer() const { return bonusStageTimer; }

    // Before the bonus hero spawns: selects it, then UpgradeSkills.
    void RunSettings();
    // Rebuilds the bonus hero's stored abilities from its skills preset and
    // stores its bonus-stage level.
    void UpgradeSkills();
    // Asks the ability `count` times, levelling it up whenever it can be.
    static void UpgradeAbility(ILevel& ability, int count);
};

// One stage of the catalogue, built from its row of "level_preferences".
class StageSettings {
public:
    StageSettings() = default;
    explicit StageSettings(std::string id) : id_(std::move(id)) {}

    // Reads the row into this stage. False when the row is not this stage's
    // or a number, award or condition cell does not read (each logged): the
    // catalogue then leaves the stage out.
    [[nodiscard]] bool Init(const StageSettingsContainer& container);

    const std::string& Id() const { return id_; }
    StageType Type() const { return type_; }
    int Episode() const { return episode_; }
    int Stage() const { return stage_; }
    Scenes Level() const { return level_; }
    const std::string& WavesPackName() const { return wavesPackName_; }
    const std::string& StarQuestId() const { return starQuestId_; }
    const std::string& ChestIdReward() const { return chestIdReward_; }
    // The start dialogs in order; empty when the row names none.
    const std::vector<std::string>& ScenarioDialogId() const { return scenarioDialogId_; }
    const std::string& LastDialogScenario() const { return lastDialogId_; }
    const std::string& LastLoseDialogScenario() const { return lastLoseDialogId_; }
    // The title in the current language.
    std::string StageTitle() const;
    const std::string& StageTitleKey() const { return stageTitle_; }
    const ConditionUnlockStage* ConditionUnlock() const { return conditionUnlock_.get(); }
    ConditionType GetConditionType() const { return conditionType_; }
    const BonusStageSettings& CurrentBonusStageSettings() const { return bonusStageSettings_; }
    BonusStageSettings& CurrentBonusStageSettings() { return bonusStageSettings_; }
    int BonusStageTimer() const { return bonusStageSettings_.bonusStageTimer; }

    int FirstStarGold() const { return firstStarGold_; }
    int SecondStarGold() const { return secondStarGold_; }
    int ThirdStarGold() const { return thirdStarGold_; }
    int FirstStarExperience() const { return firstStarExperience_; }
    int SecondStarExperience() const { return secondStarExperience_; }
    int ThirdStarExperience() const { return thirdStarExperience_; }
    int GoldPerEnemy() const { return goldPerEnemy_; }
    int DefaultExperience() const { return defaultExperience_; }
    // The first, second or third star's award; 0 for any other number.
    int StarGold(int starNumber) const;
    int StarExperience(int starNumber) const;

    // The set flags among the stage's stored stars in the current profile.
    int Stars() const;

    // The next start dialog (the first when none is current); nothing after
    // the last, which starts the list again at the following call.
    std::optional<std::string> NextScenarioDialog();

    // Prepares the bonus hero: selects it and sets its abilities.
    void RunBonusStageSettings() { bonusStageSettings_.RunSettings(); }

    // A text that may not stand in a stored list of ids.
    static bool HoldsStoredSeparator(std::string_view text);

private:
    std::string id_;
    StageType type_ = StageType::Normal;
    std::string stageTitle_;
    std::vector<std::string> scenarioDialogId_;
    std::string wavesPackName_;
    Scenes level_ = Scenes::Menu;
    int episode_ = 1;
    int stage_ = 1;
    std::string starQuestId_;
    int firstStarGold_ = 0;
    int firstStarExperience_ = 0;
    int secondStarGold_ = 0;
    int secondStarExperience_ = 0;
    int thirdStarGold_ = 0;
    int thirdStarExperience_ = 0;
    int goldPerEnemy_ = 1;
    int defaultExperience_ = 0;
    // Shared by the copies of this stage (the selected one outlives its catalogue).
    std::shared_ptr<const ConditionUnlockStage> conditionUnlock_;
    ConditionType conditionType_ = ConditionType::Stages;
    std::string chestIdReward_;
    std::string lastDialogId_;
    std::string lastLoseDialogId_;
    std::optional<std::string> currentDialogId_;
    BonusStageSettings bonusStageSettings_;
};

// What the stage being played pays: one flag per star earned in this game.
struct RewardContainer {
    std::vector<bool> stars;
    int obtainedGold = 0;
    int awardGold = 0;
    int obtainedExperience = 0;
    int awardExperience = 0;
};

}  // namespace tarnvale
