// Stage stars: every condition kind judged on the level's statistics, a
// quest's three stars, and a star lost through a bottle the hero drinks.
#include "levels/StarQuest.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureModeManager.h"
#include "adventure/TutorialManager.h"
#include "foundation/flow/GameManager.h"
#include "items/ThingBottle.h"
#include "levels/FireEvent.h"
#include "levels/FireEventManager.h"
#include "levels/MapManager.h"
#include "levels/StarQuestConditions.h"
#include "levels/StarQuestsContainer.h"
#include "levels/StarQuestsManager.h"
#include "levels/TrapsManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Resources.h"
#include "statistics/StarStatisticsManager.h"
#include "tests/support/StageRows.h"
#include "tests/units/HeroTestSupport.h"
#include "units/HeroManager.h"
#include "units/SelectHeroManager.h"

namespace tarnvale::test {
namespace {

// A level with the hero, the game and its star statistics, the game started.
class StarQuestFixture : public HeroFixture {
protected:
    // The hero is not made and the game is not started here. Each test calls MakeHero and
    // StartGame itself, because many have to place conditions in the scene before that.
    void SetUp() override {
        HeroFixture::SetUp();
        game = &engine::GameObject::Create("Game").AddComponent<GameManager>();
        stars = &engine::GameObject::Create("Stars").AddComponent<StarStatisticsManager>();
        engine::GameObject::Create("Map").AddComponent<MapManager>();
    }

    // The choice is written in two places, the players' last selected hero and the selected entry,
    // and both must name the same type. The parameterised test calls this before it makes the
    // condition or the hero, so both are created with the choice already made.
    void Select(HeroType type) {
        PlayersManager::Instance()->SetLastSelectHero(type);
        auto entry = std::make_shared<SelectHeroManager::HeroInfoContainer>();
        entry->heroType = type;
        SelectHeroManager::SetSelectedHero(entry);
    }

    // Each condition sits on an object of its own, so two conditions of the same kind are still
    // distinct and can fill different stars of one quest.
    template <class C>
    C& MakeCondition(const std::string& name, const typename C::Settings& settings = {}) {
        return engine::GameObject::Create(name).AddComponent<C>(settings);
    }

    // A fireplace that the hero lights by stepping on it.
    FireEvent& MakeFireplace(const engine::Vector3& at) {
        engine::GameObject& object = engine::GameObject::Create("Hearth");
        object.GetTransform().SetPosition(at);
        engine::Collider::Settings sphere;
        sphere.shape = engine::ColliderShape::Sphere;
        sphere.radius = 1;
        sphere.isTrigger = true;
        object.AddComponent<engine::Collider>(sphere);
        engine::ParticleEmitter::Settings looping;
        looping.loop = true;
        engine::GameObject& fire = engine::GameObject::Create("Fire", &object.GetTransform());
        // The fire starts switched off, so its looping emitter does not burn before the fireplace
        // is lit.
        fire.SetActive(false);
        FireEvent::Settings settings;
        settings.fireEffects.emplace_back(&fire.AddComponent<engine::ParticleEmitter>(looping));
        // Added last, because its settings hold a pointer to the emitter on the child object,
        // which has to exist first.
        return object.AddComponent<FireEvent>(settings);
    }

    // The hero jumps to the spot, and the short run afterwards gives the trigger there time to
    // notice it. The ASSERT leaves only this helper when the jump is refused: the failure is
    // recorded, but the calling test goes on.
    void WalkHeroTo(const engine::Vector3& at) {
        ASSERT_TRUE(hero->BlinkTo(at));
        RunFor(0.1f);
    }

