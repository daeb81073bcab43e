// Components that follow a person's death only while a job lasts (a shot on
// its way, an effect being shown) let go of it when the job is done, while
// they themselves live on; not only when they go.
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "presentation/GamePlayEffect.h"
#include "tests/support/SceneFixture.h"
#include "tests/units/GamePersonTestSupport.h"
#include "units/projectiles/ShotObject.h"

namespace tarnvale {
namespace {

// What the test needs to drive one follower. The Ref turns false once the component is gone,
// follow starts the job and has to work a second time, and finish ends the job without destroying
// the component.
struct Follower {
    engine::Ref<engine::Component> component;
    std::function<void()> follow;
    std::function<void()> finish;
};

struct FollowerCase {
    const char* name;
    // Builds the follower in the running scene; it must not start following yet, because the test
    // counts subscriptions first.
    std::function<Follower(GamePerson& target)> make;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const FollowerCase& c, std::ostream* os) { *os << c.name; }

GamePlayEffect& MakeLastingEffect() {
    GamePlayEffect::Settings settings;
    // The test needs the effect to outlive its job, both to check it afterwards and to play it
    // again.
    settings.killSelf = false;
    return engine::GameObject::Create("Effect").AddComponent<GamePlayEffect>(settings);
}

const FollowerCase kFollowerCases[] = {
    {"AShotLetsGoOfItsTargetAtItsDeath",
     [](GamePerson& target) {
         // The lambdas capture a local reference by reference, which binds them to the component
         // itself, so they stay usable after this function returns.
         ShotObject& shot = engine::GameObject::Create("Shot").AddComponent<ShotObject>();
         return Follower{engine::Ref<engine::Component>(&shot), [&shot, &target] { shot.Init(&target); },
                         [&target] { (void)target.OnDeath.Raise(target); }};
     }},
    {"AShotRetakenLetsGoOfTheFormerTarget",
     [](GamePerson& target) {
         ShotObject& shot = engine::GameObject::Create("Shot").AddComponent<ShotObject>();
         GamePerson& other = test::MakeUnit(Warrior::Settings{});
         return Follower{engine::Ref<engine::Component>(&shot), [&shot, &target] { shot.Init(&target); },
                         [&shot, &other] {
                             // Taking a new target must end the subscription to the first. If only
                             // the second were dropped at the death below, the count would stay
                             // one above idle.
                             shot.Init(&other);
                             (void)other.OnDeath.Raise(other);
                         }};
     }},
    {"AnEffectLetsGoOfItsOwnerWhenItsTimerIsDropped",
     [](GamePerson& target) {
         GamePlayEffect& effect = MakeLastingEffect();
         return Follower{engine::Ref<engine::Component>(&effect),
                         [&effect, &target] {
                             // Init names the owner whose death is followed, so it goes before
                             // Play.
                             effect.Init(5, &target);
                             effect.Play();
                         },
                         [&effect] { effect.StopTimer(); }};
     }},
    {"AnEffectLetsGoOfItsOwnerAtItsDeath",
     [](GamePerson& target) {
         GamePlayEffect& effect = MakeLastingEffect();
         return Follower{engine::Ref<engine::Component>(&effect),
                         [&effect, &target] {
                             effect.Init(5, &target);
                             effect.Play();
                         },
                         [&target] { (void)target.OnDeath.Raise(target); }};
     }},
};

class DeathFollowersTest : public test::SceneFixture, public ::testing::WithParamInterface<FollowerCase> {};

TEST_P(DeathFollowersTest, TheDeathIsNoLongerHeardOnceTheJobIsDone) {
    GamePerson& target = test::MakeUnit(Warrior::Settings{});
    Follower follower = GetParam().make(target);
    Step();
    ASSERT_TRUE(follower.component);
    // The count covers all live subscriptions, not just the follower's, so the test compares
    // differences. It is taken after make and a step, which puts whatever they subscribe into the
    // baseline.
    const int tokensIdle = engine::Subscription::LiveTokens();

    follower.follow();
    EXPECT_EQ(engine::Subscription::LiveTokens(), tokensIdle + 1);
    follower.finish();

    EXPECT_TRUE(follower.component) << "the follower lives on";
    EXPECT_EQ(engine::Subscription::LiveTokens(), tokensIdle);
    // Nobody else follows the test's target: a death now reaches no one.
    EXPECT_FALSE(target.OnDeath.Raise(target));
    // Set going again, it follows again.
    follower.follow();
    // Raise returns whether anyone was listening, so true here proves a new subscription rather
    // than a leftover, as the same call returned false just before.
    EXPECT_TRUE(target.OnDeath.Raise(target));
}

INSTANTIATE_TEST_SUITE_P(Followers, DeathFollowersTest, ::testing::ValuesIn(kFollowerCases),
                         [](const ::testing::TestParamInfo<FollowerCase>& tp) { return std::string(tp.param.name); });

}  // namespace
}  // namespace tarnvale
