#include "adventure/TutorialManager.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/TutorialPanelController.h"
#include "adventure/TutorialTrigger.h"
#include "foundation/tools/ActionExtension.h"
#include "platform/engine/SceneData.h"
#include "tests/adventure/TutorialTestSupport.h"

namespace tarnvale::test {
namespace {

using Notes = std::vector<std::string>;

struct TutorialNumberCase {
    // Used as the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::vector<std::string> starred;
    int expected;
};

void PrintTo(const TutorialNumberCase& c, std::ostream* os) { *os << c.name; }

class TutorialNumberTest : public TutorialFixture, public ::testing::WithParamInterface<TutorialNumberCase> {};

TEST_P(TutorialNumberTest, FollowsTheFirstThreeStagesAsTheyOpen) {
    // The selected stage is the same in all cases; only the stars change the number.
    SelectStage(1, GetParam().starred);
    EXPECT_EQ(TutorialManager::TutorialNumber(), GetParam().expected);
}

// Each row adds one star to the row before and the number grows by one, from -1 with nothing open
// to 2 with E1_S2_N starred.
INSTANTIATE_TEST_SUITE_P(Stages, TutorialNumberTest,
                         ::testing::Values(TutorialNumberCase{"AllLocked", {}, -1},
                                           TutorialNumberCase{"FirstOpen", {"E2_S1_N"}, 0},
                                           TutorialNumberCase{"SecondOpen", {"E2_S1_N", "E1_S1_N"}, 1},
                                           TutorialNumberCase{"ThirdOpen", {"E2_S1_N", "E1_S1_N", "E1_S2_N"}, 2}),
                         [](const ::testing::TestParamInfo<TutorialNumberCase>& param) { return param.param.name; });

using TutorialManagerTest = TutorialFixture;

TEST_F(TutorialManagerTest, OnAStarredStageNoQuestActsAndTheTutorialObjectsGo) {
    SelectStage(2, {"E2_S1_N", "E1_S1_N", "E1_S2_N"});
    NotedQuest& first = MakeNotedQuest("First");
    TutorialManager& manager = MakeManager({&first});
    engine::GameObject& marker = engine::GameObject::Create("Barrier");
    // A child without a trigger of its own, below the marked object.
    engine::GameObject::Create("Below", &marker.GetTransform());
    marker.AddComponent<TutorialTrigger>();
    const engine::Ref<engine::GameObject> kept(&engine::GameObject::Create("Road"));
    const engine::Ref<engine::GameObject> gone(&marker);
    // A hero is present, so the silence of the quest comes from the star and not from a missing
    // hero.
    BringHero();
    Step(3);
    EXPECT_TRUE(notes.empty()) << ::testing::PrintToString(notes);
    EXPECT_EQ(manager.CurrentQuest(), nullptr);
    EXPECT_FALSE(gone) << "the tutorial-only object goes with its children";
    // An object without the trigger stays, so the clean-up does not reach beyond what is marked.
    EXPECT_TRUE(kept);
}

TEST_F(TutorialManagerTest, OnAStageToLearnTheTutorialObjectsStay) {
    // The same stage as in the test above, but without its own star.
    SelectStage(2, {"E2_S1_N", "E1_S1_N"});
    engine::GameObject& marker = engine::GameObject::Create("Barrier");
    marker.AddComponent<TutorialTrigger>();
    const engine::Ref<engine::GameObject> held(&marker);
    Step(2);
    EXPECT_TRUE(held);
}

TEST_F(TutorialManagerTest, OnTheSecondStageTheFirstQuestStartsInTheFirstFrameWithAHero) {
    SelectStage(2, {"E2_S1_N", "E1_S1_N"});
    NotedQuest& first = MakeNotedQuest("First");
    NotedQuest& second = MakeNotedQuest("Second");
    TutorialManager& manager = MakeManager({&first, &second});
    int activated = 0;
    auto counting = manager.OnQuestActivated.Subscribe([&activated] { ++activated; });
    Step(4);
    // The whole set is prepared before any quest starts, so a quest's Init must not count on an
    // earlier quest having run.
    EXPECT_EQ(notes, (Notes{"First:init", "Second:init"})) << "prepared, not started, while there is no hero";
    BringHero();
    Step();
    EXPECT_EQ(notes, (Notes{"First:init", "Second:init", "First:activate"}));
    EXPECT_EQ(manager.CurrentQuest(), &first);
    EXPECT_EQ(activated, 1);
}

TEST_F(TutorialManagerTest, OnTheFirstStageTheQuestsWaitForTheInterfaceLesson) {
    SelectStage(1, {"E2_S1_N"});
    NotedQuest& first = MakeNotedQuest("First");
    MakeManager({&first});
    BringHero();
    // The hero is there from the start, which would be enough on the second stage. Here the first
    // quest still waits.
    Step(5);
    EXPECT_EQ(notes, (Notes{"First:init"}));
    (void)ActionExtension::SafeInvoke(TutorialPanelController::OnUIQuestDone);
    Step();
    EXPECT_EQ(notes, (Notes{"First:init", "First:activate"}));
    (void)ActionExtension::SafeInvoke(TutorialPanelController::OnUIQuestDone);
    Step();
    EXPECT_EQ(notes.size(), 2u) << "a second end of the lesson starts nothing again";
}

TEST_F(TutorialManagerTest, EachQuestIsReleasedBeforeTheNextAndTheLastEndsTheTutorialOnce) {
    SelectStage(1, {"E2_S1_N"});
    NotedQuest& first = MakeNotedQuest("First");
    NotedQuest& second = MakeNotedQuest("Second");
    TutorialManager& manager = MakeManager({&first, &second});
    // Both events write into one list, because their order relative to each other is part of what
    // is checked.
    Notes order;
    auto tutorialDone = manager.OnTutorialDone.Subscribe([&order] { order.push_back("tutorial done"); });
    auto questDone = manager.OnQuestDone.Subscribe([&order] { order.push_back("quest done"); });
    BringHero();
    // The manager prepares its set when the scene starts; the lesson ends after that.
    Step();
    (void)ActionExtension::SafeInvoke(TutorialPanelController::OnUIQuestDone);
    Step();
    // Locked by hand, so that the unlocking at the end of the tutorial can be seen.
    hero->SetManualLockMove(true);
    first.Done();
    // Done() runs the whole change at once: the first quest is released and the second activated
    // before the call returns.
    EXPECT_EQ(notes, (Notes{"First:init", "Second:init", "First:activate", "First:release", "Second:activate"}));
    EXPECT_EQ(order, (Notes{"quest done"}));
    EXPECT_TRUE(analytics->analytics->Events(TutorialManager::kTutorialDoneEvent).empty());
    first.Done();
    EXPECT_EQ(order.size(), 1u) << "a released quest reaches nobody";

    second.Done();
    // On the last quest the tutorial's end is reported before the quest's own, so a listener to
    // OnQuestDone already finds the tutorial finished.
    EXPECT_EQ(order, (Notes{"quest done", "tutorial done", "quest done"}));
    EXPECT_FALSE(hero->ManualLockMove());
    EXPECT_EQ(manager.CurrentQuest(), nullptr);
    EXPECT_TRUE(manager.IsDone());
    // Both channels get the event, and each gets it once.
    for (const auto& channel : {analytics->analytics, analytics->social}) {
        const auto sent = channel->Events(TutorialManager::kTutorialDoneEvent);
        ASSERT_EQ(sent.size(), 1u);
        // The part is 0, the number TutorialNumber() gives while only E2_S1_N is starred.
        EXPECT_EQ(sent.front().properties, (nlohmann::ordered_json{{"Part", 0}}))
            << "the first stage's win is not recorded yet";
    }
}

TEST_F(TutorialManagerTest, ASceneWithoutQuestsLogsAndStaysIdle) {
    SelectStage(2, {"E2_S1_N", "E1_S1_N"});
    TutorialManager& manager = MakeManager({});
    BringHero();
    Step(2);
    EXPECT_TRUE(LogCapture().Contains("has no quests in its first set"));
    EXPECT_EQ(manager.CurrentQuest(), nullptr);
    // An empty set does not count as a finished tutorial, so no event is sent either.
    EXPECT_FALSE(manager.IsDone());
    EXPECT_TRUE(analytics->analytics->sent.empty());
}

TEST_F(TutorialManagerTest, ReleaseLetsEveryQuestGoAndTakesTheManagerAway) {
    SelectStage(2, {"E2_S1_N", "E1_S1_N"});
    NotedQuest& first = MakeNotedQuest("First");
    TutorialManager& manager = MakeManager({&first});
    const engine::Ref<engine::GameObject> object(&manager.GetGameObject());
    Step();
    manager.Relese();
    Step();
    // Without a hero the quest was never activated, and yet it is released. A quest's Relese must
    // cope with having seen only Init.
    EXPECT_EQ(notes, (Notes{"First:init", "First:release"}));
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace tarnvale::test
