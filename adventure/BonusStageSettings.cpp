/*
 * Prepares the hero named for a bonus stage: selects the hero, resets the stored bonus abilities,
 * then raises abilities and level to the preset. RunSettings must select before it upgrades,
 * because the ability list and the type used for binding come from the current selection.
 * UpgradeSkills then works on the ability templates and writes the level data of each back to the
 * players manager.
 */
#include <string>

#include "abilities/AbilitiesManager.h"
#include "abilities/AbilityBase.h"
#include "adventure/StageSettings.h"
#include "foundation/tools/Console.h"
#include "levels/BonusLevelManager.h"
#include "profile/PlayersManager.h"
#include "units/Hero.h"
#include "units/HeroManager.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

void BonusStageSettings::RunSettings() {
    if (SelectHeroManager* select = SelectHeroManager::Instance()) select->SelectHero(bonusStageHero);
    UpgradeSkills();
}

void BonusStageSettings::UpgradeAbility(ILevel& ability, int count) {
    // The count is an upper limit: with 3 asked and room for 2, the third pass does nothing.
    for (int i = 0; i < count; ++i) {
        if (ability.IsAvailableToLevelUp()) ability.LevelUp();
    }
}

void BonusStageSettings::UpgradeSkills() {
    // Emptied first, so a failed lookup leaves no upgrades from an earlier run.
    skillPeferences.clear();
    if (const BonusLevelManager* bonus = BonusLevelManager::ExistingInstance()) {
        // A missing preset is logged by the lookup: the hero then gets no upgrades.
        if (const UsableSkillsContainer* preset = bonus->GetSkillContainer(bonusStageHeroUsableSkillsId)) {
            skillPeferences = preset->skillPeferences;
        }
    } else {
        Console::Error("BonusStageSettings", "UpgradeSkills()", "no bonus level manager; no upgrades");
    }
    PlayersManager* players = PlayersManager::Instance();
    if (players == nullptr) return;  // the lookup has logged it
    // The reset must come before the loop, or it would wipe what the loop stores.
    players->ResetBonusStageHeroAbility(bonusStageHero);
    const SelectHeroManager::HeroInfoContainer* selected = SelectHeroManager::SelectedHero();
    const std::string key = selected != nullptr ? selected->AbilitiesKey() : std::string("LionAbilities");
    const HeroType selectedType = SelectHeroManager::SelectedHeroType();
    AbilitiesManager* abilities = AbilitiesManager::Instance();
    if (abilities != nullptr) {
        Hero* hero = HeroManager::CurrentHero();
        for (AbilityBase* ability : abilities->GetTemplatesAbilities(key)) {
            if (ability == nullptr) continue;
            // Before the hero spawns there is no one to bind to; the stored
            // data was just cleared, so there is nothing to restore either.
            if (hero != nullptr) ability->Init(*hero, players->GetHeroAbility(selectedType, ability->Id(), true));
            for (const SkillPreference& preference : skillPeferences) {
                if (preference.nodeId != ability->NodeId()) continue;
                UpgradeAbility(*ability, preference.udgrageCount);
                // The first preference for a node counts; a later one for the same node is
                // ignored.
                break;
            }
            // Reached by abilities without a preference too, so their data is stored as well.
            players->SetHeroAbility(bonusStageHero, ability->Id(), ability->LevelData(), true);
        }
    }
    (void)players->SetHeroLevel(bonusStageHero, bonusStageHeroLevel, true);
}

}  // namespace tarnvale
