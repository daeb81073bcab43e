/*
 * Exercises hero selection through a real manager: the class of each hero type, selecting by type
 * and by stage, the entries for allies, and a catalogue read from scene data. The fixture
 * registers class and model templates, stores a profile and subscribes to the selection event
 * before a manager exists, so the selection made while a manager is being added is recorded too.
 * Each test then adds a manager if it needs one and compares three things that must agree: the
 * static selection, the profile and the recorded events. The selection is reached through static
 * functions, so it does not belong to one manager object.
 */
#include "units/SelectHeroManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneData.h"
#include "profile/PlayersManager.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestHero.h"
#include "tests/units/GamePersonTestSupport.h"
#include "units/CharacterClass.h"

namespace tarnvale::test {

struct ClassCase {
    HeroType hero;
    CharacterClassEnum expected;
};

class HeroClassByTypeTest : public ::testing::TestWithParam<ClassCase> {};

TEST_P(HeroClassByTypeTest, EachHeroHasItsClass) {
    EXPECT_EQ(SelectHeroManager::GetClassByType(GetParam().hero), GetParam().expected);
}

// Two rows pin the fallback: None and the number 12, which is cast from outside the named heroes,
// both give Warrior instead of failing. A new hero type needs a row of its own here, or nothing
// shows that it does not simply fall through to Warrior.
INSTANTIATE_TEST_SUITE_P(Heroes, HeroClassByTypeTest,
                         ::testing::Values(ClassCase{HeroType::Fox, CharacterClassEnum::Rogue},
                                           ClassCase{HeroType::Hawk, CharacterClassEnum::Range},
                                           ClassCase{HeroType::Lion, CharacterClassEnum::Warrior},
                                           ClassCase{HeroType::Salamander, CharacterClassEnum::Mage},
                                           ClassCase{HeroType::Bear, CharacterClassEnum::Warrior},
                                           ClassCase{HeroType::Snake, CharacterClassEnum::Rogue},
                                           ClassCase{HeroType::Crow, CharacterClassEnum::Range},
                                           ClassCase{HeroType::Spider, CharacterClassEnum::Mage},
                                           ClassCase{HeroType::None, CharacterClassEnum::Warrior},
                                           ClassCase{static_cast<HeroType>(12), CharacterClassEnum::Warrior}),
                         [](const ::testing::TestParamInfo<ClassCase>& param) {
                             // googletest refuses an empty test name. The cast value has no text,
                             // so it gets a fixed name, and a second unnamed value in the table
                             // would clash with it because names must be unique within a suite.
                             const std::string name = ToString(param.param.hero);
                             return name.empty() ? std::string("OutOfRange") : name;
                         });

namespace {

// A profile whose last hero is the lion (level 7) and the fox at level 3; a
// catalogue of the lion and the fox, each with a model and a class template.
class SelectHeroManagerTest : public SceneFixture {
protected:
    // The order matters for MakeManager: the templates and the profile must be in place first,
    // because adding the manager already selects the stored hero and copies its class at the
    // stored level.
    void SetUp() override {
        SceneFixture::SetUp();
        RegisterHero("Lion", 100);
        RegisterHero("Fox", 60);
        players_ = &engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        players_->SetLastSelectHero(HeroType::Lion);
        (void)players_->SetHeroLevel(HeroType::Lion, 7, false);
        (void)players_->SetHeroLevel(HeroType::Fox, 3, false);
        // The callback stores only the type, in order, so a test can check both which hero was
        // raised and how many times. It captures the fixture, which is why the subscription is
        // kept in a member and dropped in TearDown.
        selections_.push_back(SelectHeroManager::OnSelectHero.Subscribe(
            [this](SelectHeroManager::HeroInfoContainer& entry) { selected_.push_back(entry.heroType); }));
    }

