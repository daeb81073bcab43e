// The bonus stage: its countdown, its goal from the stage's first star
// condition, done or failed once, and the skills presets of its hero.
#include "levels/BonusLevelManager.h"

#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/AbilitiesManager.h"
#include "abilities/ILevel.h"
#include "abilities/TalentTree.h"
#include "adventure/AdventureModeManager.h"
#include "adventure/StageSettings.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/Timer.h"
#include "levels/FireEvent.h"
#include "levels/FireEventManager.h"
#include "levels/MapManager.h"
#include "levels/StarQuest.h"
#include "levels/StarQuestConditions.h"
#include "levels/StarQuestsContainer.h"
#include "levels/StarQuestsManager.h"
#include "levels/WavesManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Resources.h"
#include "profile/PlayersManager.h"
#include "tests/abilities/AbilityTestSupport.h"
#include "tests/support/StageRows.h"
#include "tests/units/HeroTestSupport.h"
#include "units/SelectHeroManager.h"

namespace tarnvale::test {
namespace {

// A bonus stage whose quest "bonus" starts with a goal of kind C.
class BonusLevelManagerTest : public HeroFixture {
protected:
    // The game manager and the map are created before any bonus manager. The three outcome events
    // go into one list, so a test checks their order and their number at once, and the progress
    // values are kept apart.
    void SetUp() override {
        HeroFixture::SetUp();
        game = &engine::GameObject::Create("Game").AddComponent<GameManager>();
        engine::GameObject::Create("Map").AddComponent<MapManager>();
        subscriptions.push_back(BonusLevelManager::OnStageDone.Subscribe([this] { events.push_back("done"); }));
        subscriptions.push_back(BonusLevelManager::OnStageFail.Subscribe([this] { events.push_back("fail"); }));
        subscriptions.push_back(BonusLevelManager::OnTimerOver.Subscribe([this] { events.push_back("over"); }));
        subscriptions.push_back(
            BonusLevelManager::OnQuestProgressUpdate.Subscribe([this](float p) { progress.push_back(p); }));
    }
    void TearDown() override {
        // The events belong to the class and outlast a single test, while the handlers capture
        // this fixture, so they are let go first.
        subscriptions.clear();
        HeroFixture::TearDown();
    }

    // The stage is given as a table row, which is why the timer is passed as text. It has to be
    // selected before the bonus manager is created.
    static void SelectBonusStage(int timer, const std::string& questId) {
        AdventureModeManager::SetSelectedStage(test::MakeStage(
            {.id = "bonus_1", .type = "Bonus", .questID = questId, .bonusStageTimer = std::to_string(timer)}));
    }

    template <class C>
    void MakeQuest() {
        // The goal is created first because the quest's settings point to it. The quest, its
        // container and the quests' manager are then added to one object, in that order.
        engine::GameObject& quests = engine::GameObject::Create("Quests");
        StarQuest::Settings quest;
        quest.id = "bonus";
        quest.firstStarCondition = &engine::GameObject::Create("Goal").AddComponent<C>();
        quests.AddComponent<StarQuest>(quest);
        quests.AddComponent<StarQuestsContainer>();
        quests.AddComponent<StarQuestsManager>();
    }

    template <class C>
    BonusLevelManager& MakeBonus(int timer) {
        // The quest and the selected stage must both be there when the bonus manager comes to
        // life, since it takes its goal and its time from them. A test that wants them to disagree
        // calls the steps itself.
        MakeQuest<C>();
        SelectBonusStage(timer, "bonus");
        bonus = &engine::GameObject::Create("Bonus").AddComponent<BonusLevelManager>();
        return *bonus;
    }

    FireEvent& MakeFireplace(const std::string& name, const engine::Vector3& at) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.GetTransform().SetPosition(at);
        engine::Collider::Settings sphere;
        sphere.shape = engine::ColliderShape::Sphere;
        sphere.radius = 1;
        // A trigger reports the hero without blocking him, so he can be put right on the
        // fireplace's centre.
        sphere.isTrigger = true;
        object.AddComponent<engine::Collider>(sphere);
        engine::GameObject& fire = engine::GameObject::Create("Fire", &object.GetTransform());
        // The effect starts switched off, as a fireplace that nobody has lit yet.
        fire.SetActive(false);
        engine::ParticleEmitter::Settings looping;
        looping.loop = true;
        FireEvent::Settings settings;
        settings.fireEffects.emplace_back(&fire.AddComponent<engine::ParticleEmitter>(looping));
        return object.AddComponent<FireEvent>(settings);
    }

