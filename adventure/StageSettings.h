#pragma once

#include <optional>
#include <string>
#include <vector>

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

// The fixed hero and the time limit of a bonus stage, from the stage's row.
struct BonusStageSettings {
    HeroType bonusStageHero = HeroType::Lion;
    int bonusStageHeroLevel = 0;
    // The skills preset of "bonus_stage_skills_preferences".
    std::string bonusStageHeroUsableSkillsId{};
    // The stage's time limit in seconds.
    int bonusStageTimer = 0;
    // Filled when the bonus hero is prepared.
    std::vector<SkillPreference> skillPeferences{};

    // Before the bonus hero spawns: selects it, then UpgradeSkills.
    void RunSettings();
    // Rebuilds the bonus hero's stored abilities from its skills preset and
    // stores its bonus-stage level.
    void UpgradeSkills();
    // Asks the ability `count` times, levelling it up whenever it can be.
    static void UpgradeAbility(ILevel& ability, int count);
};

// One configured stage: its identifier, numbers, kind and the scene it plays in.
struct StageSettings {
    std::string Id;
    int Episode = 1;
    int Stage = 1;
    StageType Type = StageType::Normal;
    Scenes Level = Scenes::Menu;
    // The stage's scenario dialogs in order, and the one shown last.
    std::vector<std::string> ScenarioDialogId{};
    std::optional<std::string> currentDialogId{};
    // The next dialog of the list (the first when none is current); nothing
    // after the last, which starts the list again at the following call.
    std::optional<std::string> NextScenarioDialog();
    // The waves pack the stage plays: its name in the enemy selection table.
    std::string WavesPackName{};
    // The stage's star quest in the level's quests.
    std::string StarQuestId{};
    // The localisation key of the stage's title.
    std::string StageTitle{};
    // The chest given on the first win; empty for none.
    std::string ChestIdReward{};
    BonusStageSettings bonusStageSettings{};

    int BonusStageTimer() const { return bonusStageSettings.bonusStageTimer; }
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