    void TearDown() override {
        // The subscriptions go before the base fixture takes the scene down, so nothing that
        // happens during the teardown calls back into this fixture.
        selections_.clear();
        SceneFixture::TearDown();
    }

    // Registers the two templates that an entry from Entry() refers to. For "Fox" they are
    // "TestClasses/Fox", which carries the stats, and "HeroModels/TestFox", which is the model.
    // The names are built by hand in both helpers, so a change in one must be made in the other.
    static void RegisterHero(const std::string& name, int health) {
        Warrior::Settings warrior;
        warrior.baseMaxHealth = health;
        engine::Resources::RegisterTemplate("TestClasses/" + name, WarriorTemplate(warrior));
        engine::Template model;
        model.name = name;
        model.build = [](engine::GameObject& root) { root.AddComponent<TestHero>(); };
        engine::Resources::RegisterTemplate("HeroModels/Test" + name, model);
    }

    // Builds an entry without registering anything, so it also works for a hero with no templates.
    // The model name has no folder: "TestFox" is found under "HeroModels/" because the entry puts
    // its own path in front when it loads.
    static SelectHeroManager::HeroInfoContainer Entry(HeroType type, const std::string& name) {
        SelectHeroManager::HeroInfoContainer entry;
        entry.heroName = name + "_name";
        entry.heroType = type;
        entry.modelTemplateName = "Test" + name;
        entry.heroParameters.path = "TestClasses/" + name;
        entry.abilitiesKey = name + "Abilities";
        return entry;
    }

    // The catalogue holds the lion and the fox only, which lets the crow stand for a hero without
    // an entry. The game object owns the component, so the returned reference is good until that
    // object is destroyed.
    SelectHeroManager& MakeManager() {
        SelectHeroManager::Settings catalogue;
        catalogue.heroes.push_back(Entry(HeroType::Lion, "Lion"));
        catalogue.heroes.push_back(Entry(HeroType::Fox, "Fox"));
        return engine::GameObject::Create("Select").AddComponent<SelectHeroManager>(catalogue);
    }

    // Counts the class copies that hang under the manager. A copy already marked for destruction
    // is left out, since it may remain a child until the frame ends and would make a correct
    // switch look like two copies.
    static int ClassCopies(const SelectHeroManager& manager) {
        int count = 0;
        for (const engine::Transform* child : manager.GetGameObject().GetTransform().Children()) {
            if (child->GetGameObject().GetComponent<CharacterClass>() != nullptr &&
                !child->GetGameObject().IsMarkedForDestroy()) {
                ++count;
            }
        }
        return count;
    }

