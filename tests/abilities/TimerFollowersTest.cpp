// Abilities that work on every second of a period follow their timer only
// for that period: used again and again through a fight, they hold no more
// than after their first use.
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "abilities/LionSmashingBlades.h"
#include "abilities/SnakeStiflingCloud.h"
#include "platform/engine/Ref.h"
#include "tests/abilities/HeroKitSupport.h"

namespace tarnvale {
namespace {

using P = ParameterEnum;

class TimerFollowersTest;

struct TimerCase {
    const char* name;
    // The ability, held by the fixture's hero.
    std::function<AbilityBase&(TimerFollowersTest&)> make;
    // The owner's animation call that sets the period going.
    std::function<void(GamePersonAnimation&)> call;
    float period;
    float cooldown;
    // Fresh timers a use makes; the timer manager keeps its own note of each.
    int timersPerUse;
};
void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }

class TimerFollowersTest : public test::HeroKitFixture, public ::testing::WithParamInterface<TimerCase> {
public:
    template <class T>
    T& Make(tarnvale::Parameters bag, const std::string& id) {
        return Held<T>(std::move(bag), id);
    }

    // One use: pressed, the animation's call, the period through and the cooldown over.
    void UseOnce(AbilityBase& ability) {
        ASSERT_TRUE(ability.Run());
        GetParam().call(*bridge);
        tokensWorking = engine::Subscription::LiveTokens();
        Run(GetParam().period + 0.5f);
        Run(GetParam().cooldown + 0.5f);
    }

    int tokensWorking = 0;
};

const TimerCase kTimerCases[] = {
    {"LionBlades",
     [](TimerFollowersTest& t) -> AbilityBase& {
         return t.Make<LionSmashingBlades>(Parameters{{P::COOLDOWN, "2"}, {P::RADIUS, "3"}}, "lionSmashingBlades");
     },
     [](GamePersonAnimation& bridge) { bridge.OnCustomThreeCall.Raise(); }, 4, 2, 1},
    {"SnakeCloud",
     [](TimerFollowersTest& t) -> AbilityBase& {
         return t.Make<SnakeStiflingCloud>(Parameters{{P::COOLDOWN, "1"},
                                                      {P::TIME, "2"},
                                                      {P::RADIUS, "3"},
                                                      {P::DAMAGE_COEF, "1"},
                                                      {P::ATTACK_SPEED_COEF, "0.5"}},
                                           "snakeStiflingCloud");
     },
     [](GamePersonAnimation& bridge) { bridge.OnCustomTwoCall.Raise(); }, 2, 1, 0},
};

TEST_P(TimerFollowersTest, EveryUseLetsGoOfItsSecondsWhenThePeriodEnds) {
    MakeKitHero(1000);
    test::HitRecorder& near = Enemy({0, 0, 2});
    AbilityBase& ability = GetParam().make(*this);
    const engine::Ref<AbilityBase> alive(&ability);

    UseOnce(ability);
    const std::size_t firstHits = near.hits.size();
    EXPECT_GT(firstHits, 0u) << "the period did its work";
    // The first use makes what the ability keeps for good (its cooldown timer among them).
    const int tokensAfterFirst = engine::Subscription::LiveTokens();

    constexpr int kMoreUses = 5;
    for (int use = 0; use < kMoreUses; ++use) UseOnce(ability);
    EXPECT_EQ(near.hits.size(), (kMoreUses + 1) * firstHits);
    EXPECT_TRUE(alive);
    const int tokensAfterAll = engine::Subscription::LiveTokens();
    EXPECT_GT(tokensWorking, tokensAfterAll) << "the seconds were followed while the last period ran";
    EXPECT_LE(tokensAfterAll, tokensAfterFirst + kMoreUses * GetParam().timersPerUse);
}

INSTANTIATE_TEST_SUITE_P(Abilities, TimerFollowersTest, ::testing::ValuesIn(kTimerCases),
                         [](const ::testing::TestParamInfo<TimerCase>& tp) { return std::string(tp.param.name); });

}  // namespace
}  // namespace tarnvale
