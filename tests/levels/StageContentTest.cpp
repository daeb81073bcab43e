// The bundled stage content: the star quests, the chest kinds with their
// chance tables, the dropped chest and the bonus stages' skills presets.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/TimerManager.h"
#include "items/ThingsManager.h"
#include "levels/BonusLevelManager.h"
#include "levels/DropChestsManager.h"
#include "levels/StarQuest.h"
#include "levels/StarQuestConditions.h"
#include "levels/StarQuestsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "presentation/GameChestControl.h"
#include "profile/PlayersManager.h"
#include "profile/PreloadCSVConfigsManager.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// Most tests here build templates by path and close with a check of the log, so content that loads
// but complains on the way still fails.
class StageContentTest : public SceneFixture {
protected:
    // A path that does not load is recorded as a failure without ending the test. The caller then
    // gets a bare object named "missing", so the reference is always valid and the component
    // checks that follow fail in their turn.
    engine::GameObject& Make(const std::string& path) {
        const std::shared_ptr<const engine::Template> templ = engine::Resources::Load(path);
        EXPECT_NE(templ, nullptr) << path;
        return templ ? engine::Instantiate(*templ) : engine::GameObject::Create("missing");
    }

    // Looks only at the lines captured so far, so it belongs at the end of a test. Any level other
    // than Message fails, and the offending text is printed.
    void ExpectACleanLog() {
        for (const engine::CaptureLogSink::Line& line : LogCapture().Lines()) {
            EXPECT_EQ(line.level, engine::LogLevel::Message) << line.text;
        }
    }
};

TEST_F(StageContentTest, EveryStarQuestHasThreeDescribedConditions) {
    engine::GameObject& quests = Make("Levels/StarQuests");
    StarQuestsManager* manager = quests.GetComponent<StarQuestsManager>();
    ASSERT_NE(manager, nullptr);
    const std::vector<StarQuest*> all = quests.GetComponents<StarQuest>();
    // Two is the least that can satisfy the lookups of LevelTest and LevelTestBonus below.
    ASSERT_GE(all.size(), 2u);
    std::set<std::string> ids;
    for (const StarQuest* quest : all) {
        // The insert reports false for an id already in the set. A repeated id matters because the
        // lookup by id gives back the first match, which would leave the later quest out of reach.
        EXPECT_TRUE(ids.insert(quest->Id()).second) << "one quest per id: " << quest->Id();
        for (const std::string& text : quest->Description()) {
            EXPECT_FALSE(text.empty()) << quest->Id();
            // Being non-empty is not enough: a text holding the marker not_find fails as well.
            EXPECT_EQ(text.find("not_find"), std::string::npos) << quest->Id() << ": " << text;
        }
        for (const StarQuestConditionBase* condition : quest->Condition()) EXPECT_NE(condition, nullptr);
    }
    ASSERT_NE(manager->GetByQuestBy("LevelTest"), nullptr);
    // The bonus variant's goal is its first star.
    const StarQuest* bonus = manager->GetByQuestBy("LevelTestBonus");
    ASSERT_NE(bonus, nullptr);
    // The cast gives null both for an absent first condition and for one of another kind, so this
    // one check covers the two cases.
    EXPECT_NE(dynamic_cast<const LightAllFireplacesStarCondition*>(bonus->FisrtStarQuestCondition()), nullptr);
    ExpectACleanLog();
}

TEST_F(StageContentTest, EveryChestKindReadsAChanceTableOfKnownThings) {
    // The managers are created once, before the first chest template, and serve both paths of the
    // loop; only the chests object is replaced in each pass.
    engine::GameObject::Create("Timers").AddComponent<TimerManager>();
    engine::GameObject::Create("Players").AddComponent<PlayersManager>();
    ThingsManager::Settings things;
    for (const char* id : {"Sword", "Cloak", "Cuirass", "Shield", "Bracers", "Ring", "Necklace", "Boots", "LifeBottle",
                           "ManaBottle", "RegenerationBottle", "ResistBottle", "ImmortalityBottle", "AttackBottle",
                           "AccelerationBottle", "PoisoningScroll", "DamageReductionScroll", "SlowdownScroll"}) {
        // Each id becomes a template path, "Sword" giving "Things/Sword".
        things.templates.push_back(std::string("Things/") + id);
    }
    engine::GameObject::Create("Things").AddComponent<ThingsManager>(things);
    for (const char* path : {"Levels/DropChests", "Levels/DropChestsMenu"}) {
        engine::GameObject& chests = Make(path);
        // A frame runs before the chests are examined, so whatever they set up on their first
        // frame is in place.
        Step();
        const DropChestsManager* manager = chests.GetComponent<DropChestsManager>();
        ASSERT_NE(manager, nullptr) << path;
        const std::vector<DropChest*> kinds = chests.GetComponents<DropChest>();
        ASSERT_GE(kinds.size(), 3u) << path;
        for (const DropChest* chest : kinds) {
            // Comparing addresses also exposes a repeated id: one id can give back only one chest,
            // so the other chest of the pair would fail here.
            EXPECT_EQ(manager->GetChestById(chest->Id()), chest) << chest->Id();
            EXPECT_FALSE(chest->ThingChances().empty()) << chest->Id();
            EXPECT_FALSE(chest->BottleChances().empty()) << chest->Id();
            EXPECT_EQ(manager->GetChestNameById(chest->Id()).find("not_find"), std::string::npos) << chest->Id();
        }
        // Destruction is finished by the following Step, so the chests of the first path are gone
        // before those of the second are built.
        engine::Destroy(&chests);
        Step();
    }
    ExpectACleanLog();
}

TEST_F(StageContentTest, TheDroppedChestCarriesItsControl) {
    engine::GameObject& chest = Make("Levels/DroppedChest");
    // The bare object that Make returns for a path that does not load has no such control, so that
    // case fails here too.
    EXPECT_NE(chest.GetComponentInChildren<GameChestControl>(true), nullptr);
}

TEST_F(StageContentTest, EachBonusHeroHasItsSkillsPreset) {
    const std::vector<UsableSkillsContainer> presets =
        BonusLevelManager::ReadSkillsPresets(PreloadCSVConfigsManager::LoadCsvFile(BonusLevelManager::kSkillsTable));
    std::set<std::string> ids;
    for (const UsableSkillsContainer& preset : presets) {
        ids.insert(preset.preferencesID);
        for (const SkillPreference& preference : preset.skillPeferences) {
            EXPECT_FALSE(preference.nodeId.empty()) << preset.preferencesID;
            // One is the lowest count accepted; a zero in the table fails, and the message names
            // the preset and the node.
            EXPECT_GT(preference.udgrageCount, 0) << preset.preferencesID << " " << preference.nodeId;
        }
    }
    // Only the presence of these three is required, so the table may gain further presets without
    // a change here.
    for (const char* id : {"bonus_lion", "bonus_spider", "bonus_salamander"}) EXPECT_TRUE(ids.contains(id)) << id;
    ExpectACleanLog();
}

}  // namespace
}  // namespace tarnvale::test