    PlayersManager* players_ = nullptr;
    std::vector<HeroType> selected_;
    std::vector<engine::Subscription> selections_;
};

TEST_F(SelectHeroManagerTest, TheManagerSelectsTheStoredHeroWithLiveStatsAtItsLevel) {
    SelectHeroManager& manager = MakeManager();

    ASSERT_NE(SelectHeroManager::SelectedHero(), nullptr);
    EXPECT_EQ(SelectHeroManager::SelectedHero()->heroType, HeroType::Lion);
    // Comparing the whole vector also proves that starting up raises the event once and not twice.
    EXPECT_EQ(selected_, std::vector<HeroType>{HeroType::Lion});
    CharacterClass* stats = manager.SelectedHeroParameters();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->Level(), 7);
    // The stats are a live copy placed under the manager at its origin, so they go away with the
    // manager, unlike the static selection.
    EXPECT_EQ(stats->GetTransform().Parent(), &manager.GetGameObject().GetTransform());
    EXPECT_EQ(stats->GetTransform().LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(SelectHeroManager::SelectedCharacterClassType(), CharacterClassEnum::Warrior);
}

TEST_F(SelectHeroManagerTest, SelectingWritesTheProfileRaisesOnceAndReleasesThePreviousHero) {
    SelectHeroManager& manager = MakeManager();
    Step();
    SelectHeroManager::HeroInfoContainer* lion = SelectHeroManager::SelectedHero();
    // The lion's model is loaded on purpose: without it, the later check that the model was
    // released would pass even if nothing had been released.
    ASSERT_NE(lion->LoadHero(), nullptr);
    ASSERT_TRUE(lion->IsModelLoaded());
    CharacterClass* lionStats = manager.SelectedHeroParameters();
    // A Ref turns false once its object is destroyed, so it can be tested after the switch, when
    // the plain pointer lionStats must no longer be used.
    const engine::Ref<CharacterClass> lionCopy(lionStats);
    // Forgets the lion's event from the manager's start, so that the check below sees the fox's
    // event alone.
    selected_.clear();

    manager.SelectHero(HeroType::Fox);
    // Destruction takes effect with the frame, so the old copy is looked at only after a step.
    Step();

    EXPECT_EQ(players_->LastSelectHero(), HeroType::Fox);
    EXPECT_EQ(selected_, std::vector<HeroType>{HeroType::Fox});
    EXPECT_FALSE(lion->IsModelLoaded());
    EXPECT_FALSE(lionCopy);
    ASSERT_NE(manager.SelectedHeroParameters(), nullptr);
    EXPECT_EQ(manager.SelectedHeroParameters()->Level(), 3);
    EXPECT_EQ(ClassCopies(manager), 1);
}

// The lookup has to fail before anything is touched: the static selection, the profile and the
// event are each checked, because a half-done switch would leave the profile naming a hero that is
// not selected.
TEST_F(SelectHeroManagerTest, AHeroWithoutAnEntryIsLoggedAndChangesNothing) {
    SelectHeroManager& manager = MakeManager();
    selected_.clear();
    manager.SelectHero(HeroType::Crow);
    EXPECT_TRUE(LogCapture().Contains("no catalogue entry for Crow"));
    EXPECT_EQ(SelectHeroManager::SelectedHero()->heroType, HeroType::Lion);
    EXPECT_EQ(players_->LastSelectHero(), HeroType::Lion);
    EXPECT_TRUE(selected_.empty());
}

// Works on an entry outside any catalogue, so no manager is made. An empty model name is a valid
// way to say that there is no model: the load gives null and logs no error.
TEST_F(SelectHeroManagerTest, AnEmptyModelNameLoadsNothing) {
    SelectHeroManager::HeroInfoContainer entry = Entry(HeroType::Bear, "Bear");
    entry.modelTemplateName.clear();
    EXPECT_EQ(entry.LoadHero(), nullptr);
    EXPECT_FALSE(entry.IsModelLoaded());
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 0);
}

// Reads the name as well as the type after the manager is gone, so the entry itself must still be
// alive and not just the pointer to it.
TEST_F(SelectHeroManagerTest, TheSelectionOutlivesTheManager) {
    engine::GameObject& object = MakeManager().GetGameObject();
    engine::Destroy(&object);
    Step();
    ASSERT_NE(SelectHeroManager::SelectedHero(), nullptr);
    EXPECT_EQ(SelectHeroManager::SelectedHero()->heroType, HeroType::Lion);
    EXPECT_EQ(SelectHeroManager::SelectedHero()->heroName, "Lion_name");
}

TEST_F(SelectHeroManagerTest, AllyEntriesCopyTheHeroButTakeTheAlliesFolder) {
    MakeManager();
    SelectHeroManager::HeroInfoContainer* lion = SelectHeroManager::SelectedHero();
    (void)lion->LoadHero();
    SelectHeroManager::HeroInfoContainer* ally = SelectHeroManager::AllyHeroe(HeroType::Fox);
    ASSERT_NE(ally, nullptr);
    EXPECT_EQ(ally->path, "HeroAllyModels/");
    EXPECT_EQ(ally->heroName, "Fox_name");
    EXPECT_EQ(ally->abilitiesKey, "FoxAbilities");
    EXPECT_EQ(ally->modelTemplateName, "TestFox");
    // The hero entry of the lion was loaded above, yet its ally entry reports no model. The two
    // share names and keys but each keeps its own loaded model.
    EXPECT_FALSE(SelectHeroManager::AllyHeroe(HeroType::Lion)->IsModelLoaded());
    EXPECT_EQ(SelectHeroManager::AllyHeroe(HeroType::Crow), nullptr);
}

// Writing the profile alone does not move the selection; raising the event does. No step follows
// the raise, so the manager has to reselect within the call.
TEST_F(SelectHeroManagerTest, AProfileSwitchReselectsTheStoredHero) {
    MakeManager();
    players_->SetLastSelectHero(HeroType::Fox);
    selected_.clear();
    PlayersManager::OnCurrentPlayerRewriteOnClient.Raise();
    EXPECT_EQ(SelectHeroManager::SelectedHero()->heroType, HeroType::Fox);
    EXPECT_EQ(selected_, std::vector<HeroType>{HeroType::Fox});
}

struct StageCase {
    int stage;
    HeroType expected;
};

// The parameter comes in through WithParamInterface because the fixture is already a googletest
// Test; TestWithParam would add a second Test base.
class SelectHeroByStageTest : public SelectHeroManagerTest, public ::testing::WithParamInterface<StageCase> {};

// The manager starts with the lion, and only then is the fox stored. Stage 1 must give the lion
// although the profile says fox, and stage 7 must give the fox, which shows that later stages read
// the profile again instead of keeping the current selection.
TEST_P(SelectHeroByStageTest, TheFirstStagesChooseTheirHero) {
    SelectHeroManager& manager = MakeManager();
    players_->SetLastSelectHero(HeroType::Fox);
    manager.SetHeroByStage(GetParam().stage);
    EXPECT_EQ(SelectHeroManager::SelectedHero()->heroType, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Stages, SelectHeroByStageTest,
                         ::testing::Values(StageCase{1, HeroType::Lion}, StageCase{2, HeroType::Fox},
                                           StageCase{7, HeroType::Fox}),
                         [](const ::testing::TestParamInfo<StageCase>& param) {
                             return "Stage" + std::to_string(param.param.stage);
                         });

// A hero type may be written as a name or as a number. "Dragon" and 40 match no hero, so of four
// entries two remain, in their written order: "Lion" first, then 0, which is the fox. Each dropped
// entry is logged with its hero name, and the log also names the source given to Parse, so the
// faulty data can be found.
TEST_F(SelectHeroManagerTest, CatalogueDataNamingNoHeroLeavesThatEntryOut) {
    auto parsed = engine::SceneData::Parse(R"({"name": "Select", "components": [{"type": "SelectHeroManager",
      "heroes": [{"heroName": "Lion_name", "heroType": "Lion", "heroParameters": "TestClasses/Lion"},
                 {"heroName": "Dragon_name", "heroType": "Dragon"},
                 {"heroName": "Far_name", "heroType": 40},
                 {"heroName": "Fox_name", "heroType": 0}]}]})",
                                           "catalogue.json", engine::SceneData::Kind::Template);
    ASSERT_NE(parsed, nullptr);
    engine::GameObject& made = engine::Instantiate(engine::SceneData::MakeTemplate(parsed, "Tests/Catalogue"));
    auto* manager = made.GetComponent<SelectHeroManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->Heroes().size(), 2u);
    EXPECT_EQ(manager->Heroes()[0]->heroType, HeroType::Lion);
    EXPECT_EQ(manager->Heroes()[1]->heroType, HeroType::Fox);
    EXPECT_TRUE(LogCapture().Contains("Dragon_name"));
    EXPECT_TRUE(LogCapture().Contains("Far_name"));
    EXPECT_TRUE(LogCapture().Contains("catalogue.json"));
}

}  // namespace
}  // namespace tarnvale::test