    void WalkHeroTo(const engine::Vector3& at) {
        // A failed ASSERT leaves only this helper; the test that called it goes on, already marked
        // as failed.
        ASSERT_TRUE(hero->BlinkTo(at));
        // Gives the scene a tenth of a second to notice the hero's new place. This time also
        // counts against a running stage timer.
        RunFor(0.1f);
    }

    GameManager* game = nullptr;
    BonusLevelManager* bonus = nullptr;
    std::vector<std::string> events;
    // Shares of the goal as reported, from 0 to 1, one entry for each report.
    std::vector<float> progress;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(BonusLevelManagerTest, ASixtySecondTimerRunsOutAtItsSixtiethSecondAndStandsStillWhilePaused) {
    MakeBonus<DoNotDieStarCondition>(60);
    Step();
    EXPECT_EQ(bonus->StageTimerInSeconds(), 60);
    RunFor(5.0f);
    EXPECT_EQ(bonus->StageTimerInSeconds(), 60);  // nothing counts before the game starts
    game->StartGame();
    // The extra half second keeps the checks away from the moment a second is counted off. After
    // 30.5 seconds, 30 whole ones are gone and 60 - 30 = 30 are left.
    RunFor(30.5f);
    EXPECT_EQ(bonus->StageTimerInSeconds(), 30);
    game->Pause();
    // Twenty seconds that must not count. If they did, the timer would already be near 10 at the
    // next check.
    RunFor(20.0f);
    EXPECT_EQ(bonus->StageTimerInSeconds(), 30);
    game->Resume();
    // 30.5 + 29 = 59.5 seconds of play, so one second is still shown and nothing has been
    // announced.
    RunFor(29.0f);
    EXPECT_EQ(bonus->StageTimerInSeconds(), 1);
    EXPECT_TRUE(events.empty());
    // Play now reaches 60.5 seconds, which takes the timer past its last second.
    RunFor(1.0f);
    EXPECT_EQ(bonus->StageTimerInSeconds(), 0);
    // A goal that is no bonus goal is neither done nor failed by the time.
    EXPECT_EQ(events, (std::vector<std::string>{"over"}));
    ASSERT_NE(bonus->ActiveTimer(), nullptr);
    EXPECT_FALSE(bonus->ActiveTimer()->IsWork());
    // The timer object is still there but stopped, and it must not announce its end a second time.
    RunFor(3.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"over"}));
}

TEST_F(BonusLevelManagerTest, FourFireplacesReportAQuarterEachAndTheLastIsTheStageDone) {
    std::vector<FireEvent*> fires;
    engine::GameObject::Create("Fires").AddComponent<FireEventManager>();
    // The fireplaces stand at x = -6, -2, 2 and 6. They are 4 apart with a radius of 1, so their
    // spheres do not overlap and each visit lights a single fire.
    for (int i = 0; i < 4; ++i) fires.push_back(&MakeFireplace("Fire" + std::to_string(i), {-6.0f + 4.0f * i, 0, 6}));
    MakeBonus<LightAllFireplacesStarCondition>(60);
    MakeHero();
    // The hero waits in a far corner before the game starts, so that no fire is lit by the place
    // where he was created.
    WalkHeroTo({-12, 0, -12});
    game->StartGame();
    for (FireEvent* fire : fires) WalkHeroTo(fire->Position());
    // Quarters are exact as floats, so the whole list can be compared for equality.
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(events, (std::vector<std::string>{"done"}));
    EXPECT_TRUE(bonus->IsFinished());
    EXPECT_FALSE(bonus->ActiveTimer()->IsWork());
    // Longer than the full 60 seconds: if the timer had not stopped with the goal, its end would
    // show up in the list here.
    RunFor(70.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"done"}));
}

TEST_F(BonusLevelManagerTest, ACollectionGoalFailsOnceAtTheTimeOutAndLaterFiresChangeNothing) {
    engine::GameObject::Create("Fires").AddComponent<FireEventManager>();
    FireEvent& first = MakeFireplace("First", {-6, 0, 6});
    FireEvent& second = MakeFireplace("Second", {6, 0, 6});
    MakeBonus<LightAllFireplacesStarCondition>(3);
    MakeHero();
    WalkHeroTo({-12, 0, -12});
    game->StartGame();
    WalkHeroTo(first.Position());
    // With the 0.1 seconds of the walk before it, 3.1 seconds are played on a timer of 3. The end
    // of the time is announced first and the failure follows from it.
    RunFor(3.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"over", "fail"}));
    // The fire itself still lights after the failure, but the goal no longer follows it, so the
    // progress stays at the one report of 1 / 2 = 0.5.
    WalkHeroTo(second.Position());
    EXPECT_TRUE(second.IsLighted());
    EXPECT_EQ(progress, (std::vector<float>{0.5f}));
    EXPECT_EQ(events, (std::vector<std::string>{"over", "fail"}));
}

