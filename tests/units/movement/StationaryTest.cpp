/*
 * Checks a unit that never leaves its place, using a tower built from a JSON template on an open
 * floor. The fixture resolves the agent on the container first and reaches the person through the
 * agent's avatar, so each test starts from a fully linked tower. The tests then cover what such a
 * unit refuses or skips: destinations, speed readings, its own removal, the base's start handling
 * and the search for a living target.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/SceneData.h"
#include "platform/nav/GridLayout.h"
#include "platform/nav/NavGrid.h"
#include "tests/support/SceneFixture.h"
#include "tests/units/GamePersonTestSupport.h"
#include "tests/units/movement/MovementTestSupport.h"
#include "units/StationaryGamePerson.h"
#include "units/movement/StationaryMovementAgent.h"

namespace tarnvale::test {
namespace {

// A tower in the level as scene data places it: the container with its
// agent, the avatar with its person and the proxy with its body and speeds.
constexpr const char* kTower = R"({"name": "Tower", "components": [
    {"type": "StationaryMovementAgent", "avatar": "Avatar", "proxy": "Proxy"}],
  "children": [
    {"name": "Avatar", "position": [1, 0, 0], "components": [{"type": "StationaryGamePerson"}]},
    {"name": "Proxy", "components": [
      {"type": "Rigidbody", "isKinematic": true}, {"type": "OneSpeed", "_maxSpeed": 7}]}]})";

// The pointers refer to objects owned by the scene. A failed ASSERT in SetUp keeps the test body
// from running, so the tests use them without checking for null.
class StationaryTest : public SceneFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, since the floor and the tower are created in the scene
        // it provides.
        SceneFixture::SetUp();
        MakeOpenFloor();
        auto parsed = engine::SceneData::Parse(kTower, "tower.json", engine::SceneData::Kind::Template);
        ASSERT_NE(parsed, nullptr);
        // The container stands at (4, 0, 3). The avatar's local offset of (1, 0, 0) puts it at (5,
        // 0, 3), the place the first test expects it to keep.
        tower = &engine::Instantiate(engine::SceneData::MakeTemplate(parsed, "Levels/Tower"), {4, 0, 3});
        agent = tower->GetComponent<StationaryMovementAgent>();
        ASSERT_NE(agent, nullptr);
        ASSERT_NE(agent->Avatar(), nullptr);
        // The agent sits on the container but the person sits on the avatar child, hence the way
        // through the avatar.
        person = agent->Avatar()->GetGameObject().GetComponent<StationaryGamePerson>();
        ASSERT_NE(person, nullptr);
        ASSERT_NE(agent->SpeedComponent(), nullptr);
        const engine::Template templ = WarriorTemplate({});
        person->SetBaseParameters(&templ);
    }
    engine::GameObject* tower = nullptr;
    StationaryMovementAgent* agent = nullptr;
    StationaryGamePerson* person = nullptr;
};

TEST_F(StationaryTest, StandsWhereItWasPlacedAndRefusesEveryDestination) {
    Step();
    EXPECT_EQ(agent->Destination(), engine::Vector3(4, 0, 3));
    EXPECT_FALSE(agent->SetDestination({-6, 0, 0}));
    EXPECT_FALSE(agent->SetWalkableDestination({-6, 0, 0}));
    RunFor(1.0f);
    EXPECT_FALSE(agent->SetDestination({-6, 0, 0})) << "not a matter of the interval";
    EXPECT_EQ(agent->Destination(), engine::Vector3(4, 0, 3));
    // Nothing runs per frame: the avatar keeps its place beside the proxy.
    EXPECT_EQ(agent->Avatar()->Position(), engine::Vector3(5, 0, 3));
}

// Writing and reading go different ways. The write replaces the template's 7 with 2.5 on the
// proxy's speed component, while the agent answers 0 before and after it.
TEST_F(StationaryTest, ReadsNoSpeedButAWrittenOneReachesTheProxy) {
    EXPECT_EQ(agent->MaxSpeed(), 0);
    EXPECT_EQ(agent->CurrentSpeed(), 0);
    agent->SetMaxSpeed(2.5f);
    EXPECT_EQ(agent->SpeedComponent()->maximumSpeed(), 2.5f);
    EXPECT_EQ(agent->MaxSpeed(), 0);
}

TEST_F(StationaryTest, ThePersonNeverGoesAwayByItself) {
    Step();
    person->DestroySelf();
    // Waits one second past the usual delay, so a removal that was merely postponed would have
    // happened by now.
    RunFor(GamePerson::kDestroyDelay + 1.0f);
    EXPECT_NE(tower->GetComponent<StationaryMovementAgent>(), nullptr);
    // The reference turns false once its object is destroyed, so this shows that the person itself
    // is still there, not just the container.
    EXPECT_TRUE(engine::Ref<StationaryGamePerson>(person));
}

// The base's start handling is what hears effect changes; this person skips it.
TEST_F(StationaryTest, ThePersonSkipsTheStartHandling) {
    Step();
    EXPECT_FALSE(person->OnEffectsChanged.HasSubscribers());
    PlainPerson& plain = MakeUnit({});
    Step();
    EXPECT_TRUE(plain.OnEffectsChanged.HasSubscribers()) << "the base does subscribe, so the check can fail";
}

// The length of the list and whether its head is destroyed. firstGone needs a count of at least
// one, because the test reaches through the first entry to destroy it.
struct MovementTargetCase {
    std::string name;
    int count;
    bool firstGone;  // its object destroyed before the question
};

class StationaryMovementTargetTest : public StationaryTest, public ::testing::WithParamInterface<MovementTargetCase> {};

TEST_P(StationaryMovementTargetTest, TheMovementTargetIsTheFirstOfTheList) {
    GamePerson::Targets targets;
    for (int i = 0; i < GetParam().count; ++i) targets.emplace_back(&MakeUnit({}));
    // Taken while the object still lives. Once it is destroyed, the pointer must not be followed
    // any more, so the expected value for that case is a plain null.
    GamePerson* first = targets.empty() ? nullptr : targets.front().Get();
    if (GetParam().firstGone) engine::DestroyNow(&first->GetGameObject());
    // Not the first live one, as a moving person takes: a gone first means none.
    GamePerson* expected = GetParam().firstGone ? nullptr : first;
    EXPECT_EQ(person->GetMovementTarget(targets), expected);
}

// FirstGone keeps two living people behind the destroyed one, so an answer that skips ahead to a
// live target would show up as a failure.
INSTANTIATE_TEST_SUITE_P(Lists, StationaryMovementTargetTest,
                         ::testing::Values(MovementTargetCase{"Empty", 0, false}, MovementTargetCase{"One", 1, false},
                                           MovementTargetCase{"Three", 3, false},
                                           MovementTargetCase{"FirstGone", 3, true}),
                         [](const auto& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace tarnvale::test
