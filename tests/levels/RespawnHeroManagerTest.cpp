#include "levels/RespawnHeroManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestHero.h"
#include "units/Hero.h"

namespace tarnvale::test {
namespace {

class RespawnHeroManagerTest : public SceneFixture {};

struct CountdownCase {
    std::string name;
    std::vector<float> respawnTimes;
    int deaths;  // the one under test is the last
    float expectedSeconds;
};

class RespawnCountdownTest : public SceneFixture, public ::testing::WithParamInterface<CountdownCase> {};

// The callback must not come before the row's time, and must come right after it.
TEST_P(RespawnCountdownTest, TheCountdownOfEachDeathUsesItsRowAndTheLastRepeats) {
    RespawnHeroManager::Settings settings;
    settings.respawnTimes = GetParam().respawnTimes;
    auto& manager = engine::GameObject::Create("Respawn").AddComponent<RespawnHeroManager>(settings);
    Hero& hero = engine::GameObject::Create("Hero").AddComponent<TestHero>();
    int calls = 0;
    for (int i = 0; i < GetParam().deaths; ++i) {
        calls = 0;
        manager.HeroDeath(hero, [&calls, &hero](Hero& revived) {
            EXPECT_EQ(&revived, &hero);
            ++calls;
        });
        if (i + 1 < GetParam().deaths) RunFor(20);
    }
    EXPECT_EQ(manager.DeathTimes(), GetParam().deaths);
    if (GetParam().expectedSeconds > 0.1f) {
        RunFor(GetParam().expectedSeconds - 0.1f);
        EXPECT_EQ(calls, 0);
    }
    RunFor(0.2f);
    EXPECT_EQ(calls, 1);
    RunFor(20);
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Deaths, RespawnCountdownTest,
                         ::testing::Values(CountdownCase{"FirstDeath", {3, 6, 9}, 1, 3},
                                           CountdownCase{"SecondDeath", {3, 6, 9}, 2, 6},
                                           CountdownCase{"BeyondTheRowsRepeatsTheLast", {3, 6}, 4, 6},
                                           CountdownCase{"NoRowsIsImmediate", {}, 1, 0}),
                         [](const auto& testCase) { return testCase.param.name; });

TEST_F(RespawnHeroManagerTest, ADeathDuringACountdownRestartsIt) {
    RespawnHeroManager::Settings settings;
    settings.respawnTimes = {4};
    auto& manager = engine::GameObject::Create("Respawn").AddComponent<RespawnHeroManager>(settings);
    Hero& hero = engine::GameObject::Create("Hero").AddComponent<TestHero>();
    std::vector<std::string> calls;
    manager.HeroDeath(hero, [&calls](Hero&) { calls.push_back("first"); });
    RunFor(3);
    manager.HeroDeath(hero, [&calls](Hero&) { calls.push_back("second"); });
    RunFor(3);
    EXPECT_TRUE(calls.empty());
    RunFor(1.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

}  // namespace
}  // namespace tarnvale::test