TEST_F(BonusLevelManagerTest, AWinGoalIsDoneAtTheTimeOut) {
    MakeBonus<WinGameStarCondition>(2);
    game->StartGame();
    RunFor(2.5f);
    // For a goal of winning, lasting until the time is up is a success, unlike the fireplaces'
    // goal, which fails at the same moment.
    EXPECT_EQ(events, (std::vector<std::string>{"over", "done"}));
}

TEST_F(BonusLevelManagerTest, AWinGoalIsDoneOnceWhenTheWavesEndFirst) {
    MakeBonus<WinGameStarCondition>(5);
    game->StartGame();
    RunFor(1.5f);
    // Raised by the test itself, so no waves have to be run. The goal is met before the time is
    // up, and so no end of the timer appears in the list.
    WavesManager::OnWavePackEnd.Raise();
    EXPECT_EQ(events, (std::vector<std::string>{"done"}));
    WavesManager::OnWavePackEnd.Raise();
    RunFor(10.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"done"}));
    // One whole second had passed at 1.5, so 5 - 1 = 4 is left. The value still holds after ten
    // more seconds, which shows that the countdown stopped with the goal.
    EXPECT_EQ(bonus->StageTimerInSeconds(), 4);
}

TEST_F(BonusLevelManagerTest, AQuestIdNoQuestBearsLeavesTheStageWithoutAGoal) {
    MakeQuest<WinGameStarCondition>();
    // The scene's quest is called bonus, so this id matches nothing. The countdown runs all the
    // same, and its end is neither a success nor a failure.
    SelectBonusStage(1, "someone_else");
    bonus = &engine::GameObject::Create("Bonus").AddComponent<BonusLevelManager>();
    game->StartGame();
    RunFor(1.5f);
    EXPECT_EQ(bonus->CurrentQuest(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"over"}));
    EXPECT_TRUE(LogCapture().Contains("no star quest bears the id someone_else"));
}

TEST_F(BonusLevelManagerTest, RowsWithoutAnIdJoinTheNextRowThatHasOne) {
    // The rows for a and b have no id and wait for p, which therefore gets three skills. The row
    // of q stands alone, and the last row finds no later id to join, so it is dropped with a log
    // entry.
    const std::string table = "id,node,count\n,a,1\n,b,x\np,c,3\nq,d,2\n,orphan,1\n";
    const std::vector<std::uint8_t> bytes(table.begin(), table.end());
    const std::vector<UsableSkillsContainer> presets = BonusLevelManager::ReadSkillsPresets(bytes);
    ASSERT_EQ(presets.size(), 3u);
    EXPECT_EQ(presets[0].preferencesID, "id");  // the header is a preset nothing names
    const UsableSkillsContainer& p = presets[1];
    EXPECT_EQ(p.preferencesID, "p");
    ASSERT_EQ(p.skillPeferences.size(), 3u);
    EXPECT_EQ(p.skillPeferences[0].nodeId, "a");
    EXPECT_EQ(p.skillPeferences[0].udgrageCount, 1);
    EXPECT_EQ(p.skillPeferences[1].nodeId, "b");
    // The count of b is the letter x, which is no number. The skill is kept with 0 upgrades
    // instead of being left out.
    EXPECT_EQ(p.skillPeferences[1].udgrageCount, 0);
    EXPECT_EQ(p.skillPeferences[2].nodeId, "c");
    EXPECT_EQ(p.skillPeferences[2].udgrageCount, 3);
    EXPECT_EQ(presets[2].skillPeferences.size(), 1u);
    EXPECT_TRUE(LogCapture().Contains("belong to no preset"));
}

TEST_F(BonusLevelManagerTest, TheBundledPresetsAreFoundByIdAndAMissingOneIsLogged) {
    MakeBonus<WinGameStarCondition>(10);
    EXPECT_FALSE(bonus->SkillsContainer().empty());
    // An unknown id gives a null pointer, so a caller has to check the result before using it.
    EXPECT_EQ(bonus->GetSkillContainer("no_such_preset"), nullptr);
    EXPECT_TRUE(LogCapture().Contains("no skills preset no_such_preset"));
}