    GameManager* game = nullptr;
    // Owned by its scene object, not by the fixture. The test that destroys the statistics must
    // not use this pointer afterwards.
    StarStatisticsManager* stars = nullptr;
};

// Declared ahead because the two types need each other: the case's functions take the test, and
// the test takes the case as its parameter.
class StarKindTest;

// One condition kind: how it is made, what is played, and its answer before
// and after that.
struct StarKindCase {
    // Serves as the suffix of the generated test and as the name of the condition's object. It
    // must be unique in the table and hold only characters that gtest accepts in a test name.
    std::string name;
    HeroType hero = HeroType::Crow;
    std::function<StarQuestConditionBase&(StarKindTest&)> make;
    std::function<void(StarKindTest&)> play;
    bool before = true;
    bool after = false;
};

// The functions in the case table are not members of the fixture and cannot reach its protected
// fields, so this class passes on publicly what they need.
class StarKindTest : public StarQuestFixture, public ::testing::WithParamInterface<StarKindCase> {
public:
    // What the cases play, open to them.
    GameManager& Game() { return *game; }
    StarStatisticsManager& Stars() { return *stars; }
    Hero& TheHero() { return *hero; }
    void Wait(float seconds) { RunFor(seconds); }
    // Needs PlaceFireplace to have run, since the pointer is null until then. In the table the
    // case's make step places the fireplace and its play step lights it.
    void LightTheFireplace() { WalkHeroTo(fireplace->Position()); }
    void PlaceFireplace() {
        engine::GameObject::Create("Fires").AddComponent<FireEventManager>();
        // The test first sends the hero to (-12, 0, -12), about 25 units from here, while the
        // trigger's radius is 1. The fire therefore cannot be lit before the case is played.
        fireplace = &MakeFireplace({6, 0, 6});
    }
    // Starts from the kind's default settings and lets the caller change them; with no function
    // given the defaults stand.
    template <class C>
    C& Make(const std::function<void(typename C::Settings&)>& fill = nullptr) {
        typename C::Settings settings;
        if (fill) fill(settings);
        return MakeCondition<C>(GetParam().name, settings);
    }

private:
    FireEvent* fireplace = nullptr;
};

// Gives every kind the same signature, so that a table row can name a kind without writing a
// lambda for it.
template <class C>
StarQuestConditionBase& MakeKind(StarKindTest& test) {
    return test.Make<C>();
}

// The class type is combined as flags, so one condition can accept either of two classes.
constexpr CharacterClassEnum kMageOrRange = CharacterClassEnum::Mage | CharacterClassEnum::Range;

StarQuestConditionBase& MakeMageOrRange(StarKindTest& test) {
    return test.Make<WinCharacterStarCondition>(
        [](WinCharacterStarCondition::Settings& s) { s.characterType = kMageOrRange; });
}

// Each row lists the name, hero, make step, play step and the answers before and after play.
// Neighbouring rows often pin down a limit from both sides: BaseHitted(51, 100) keeps the half
// star and BaseHitted(50, 100) loses it, so exactly half already counts as lost. The five-minute
// row waits 5 * 60 + 1 = 301 seconds, one past the limit.
const std::vector<StarKindCase> kStarKindCases = {
    {"WinGame", HeroType::Crow, MakeKind<WinGameStarCondition>, [](StarKindTest& t) { t.Game().WinGame(); }, false,
     true},
    {"LosingIsNoWin", HeroType::Crow, MakeKind<WinGameStarCondition>, [](StarKindTest& t) { t.Game().LoseGame(); },
     false, false},
    {"InFiveMinutes", HeroType::Crow, MakeKind<WinGameInFiveMinutesStarCondition>,
     [](StarKindTest& t) { t.Wait(5.0f * 60.0f + 1.0f); }, true, false},
    {"MageOrRangeWithACrow", HeroType::Crow, MakeMageOrRange, [](StarKindTest&) {}, true, true},
    {"MageOrRangeWithALion", HeroType::Lion, MakeMageOrRange, [](StarKindTest&) {}, false, false},
    {"DoNotDie", HeroType::Crow, MakeKind<DoNotDieStarCondition>,
     [](StarKindTest& t) { HeroManager::OnHeroKilled.Raise(t.TheHero()); }, true, false},
    {"DoNotHitBase", HeroType::Crow, MakeKind<DoNotHitBaseStarCondition>,
     [](StarKindTest& t) { t.Stars().BaseHitted(95, 100); }, true, false},
    {"AHitAboveHalfKeepsTheHalfStar", HeroType::Crow, MakeKind<DoNotHitBaseMoreThenHalf>,
     [](StarKindTest& t) { t.Stars().BaseHitted(51, 100); }, true, true},
    {"AHitToHalfLosesTheHalfStar", HeroType::Crow, MakeKind<DoNotHitBaseMoreThenHalf>,
     [](StarKindTest& t) { t.Stars().BaseHitted(50, 100); }, true, false},
    {"DoNotUseAbilities", HeroType::Crow, MakeKind<DoNotUseAbilitiesStarCondition>,
     [](StarKindTest& t) { t.Stars().AbilityActivated(); }, true, false},
    {"UseAbilityNoTimesIsAlwaysDone", HeroType::Crow, MakeKind<UseAbilityStarCondition>,
     [](StarKindTest& t) { t.Stars().AbilityActivated(); }, true, true},
    {"UseAbilityTwice", HeroType::Crow,
     [](StarKindTest& t) -> StarQuestConditionBase& {
         // With default settings this kind is done before any ability is used, as the row above
         // shows. Asking for two uses is what makes the answer start as false.
         return t.Make<UseAbilityStarCondition>([](UseAbilityStarCondition::Settings& s) { s.useAbilityTimes = 2; });
     },
     [](StarKindTest& t) {
         // Two calls reach the required count exactly, so this also shows that meeting the number
         // is enough and it need not be exceeded.
         t.Stars().AbilityActivated();
         t.Stars().AbilityActivated();
     },
     false, true},
    {"DoNotUseBottles", HeroType::Crow, MakeKind<DoNotUseBottlesStarCondition>,
     [](StarKindTest& t) { t.Stars().BottleUsed(); }, true, false},
    {"AScrollIsNoBottle", HeroType::Crow, MakeKind<DoNotUseBottlesStarCondition>,
     [](StarKindTest& t) { t.Stars().ScrollUsed(); }, true, true},
    {"DoNotUseBottlesAndScrolls", HeroType::Crow, MakeKind<DoNotUseBottlesAndScrollsStarCondition>,
     [](StarKindTest& t) { t.Stars().ScrollUsed(); }, true, false},
    {"DoNotUseTower", HeroType::Crow, MakeKind<DoNotUseTowerStarCondition>,
     [](StarKindTest&) { TrapsManager::OnTowerTrapActivate.Raise(); }, true, false},
    {"AMarshIsNoTower", HeroType::Crow, MakeKind<DoNotUseTowerStarCondition>,
     [](StarKindTest&) { TrapsManager::OnWireTrapActivate.Raise(); }, true, true},
    {"DoNotUseWireTrap", HeroType::Crow, MakeKind<DoNotUseWireTrap>,
     [](StarKindTest&) { TrapsManager::OnWireTrapActivate.Raise(); }, true, false},
    {"ActivateAllTrapsOnALevelWithoutTraps", HeroType::Crow,
     [](StarKindTest& t) -> StarQuestConditionBase& {
         // This manager has no traps, so none are left to activate and the condition is met from
         // the start. The tower and wire rows create no manager, because they raise its static
         // events directly.
         engine::GameObject::Create("Traps").AddComponent<TrapsManager>();
         return MakeKind<ActivateAllTrapsStarCondition>(t);
     },
     [](StarKindTest&) {}, true, true},
    {"KillAllNeutralsWithNoneAlive", HeroType::Crow, MakeKind<KillAllNeutralsStarCondition>, [](StarKindTest&) {}, true,
     true},
    {"LightAllFireplaces", HeroType::Crow,
     [](StarKindTest& t) -> StarQuestConditionBase& {
         // The fire manager and the fireplace are in the scene before the condition is made. The
         // hero comes later still, in the test body.
         t.PlaceFireplace();
         return MakeKind<LightAllFireplacesStarCondition>(t);
     },
     [](StarKindTest& t) { t.LightTheFireplace(); }, false, true},
};

// The order is fixed: the hero's type is selected, the condition made, the hero created, and only
// then the game started. What a case plays thus always falls within a running game that the
// condition has been present for.
TEST_P(StarKindTest, IsJudgedOnWhatTheGameDid) {
    const StarKindCase& kind = GetParam();
    Select(kind.hero);
    StarQuestConditionBase& condition = kind.make(*this);
    MakeHero();
    // Moves the hero well away from the fireplace, so that walking there later is a real entry
    // into its trigger.
    WalkHeroTo({-12, 0, -12});
    Game().StartGame();
    Step();
    // Checking the first answer as well catches a condition that is stuck on its final value,
    // which the last check alone would let through.
    EXPECT_EQ(condition.IsDone(), kind.before);
    kind.play(*this);
    // The second answer is read a frame after play, so effects that need a frame to arrive are
    // counted.
    Step();
    EXPECT_EQ(condition.IsDone(), kind.after);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StarKindTest, ::testing::ValuesIn(kStarKindCases),
                         [](const ::testing::TestParamInfo<StarKindCase>& p) { return p.param.name; });

class StarQuestTest : public StarQuestFixture {
protected:
    // Without an object the quest gets one of its own, named after its id. Passing one puts
    // several quests on the same object, which the container test relies on.
    StarQuest& MakeQuest(const std::string& id, StarQuestConditionBase* first, StarQuestConditionBase* second,
                         StarQuestConditionBase* third, engine::GameObject* on = nullptr) {
        StarQuest::Settings settings;
        settings.id = id;
        settings.firstStarCondition = first;
        settings.secondStarCondition = second;
        settings.thirdStarCondition = third;
        engine::GameObject& owner = on != nullptr ? *on : engine::GameObject::Create("Quest" + id);
        return owner.AddComponent<StarQuest>(settings);
    }
};

// The three conditions are separate objects of one kind, so a single win turns all three stars at
// once, from 0 to 3.
TEST_F(StarQuestTest, ThreeWinConditionsGiveThreeStarsOnlyOnceWon) {
    StarQuest& quest = MakeQuest("q", &MakeCondition<WinGameStarCondition>("a"),
                                 &MakeCondition<WinGameStarCondition>("b"), &MakeCondition<WinGameStarCondition>("c"));
    game->StartGame();
    EXPECT_EQ(quest.StarsCount(), 0);
    game->WinGame();
    EXPECT_EQ(quest.StarsCount(), 3);
    EXPECT_EQ(quest.StarGetted(), (std::array<bool, 3>{true, true, true}));
}

// An index out of range does not give null: 5 and -1 both answer the first condition, so a caller
// cannot detect a bad index from the result.
TEST_F(StarQuestTest, StarConditionAnswersTheFirstForAnyIndexButOneAndTwo) {
    auto& first = MakeCondition<WinGameStarCondition>("first");
    auto& second = MakeCondition<DoNotDieStarCondition>("second");
    auto& third = MakeCondition<DoNotUseBottlesStarCondition>("third");
    StarQuest& quest = MakeQuest("q", &first, &second, &third);
    EXPECT_EQ(quest.StarCondition(0), &first);
    EXPECT_EQ(quest.StarCondition(1), &second);
    EXPECT_EQ(quest.StarCondition(2), &third);
    EXPECT_EQ(quest.StarCondition(5), &first);
    EXPECT_EQ(quest.StarCondition(-1), &first);
    EXPECT_EQ(quest.FisrtStarQuestCondition(), &first);
}

TEST_F(StarQuestTest, StarsAreJudgedInTheirOwnOrderAndAnEmptyDescriptionShowsNothing) {
    StarQuestConditionBase::Settings described;
    // Only the second condition gets a description, so the first and third show what an unset one
    // gives: an empty text.
    described.description = "star_do_not_die";
    StarQuest& quest = MakeQuest("q", &MakeCondition<WinGameStarCondition>("win"),
                                 &MakeCondition<DoNotDieStarCondition>("alive", described),
                                 &MakeCondition<DoNotUseBottlesStarCondition>("dry"));
    MakeHero();
    game->StartGame();
    // Spoils the third star alone. The hero lives and the game is won, so the stars read true,
    // true, false and the count is 2; a mix-up of the order would move the false.
    stars->BottleUsed();
    game->WinGame();
    EXPECT_EQ(quest.StarGetted(), (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(quest.StarsCount(), 2);
    EXPECT_EQ(quest.FirstStarDescription(), "");
    EXPECT_FALSE(quest.SecondStarDescription().empty());
    EXPECT_EQ(quest.Description()[2], "");
}

TEST_F(StarQuestTest, TheContainerFindsTheFirstQuestOfAnIdAndAnUnknownIdIsLogged) {
    engine::GameObject& holder = engine::GameObject::Create("Quests");
    auto& win = MakeCondition<WinGameStarCondition>("win");
    auto& alive = MakeCondition<DoNotDieStarCondition>("alive");
    StarQuest& firstA = MakeQuest("a", &win, &win, &win, &holder);
    // Repeats the id "a" with other conditions, so the lookup has two candidates and must settle
    // on the one added first.
    MakeQuest("a", &alive, &alive, &alive, &holder);
    StarQuest& b = MakeQuest("b", &alive, &win, &alive, &holder);
    // No list authored: the quests on the container's own object.
    holder.AddComponent<StarQuestsContainer>();
    // Comes after the quests and the container on the same object, so all three quests are there
    // to be found when it is created.
    StarQuestsManager& manager = holder.AddComponent<StarQuestsManager>();
    EXPECT_EQ(manager.GetByQuestBy("a"), &firstA);
    EXPECT_EQ(manager.GetByQuestBy("b"), &b);
    // An unknown id gives null as well as a log line, so callers have to check the result.
    EXPECT_EQ(manager.GetByQuestBy("nobody"), nullptr);
    EXPECT_TRUE(LogCapture().Contains("no star quest bears the id nobody"));
}

// Here the use is not reported to the statistics by hand, as in the case table. It must travel
// from the bottle's Run to the counter and from there to the condition.
TEST_F(StarQuestTest, ADrunkBottleCostsTheDryStar) {
    auto& dry = MakeCondition<DoNotUseBottlesStarCondition>("dry");
    MakeHero();
    game->StartGame();
    ThingBottleLife::Settings settings;
    settings.thingId = "Life";
    settings.thingType = InventoryType::Bottles;
    settings.percentage = 0.3f;
    engine::Template templ;
    templ.name = settings.thingId;
    // The settings are captured by copy, so they must be complete before this line; a later change
    // to the local would not reach the bottle.
    templ.build = [settings](engine::GameObject& root) { root.AddComponent<ThingBottleLife>(settings); };
    // The path is the things folder followed by the id. It has to be registered before the hero is
    // asked to create the thing by that id.
    engine::Resources::RegisterTemplate(std::string(ThingsManager::kThingsFolder) + settings.thingId, templ);
    ASSERT_TRUE(hero->CreateAndAddThing(settings.thingId));
    // The thing just added is the last in the list, and the template above builds nothing but a
    // ThingBottleLife, which is what makes the unchecked cast valid.
    auto& bottle = static_cast<ThingBottleLife&>(*hero->Things().back());
    // Lowers the hero's health so that the life bottle has something to restore when it is run.
    hero->SetHealth(1);
    EXPECT_TRUE(dry.IsDone());
    bottle.Run(*hero);
    Step();
    EXPECT_FALSE(dry.IsDone());
    EXPECT_EQ(stars->BottleUseTimes(), 1);
}

TEST_F(StarQuestTest, WithoutStatisticsNoConditionIsMet) {
    // In the DoNotDie case this kind of condition is done from the start, so a false answer here
    // comes from the absent statistics. The Step completes the destruction before the condition is
    // made.
    engine::Destroy(&stars->GetGameObject());
    Step();
    auto& alive = MakeCondition<DoNotDieStarCondition>("alive");
    EXPECT_FALSE(alive.IsDone());
    EXPECT_TRUE(LogCapture().Contains("no star statistics in the scene"));
}

TEST_F(StarQuestTest, TheTutorialIsNeededUntilTheSelectedStageEarnsAStar) {
    AdventureModeManager::SetSelectedStage(test::MakeStage({.id = "1_1"}));
    EXPECT_TRUE(TutorialManager::NeedPlayTutorial());
    // Stars on another stage do not count: the selected stage is 1_1, so even three stars on 2_1
    // leave the tutorial needed.
    PlayersManager::Instance()->SetStarsForStage("2_1", {true, true, true});
    EXPECT_TRUE(TutorialManager::NeedPlayTutorial());
    // Any one star will do, not only the first.
    PlayersManager::Instance()->SetStarsForStage("1_1", {false, false, true});
    EXPECT_FALSE(TutorialManager::NeedPlayTutorial());
}

}  // namespace
}  // namespace tarnvale::test
