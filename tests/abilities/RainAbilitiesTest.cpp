// The crow's rain of arrows and the salamander's meteor rain: a tapped point,
// a visual at once and a strike on whoever stands there when it lands.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/CrowRainOfArrows.h"
#include "abilities/SalamanderMeteorRain.h"
#include "tests/abilities/AimedKitSupport.h"

namespace tarnvale {
namespace {

using P = ParameterEnum;

// One row of the suite: it holds what differs between the two rains, so the same test bodies run
// on both.
struct RainCase {
    std::string name;
    float delay;
    // The y the visual must have when the tapped point lies at y 0.
    float visualHeight;
    // Takes the base fixture because RainAbilitiesTest is not declared yet at this point; the
    // lambdas cast back down to it.
    std::function<TargetTapAbility&(test::AimedKitFixture&, tarnvale::Parameters)> make;
};

class RainAbilitiesTest : public test::AimedKitFixture, public ::testing::WithParamInterface<RainCase> {
protected:
    // The tests share mana 30, radius 3 and twice the hero's damage. Only the cooldown can be
    // changed, for the test that needs a second cast while the first strike is still pending.
    TargetTapAbility& Rain(const std::string& cooldown = "10") {
        return GetParam().make(
            *this, Parameters{{P::MANA_COST, "30"}, {P::COOLDOWN, cooldown}, {P::RADIUS, "3"}, {P::DAMAGE_COEF, "2"}});
    }
    // Goes through a whole cast: press, tap, then the animation event that spends the mana and
    // starts the strike's delay. A failed ASSERT leaves this helper but not the calling test, so
    // the later checks still run.
    void Cast(TargetTapAbility& rain, const engine::Vector3& at) {
        ASSERT_TRUE(rain.Run());
        TapAt(at);
        ASSERT_EQ(rain.State(), AbilityState::Activating);
        bridge->OnCustomThreeCall.Raise();
    }

public:
    // Public because the lambdas in the suite's instantiation call it from outside the class.
    template <class T, class Settings>
    T& Make(Settings settings, tarnvale::Parameters bag) {
        return HeldWith<T>(std::move(settings), std::move(bag), "rain");
    }
};

TEST_P(RainAbilitiesTest, TheStrikeLandsAfterItsDelayOnWhoeverIsInTheRadiusThen) {
    test::KitHero& caster = MakeKitHero();
    auto& leaves = Enemy({10, 0, 0});
    auto& comes = Enemy({20, 0, 0});
    // The rim enemy is 2.9 from the tapped point and inside the radius of 3; the next one is 3.5
    // away and outside it.
    auto& rim = Enemy({12.9f, 0, 0});
    auto& outside = Enemy({10, 0, 3.5f});
    TargetTapAbility& rain = Rain();
    const engine::Vector3 forward = caster.GetTransform().Forward();
    Cast(rain, {10, 0, 0});
    EXPECT_EQ(caster.GetTransform().Forward(), forward) << "the hero is not turned";
    EXPECT_EQ(caster.mana, 70);
    EXPECT_EQ(rain.State(), AbilityState::Recharge);
    EXPECT_FALSE(rain.TargetPoint().has_value()) << "the point is spent";
    ASSERT_EQ(Live(visuals), 1);
    const engine::Vector3 shown = visuals.front()->GetTransform().Position();
    EXPECT_NEAR(shown.x, 10, 1e-3);
    EXPECT_NEAR(shown.y, GetParam().visualHeight, 1e-3);
    EXPECT_TRUE(visuals.front()->GetComponentInChildren<engine::ParticleEmitter>()->IsPlaying());

    // The two swap roles while the strike is pending: this one ends 5 from the point, the other
    // about 1.4 from it. A strike that picked its targets at the tap would hit the wrong one.
    leaves.GetTransform().SetPosition({10, 0, 5});
    comes.GetTransform().SetPosition({9, 0, 1});
    caster.mana = 0;  // the strike is paid for at the cast
    // Stops 0.1 s short of the strike; the next run ends 0.1 s past it.
    RunFor(GetParam().delay - 0.1f);
    EXPECT_TRUE(comes.hits.empty()) << "nothing before the delay";
    RunFor(0.2f);
    const std::vector<float> struck{caster.Damage() * 2};
    EXPECT_EQ(test::HeroKitFixture::Amounts(comes), struck);
    EXPECT_EQ(test::HeroKitFixture::Amounts(rim), struck);
    EXPECT_TRUE(leaves.hits.empty()) << "it stood there at the tap, not at the strike";
    EXPECT_TRUE(outside.hits.empty());
    RunFor(3);
    EXPECT_EQ(comes.hits.size(), 1u) << "one strike per cast";
}

TEST_P(RainAbilitiesTest, ASecondCastBeforeTheFirstLandsStrikesAtItsOwnPoint) {
    MakeKitHero();
    auto& first = Enemy({10, 0, 0});
    auto& second = Enemy({-10, 0, 5});
    // With a cooldown of 0.5 s the ability is ready again after the 1 s run below, while the first
    // strike is still to come.
    TargetTapAbility& rain = Rain("0.5");
    Cast(rain, {10, 0, 0});
    RunFor(1);
    Cast(rain, {-10, 0, 5});
    // Counted from the first cast this is the delay plus 0.1 s. The second cast came 1 s later, so
    // its strike is still 0.9 s away.
    RunFor(GetParam().delay - 1 + 0.1f);
    EXPECT_EQ(first.hits.size(), 1u);
    EXPECT_TRUE(second.hits.empty());
    RunFor(1);
    EXPECT_EQ(first.hits.size(), 1u);
    EXPECT_EQ(second.hits.size(), 1u);
}

TEST_P(RainAbilitiesTest, TheStrikeLandsEvenAfterTheHeroFellButNotAfterTheAbilityWent) {
    test::KitHero& caster = MakeKitHero();
    auto& enemy = Enemy({10, 0, 0});
    TargetTapAbility& rain = Rain();
    Cast(rain, {10, 0, 0});
    caster.KillSelf();
    RunFor(GetParam().delay + 0.1f);
    EXPECT_EQ(enemy.hits.size(), 1u);

    caster.Spawn();
    // The first cast began a 10 s cooldown, so the ability is reset before it is cast again.
    rain.Reset();
    Cast(rain, {10, 0, 0});
    rain.Destroy();
    RunFor(GetParam().delay + 0.1f);
    EXPECT_EQ(enemy.hits.size(), 1u) << "the pending strike went with the ability";
}

TEST_P(RainAbilitiesTest, TheGamesPauseHoldsTheStrike) {
    MakeKitHero();
    auto& enemy = Enemy({10, 0, 0});
    GameManager* game = GameManager::Instance();
    ASSERT_NE(game, nullptr);
    game->StartGame();
    Cast(Rain(), {10, 0, 0});
    game->Pause();
    // Longer than the whole delay, so a strike that ignored the pause would have landed by now.
    RunFor(GetParam().delay + 1);
    EXPECT_TRUE(enemy.hits.empty());
    game->Resume();
    RunFor(GetParam().delay + 0.1f);
    EXPECT_EQ(enemy.hits.size(), 1u);
}

TEST_P(RainAbilitiesTest, ATapOnTheSkyLeavesItReadyAndItsEventDoesNothing) {
    test::KitHero& caster = MakeKitHero();
    // Stands at the origin, where a strike at a zero point would hit it if the event fired without
    // a tapped point.
    auto& enemy = Enemy({0, 0, 0});
    TargetTapAbility& rain = Rain();
    ASSERT_TRUE(rain.Run());
    TapSky();
    EXPECT_EQ(rain.State(), AbilityState::Ready);
    bridge->OnCustomThreeCall.Raise();
    RunFor(GetParam().delay + 0.1f);
    EXPECT_TRUE(enemy.hits.empty());
    EXPECT_TRUE(visuals.empty());
    EXPECT_EQ(caster.mana, 100);
}

// The last argument names each test after its row, so a failure shows which rain broke. The
// meteor's visual is expected at ground height, hence its 0.
INSTANTIATE_TEST_SUITE_P(
    Rains, RainAbilitiesTest,
    ::testing::Values(RainCase{"RainOfArrows", CrowRainOfArrows::kStrikeDelay, CrowRainOfArrows::kRainHeight,
                               [](test::AimedKitFixture& fixture, tarnvale::Parameters bag) -> TargetTapAbility& {
                                   CrowRainOfArrows::Settings settings;
                                   settings.rainTemplate.path = "Effects/TestVisual";
                                   // The cast holds because Rain() passes its own fixture. The
                                   // lambda's written return type matters too: without it the
                                   // ability would be returned by value.
                                   return static_cast<RainAbilitiesTest&>(fixture).Make<CrowRainOfArrows>(
                                       settings, std::move(bag));
                               }},
                      RainCase{"MeteorRain", SalamanderMeteorRain::kStrikeDelay, 0,
                               [](test::AimedKitFixture& fixture, tarnvale::Parameters bag) -> TargetTapAbility& {
                                   SalamanderMeteorRain::Settings settings;
                                   settings.meteorRainTempalte.path = "Effects/TestVisual";
                                   return static_cast<RainAbilitiesTest&>(fixture).Make<SalamanderMeteorRain>(
                                       settings, std::move(bag));
                               }}),
    [](const auto& tested) { return tested.param.name; });

}  // namespace
}  // namespace tarnvale