TEST_F(BonusLevelManagerTest, TheBonusHeroIsStoredWithItsPresetsUpgradesAndLevel) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before the bonus manager is created further down.
    std::ofstream(engine::Application::DataFolder() / "bonus_stage_skills_preferences.csv", std::ios::binary)
        << "p,strikeNode,1\n";
    engine::Template kit;
    kit.name = "BonusKit";
    // The kit has two abilities, of which the preset names only the node of the first. The second
    // shows what happens to an ability without upgrades.
    kit.build = [](engine::GameObject& root) {
        AbilityBase::Settings strike;
        strike.id = "strike";
        strike.nodeId = "strikeNode";
        engine::GameObject::Create("Strike", &root.GetTransform()).AddComponent<TestPassiveAbility>(strike);
        AbilityBase::Settings aura;
        aura.id = "aura";
        aura.nodeId = "auraNode";
        aura.priority = 1;
        engine::GameObject::Create("Aura", &root.GetTransform()).AddComponent<TestPassiveAbility>(aura);
    };
    engine::Resources::RegisterTemplate("Abilities/BonusKit", kit);
    engine::GameObject::Create("Abilities").AddComponent<AbilitiesManager>();
    auto entry = std::make_shared<SelectHeroManager::HeroInfoContainer>();
    entry->heroType = HeroType::Spider;
    // The short name of the kit; the template is registered under the same name with the Abilities
    // folder before it.
    entry->abilitiesKey = "BonusKit";
    SelectHeroManager::SetSelectedHero(entry);
    MakeBonus<WinGameStarCondition>(10);
    PlayersManager& players = *PlayersManager::Instance();
    // A leftover from an earlier bonus stage. Storing the hero must overwrite it, even though the
    // preset does not mention this ability.
    players.SetHeroAbility(HeroType::Spider, "aura", "stale", true);

    BonusStageSettings settings;
    settings.bonusStageHero = HeroType::Spider;
    settings.bonusStageHeroLevel = 7;
    settings.bonusStageHeroUsableSkillsId = "p";
    // Looks up the preset by the id set above, copies its skills into the settings, and stores the
    // hero's level and abilities for the bonus stage.
    settings.UpgradeSkills();
    ASSERT_EQ(settings.skillPeferences.size(), 1u);
    EXPECT_EQ(settings.skillPeferences[0].nodeId, "strikeNode");
    EXPECT_EQ(players.GetHeroLevel(HeroType::Spider, true), 7);
    const std::string strike = players.GetHeroAbility(HeroType::Spider, "strike", true);
    const std::string aura = players.GetHeroAbility(HeroType::Spider, "aura", true);
    // The upgraded ability is stored as open and the other one as closed, which also replaces the
    // leftover text.
    EXPECT_EQ(strike, TalentTree::LevelData(true, {}));
    EXPECT_EQ(aura, TalentTree::LevelData(false, {}));
    // The normal game's abilities are left alone.
    EXPECT_EQ(players.GetHeroAbility(HeroType::Spider, "strike", false), "");
}

// An ability that can be levelled `open` more times.
class CountingLevel final : public ILevel {
public:
    explicit CountingLevel(int open) : open_(open) {}
    int Level() const override { return level_; }
    // Far above the limits used here, so that the open count is what stops the levelling.
    int MaxLevel() const override { return 9; }
    bool IsAvailableToLevelUp() const override {
        // Counted even in a const method, hence the mutable field; the test needs to know how
        // often it was asked.
        ++asked_;
        return level_ < open_;
    }
    std::string LevelData() const override { return std::to_string(level_); }
    // Does not check the limit itself, so a caller that failed to ask first would show up as a
    // level that is too high.
    void LevelUp() override { ++level_; }
    void LevelDowngrade() override { --level_; }
    int Asked() const { return asked_; }

private:
    int open_;
    int level_ = 0;
    mutable int asked_ = 0;
};

TEST(BonusStageSettingsTest, ThreeUpgradesAskThreeTimesAndLevelWhenTheyMay) {
    CountingLevel ability(2);
    // At level 0 and level 1 the answer is yes, since both are below 2, and at level 2 it is no.
    // That makes three questions and two levels.
    BonusStageSettings::UpgradeAbility(ability, 3);
    EXPECT_EQ(ability.Asked(), 3);
    EXPECT_EQ(ability.Level(), 2);
}

}  // namespace
}  // namespace tarnvale::test
