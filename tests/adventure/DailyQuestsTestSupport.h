/*
 * Gives quest tests a small known catalogue and a quest manager running on a chosen day.
 * MakeCatalogue puts conditions on child objects and the quests on the catalogue object itself;
 * StartManager builds that catalogue if there is none yet and hands its container to a new
 * manager. The day is a settings override, so set it before StartManager when the manager's start
 * depends on it. catalogue_ and manager_ are plain pointers to engine objects of the current run,
 * and RestartOn replaces both.
 */
#pragma once

#include <string>
#include <vector>

#include "adventure/DailyQuest.h"
#include "adventure/DailyQuestConditions.h"
#include "adventure/DailyQuestsContainer.h"
#include "adventure/DailyQuestsManager.h"
#include "adventure/DayMark.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Transform.h"
#include "social/NotificationContainer.h"
#include "statistics/DailyStatisticsManager.h"
#include "tests/profile/PlayersManagerTestSupport.h"

namespace tarnvale::test {

// A profile, and a catalogue of two quests per type with the quest manager
// made on demand, on a day the test chooses.
class DailyQuestsFixture : public PlayersManagerFixture {
protected:
    static void SetDay(const std::string& date) { engine::Settings::Override(DayMark::kLocalDateSetting, date); }
    // The parse result is dereferenced unchecked, so the date has to be a real one written as
    // YYYY-MM-DD.
    static int Mark(const std::string& date) { return DayMark::Of(*DayMark::ParseDate(date)); }

    // Each condition gets a child object of its own, so two of the same kind stay apart.
    // catalogue_ must be set first.
    template <class Kind>
    Kind& AddCondition(const std::string& name, typename Kind::Settings settings) {
        engine::GameObject& object = engine::GameObject::Create(name, &catalogue_->GetTransform());
        return object.AddComponent<Kind>(settings);
    }

    // The quest keeps a reference to its condition, so pass one that lives as long as the
    // catalogue, as those from AddCondition do. The award is 50 gold unless the caller says
    // otherwise.
    DailyQuest& AddQuest(const std::string& id, QuestType type, DailyQuestConditionBase& condition,
                         PriceTypeEnum awardType = PriceTypeEnum::Gold, int award = 50) {
        DailyQuest::Settings settings;
        settings.id = id;
        settings.questType = type;
        settings.iconName = "icon_" + id;
        settings.awardType = awardType;
        settings.award = award;
        settings.condition = engine::Ref<DailyQuestConditionBase>(&condition);
        return catalogue_->AddComponent<DailyQuest>(settings);
    }

    // kill_orcs, kill_wolves; win_fox (two fox wins, then three games of any
    // kind), win_bear; spend_gold, use_ability.
    void MakeCatalogue() {
        // Assigned before anything else because AddCondition and AddQuest both build on it.
        catalogue_ = &engine::GameObject::Create("Catalogue");
        KillEnemiesDailyCondition::Settings orcs;
        orcs.description = "DQ_Kill_Orcs";
        orcs.enemyType = "Orc";
        orcs.killTimes = 5;
        AddQuest("kill_orcs", QuestType::KillEnemies, AddCondition<KillEnemiesDailyCondition>("Orcs", orcs));
        // A copy of the orc settings: the wolves keep the five kills and the description, and only
        // the enemy type differs.
        KillEnemiesDailyCondition::Settings wolves = orcs;
        wolves.enemyType = "Wolf";
        AddQuest("kill_wolves", QuestType::KillEnemies, AddCondition<KillEnemiesDailyCondition>("Wolves", wolves));

        PlayGameDailyCondition::Settings games;
        games.count = 3;
        // Made before the fox condition, which needs a reference to it. It gets no quest of its
        // own and is reached only as the next step of win_fox.
        PlayGameDailyCondition& then = AddCondition<PlayGameDailyCondition>("FoxThen", games);
        WinHeroDailyCondition::Settings fox;
        fox.description = "DQ_Win_Fox";
        fox.heroType = HeroType::Fox;
        fox.needWinTimes = 2;
        fox.nextCondition = engine::Ref<DailyQuestConditionBase>(&then);
        AddQuest("win_fox", QuestType::WinTheHero, AddCondition<WinHeroDailyCondition>("Fox", fox));
        WinHeroDailyCondition::Settings bear;
        bear.heroType = HeroType::Bear;
        AddQuest("win_bear", QuestType::WinTheHero, AddCondition<WinHeroDailyCondition>("Bear", bear));

        SpendGoldDailyCondition::Settings spend;
        spend.needSpendGold = 100;
        // The one quest here that does not pay the default 50 gold, so tests can tell the award
        // type and amount apart.
        AddQuest("spend_gold", QuestType::Other, AddCondition<SpendGoldDailyCondition>("Spend", spend),
                 PriceTypeEnum::Rune, 7);
        UseAbilityDailyCondition::Settings ability;
        ability.useAbilityTimes = 4;
        AddQuest("use_ability", QuestType::Other, AddCondition<UseAbilityDailyCondition>("Ability", ability));

        // Goes on the same object as the quests, after all six are in place; StartManager looks it
        // up there.
        catalogue_->AddComponent<DailyQuestsContainer>();
    }

    DailyQuestsManager& StartManager() {
        // A test may have called MakeCatalogue itself, for example to add quests first; that
        // catalogue is then kept.
        if (catalogue_ == nullptr) MakeCatalogue();
        engine::GameObject& object = engine::GameObject::Create("DailyQuests");
        NotificationContainer::Settings notification;
        notification.messageKey = "DQ_New_Quests";
        // Added before the manager, so it is already on the object when the manager is created.
        object.AddComponent<NotificationContainer>(notification);
        DailyQuestsManager::Settings settings;
        settings.questsContainer = engine::Ref<DailyQuestsContainer>(catalogue_->GetComponent<DailyQuestsContainer>());
        manager_ = &object.AddComponent<DailyQuestsManager>(settings);
        return *manager_;
    }

    // A new run of the game on the same data folder, on `date`.
    DailyQuestsManager& RestartOn(const std::string& date) {
        QuitAndStartAgain();
        // The old pointer belongs to the run that ended, and StartManager builds a new catalogue
        // only when it finds null.
        catalogue_ = nullptr;
        SetDay(date);
        return StartManager();
    }

    // An unknown id records a failure and falls back on a quest of the catalogue, since a
    // reference has to be returned. The test then runs on, already failed.
    DailyQuest& Quest(const std::string& id) {
        for (DailyQuest* quest : catalogue_->GetComponents<DailyQuest>()) {
            if (quest->Id() == id) return *quest;
        }
        ADD_FAILURE() << "no quest " << id;
        return *catalogue_->GetComponent<DailyQuest>();
    }

    // Goes by the prefix of the fixture's own ids: rfind with position 0 matches at the start
    // only, so win_bear is WinTheHero and spend_gold falls through to Other.
    static QuestType TypeOf(const std::string& id) {
        if (id.rfind("kill_", 0) == 0) return QuestType::KillEnemies;
        if (id.rfind("win_", 0) == 0) return QuestType::WinTheHero;
        return QuestType::Other;
    }

    // The game is already finished with its result when it is returned, so it can go straight into
    // a quest's statistics.
    static GameSessionStatistics Game(HeroType hero, GameResultEnum result, int stars = 3) {
        GameSessionStatistics game(1, CharacterClassEnum::Rogue, hero);
        game.GameSessionDone(result, stars);
        return game;
    }

    engine::GameObject* catalogue_ = nullptr;
    DailyQuestsManager* manager_ = nullptr;
};

}  // namespace tarnvale::test
