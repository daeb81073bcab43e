/*
 * Drives crow abilities on a hero at the origin and compares range, damage, targets, mana and live
 * arrows with numbers worked out by hand. The aimed abilities share one path: Run starts the aim,
 * TapAt points it, and an event raised on the bridge releases the arrow. RunFor then gives the
 * arrows time to fly and hit. The accurate shot is passive instead and changes the hero as soon as
 * it is held.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/CrowAccurateShot.h"
#include "abilities/CrowArrowOfFate.h"
#include "abilities/CrowRainOfArrows.h"
#include "abilities/CrowShotTheCrow.h"
#include "tests/abilities/AimedKitSupport.h"

namespace tarnvale {
namespace {

using P = ParameterEnum;

// ---- accurate shot

struct RangeCase {
    std::string name;
    int base;
    std::string radius;
    int range;
};

class CrowAccurateShotRangeTest : public test::HeroKitFixture, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(CrowAccurateShotRangeTest, TheRangeBecomesTheRadiusRoundedHalfUp) {
    MakeKitHero();
    const RangeCase& tested = GetParam();
    auto& shot = Held<CrowAccurateShot>(Parameters{{P::RADIUS, tested.radius}});
    // GetAttackRange returns the step from the base to the new range, so the sum is compared. A
    // radius below the base gives a negative step.
    EXPECT_EQ(tested.base + shot.GetAttackRange(tested.base), tested.range);
}

// The values fit adding a half to the step and cutting the fraction off toward zero. Base 5,
// radius 7.5: 2.5 + 0.5 = 3, range 8. Base 10, radius 7.2: -2.8 + 0.5 = -2.3, cut to -2, range 8,
// where a floor would give 7.
INSTANTIATE_TEST_SUITE_P(Ranges, CrowAccurateShotRangeTest,
                         ::testing::Values(RangeCase{"JustBelowHalf", 5, "7.4", 7}, RangeCase{"Half", 5, "7.5", 8},
                                           RangeCase{"Whole", 5, "9", 9},
                                           RangeCase{"BelowTheBaseTruncatesTheStepUp", 10, "7.2", 8},
                                           RangeCase{"FarBelowTheBase", 10, "3.9", 5}),
                         [](const auto& tested) { return tested.param.name; });

class CrowAccurateShotTest : public test::HeroKitFixture {};

TEST_F(CrowAccurateShotTest, OpenItLengthensTheHerosRangeAndRaisesItsDamageThroughTheLayer) {
    test::KitHero& crow = MakeKitHero();
    // Both values are read before the ability is held, because holding it changes them.
    const int baseRange = crow.AttackRange();
    const float baseDamage = crow.Damage();
    auto& shot = Held<CrowAccurateShot>(Parameters{{P::RADIUS, "7.5"}, {P::DAMAGE_COEF, "0.25"}});
    EXPECT_EQ(crow.AttackRange(), 8);
    EXPECT_FLOAT_EQ(crow.Damage(), baseDamage * 1.25f);
    EXPECT_FLOAT_EQ(shot.GetDamage(40), 10) << "40 becomes 50";
    EXPECT_TRUE(shot.EffectIsActive());

    // Losing the level must take the bonus off the hero and out of the getters without any time
    // passing.
    shot.LevelDowngrade();
    EXPECT_EQ(crow.AttackRange(), baseRange);
    EXPECT_FLOAT_EQ(crow.Damage(), baseDamage);
    EXPECT_EQ(shot.GetAttackRange(5), 0);
    EXPECT_FLOAT_EQ(shot.GetDamage(40), 0);
    EXPECT_FALSE(shot.EffectIsActive());
    EXPECT_FALSE(shot.Run()) << "a passive is never started";
}

// ---- shot the crow

struct LaneCase {
    std::string name;
    std::vector<engine::Vector3> enemies;  // the crow stands at the origin facing +X
    int chosen;                            // index into enemies, -1 for none
};

class CrowShotTheCrowTargetTest : public test::HeroKitFixture, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(CrowShotTheCrowTargetTest, TheNearestInTheLaneAheadOrBehind) {
    MakeKitHero();
    std::vector<GamePerson*> placed;
    for (const engine::Vector3& at : GetParam().enemies) placed.push_back(&Enemy(at));
    auto& shot = Held<CrowShotTheCrow>(Parameters{{P::COOLDOWN, "5"}});
    // The index is converted only when it is not negative; -1 as std::size_t would be a huge
    // index.
    GamePerson* expected = GetParam().chosen < 0 ? nullptr : placed[static_cast<std::size_t>(GetParam().chosen)];
    EXPECT_EQ(shot.GetTarget(CrowShotTheCrow::kSearchRange), expected);
}

// The lane runs along X through the crow: 0.9 to the side is still inside, 1.5 is not. Distance
// counts only among enemies in the lane, which is why the one at 20 beats the one at 10.
INSTANTIATE_TEST_SUITE_P(
    Lanes, CrowShotTheCrowTargetTest,
    ::testing::Values(LaneCase{"NearButAsideLosesToFarStraightAhead", {{10, 0, 1.5f}, {20, 0, 0}}, 1},
                      LaneCase{"OnlyOneStraightBehind", {{-5, 0, 0}}, 0},
                      LaneCase{"BehindIsNearerThanAhead", {{12, 0, 0}, {-6, 0, 0.5f}}, 1},
                      LaneCase{"InsideTheHalfWidth", {{8, 0, -0.9f}}, 0},
                      LaneCase{"NobodyInTheLane", {{10, 0, 3}, {0, 0, -4}}, -1},
                      LaneCase{"BeyondTheSearchRange", {{31, 0, 0}}, -1},
                      LaneCase{"ATieGoesToTheEarlierListed", {{7, 0, 0}, {-7, 0, 0}}, 0},
                      LaneCase{"HeightDoesNotTakeItOutOfTheLane", {{9, 3, 0.5f}}, 0}),
    [](const auto& tested) { return tested.param.name; });

class CrowShotTheCrowTest : public test::AimedKitFixture {
protected:
    // Main and lesser homing arrows share a template path, so homingShots collects both. The
    // coefficients 2 and 0.5 differ, so the size of a hit tells which arrow made it.
    CrowShotTheCrow& Shot() {
        CrowShotTheCrow::Settings settings;
        settings.arrowWithoutTargetTemplate.path = "Shots/TestStraight";
        settings.arrowWithTargetTemplate.path = "Shots/TestHoming";
        settings.additionalArrowTemplate.path = "Shots/TestHoming";
        return HeldWith<CrowShotTheCrow>(settings, Parameters{{P::MANA_COST, "15"},
                                                              {P::COOLDOWN, "6"},
                                                              {P::TARGET_DAMAGE_COEF, "2"},
                                                              {P::RADIUS, "3"},
                                                              {P::AROUND_DAMAGE_COEF, "0.5"}});
    }
    // A failed ASSERT leaves only this helper, not the calling test, and it needs the void return
    // type.
    void Fire(CrowShotTheCrow& shot, const engine::Vector3& at) {
        ASSERT_TRUE(shot.Run());
        TapAt(at);
        ASSERT_EQ(shot.State(), AbilityState::Activating);
        bridge->OnCustomTwoCall.Raise();
    }
};

TEST_F(CrowShotTheCrowTest, TheMainArrowFindsTheTargetAndLesserArrowsTheEnemiesAroundIt) {
    test::KitHero& crow = MakeKitHero();
    // With a radius of 3 around (12, 0, 0), the neighbours at 2.5 and about 2.24 are in reach and
    // the one at 8 is not.
    auto& target = Touchable({12, 0, 0});
    auto& near = Touchable({12, 0, 2.5f});
    auto& alsoNear = Touchable({14, 0, -1});
    auto& far = Touchable({12, 0, 8});
    auto& shot = Shot();
    Fire(shot, {10, 0, 0});
    EXPECT_EQ(shot.Target(), &target);
    EXPECT_EQ(shot.State(), AbilityState::Recharge);
    EXPECT_EQ(crow.mana, 85);
    EXPECT_EQ(Live(homingShots), 3) << "the main arrow and one for each enemy around the target";
    EXPECT_TRUE(straightShots.empty());
    RunFor(2);
    // A list of one value means a single hit: the target gets the main arrow and no lesser one.
    EXPECT_EQ(target.hits, std::vector<float>{crow.Damage() * 2});
    EXPECT_EQ(near.hits, std::vector<float>{crow.Damage() * 0.5f});
    EXPECT_EQ(alsoNear.hits, std::vector<float>{crow.Damage() * 0.5f});
    EXPECT_TRUE(far.hits.empty());
}

TEST_F(CrowShotTheCrowTest, WithNobodyInTheLaneOneArrowFliesStraightAheadAndStopsInTheFirstItMeets) {
    test::KitHero& crow = MakeKitHero();
    auto& aside = Touchable({10, 0, 3});
    auto& shot = Shot();
    Fire(shot, {10, 0, 0});
    EXPECT_EQ(shot.Target(), nullptr);
    ASSERT_EQ(Live(straightShots), 1);
    EXPECT_TRUE(homingShots.empty());
    // Something steps into the arrow's way after the aim.
    auto& first = Touchable({8, 0, 0});
    // Both enemies stand in the lane, so placing them before the shot would have given the ability
    // a target and sent a homing arrow instead.
    auto& second = Touchable({9.5f, 0, 0});
    RunFor(0.5f);
    EXPECT_EQ(first.hits, std::vector<float>{crow.Damage() * 2});
    EXPECT_TRUE(second.hits.empty()) << "the arrow stopped in the first enemy";
    EXPECT_TRUE(aside.hits.empty());
}

TEST_F(CrowShotTheCrowTest, TheTargetIsKeptUntilTheNextRun) {
    MakeKitHero();
    auto& target = Touchable({-5, 0, 0});
    auto& shot = Shot();
    Fire(shot, {5, 0, 0});
    ASSERT_EQ(shot.Target(), &target) << "the lane runs behind the crow too";
    RunFor(0.5f);
    EXPECT_EQ(shot.Target(), &target);
    // Half a second into a cooldown of 6 the ability is still recharging, and Reset clears that so
    // Run can start again. Run itself forgets the old target, before any tap.
    shot.Reset();
    ASSERT_TRUE(shot.Run());
    EXPECT_EQ(shot.Target(), nullptr);
}

// ---- arrow of fate

struct WidthCase {
    std::string name;
    std::string radius;
    bool asideIsHit;
};

class CrowArrowOfFateTest : public test::AimedKitFixture, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(CrowArrowOfFateTest, ItPiercesEveryEnemyInARowAndItsWidthIsTheRadius) {
    test::KitHero& crow = MakeKitHero();
    // The row stands within the flight of 30. The enemy aside is 1.5 off the line: an arrow 1 wide
    // reaches 0.5 to each side, one 4 wide reaches 2.
    std::vector<test::TouchableEnemy*> row{&Touchable({5, 0, 0}), &Touchable({12, 0, 0}), &Touchable({25, 0, 0})};
    auto& aside = Touchable({8, 0, 1.5f});
    auto& beyond = Touchable({33, 0, 0});
    CrowArrowOfFate::Settings settings;
    settings.arrowTemplate.path = "Shots/TestWide";
    auto& arrow = HeldWith<CrowArrowOfFate>(
        settings,
        Parameters{
            {P::MANA_COST, "20"}, {P::COOLDOWN, "8"}, {P::RADIUS, GetParam().radius}, {P::TARGET_DAMAGE_COEF, "1.5"}});
    ASSERT_TRUE(arrow.Run());
    TapAt({10, 0, 0});
    bridge->OnCustomOneCall.Raise();
    ASSERT_EQ(Live(straightShots), 1);
    const auto* volume = straightShots.front()->GetComponent<engine::Collider>();
    // Read from the collider of the arrow in flight, so this covers the parsed radius as it was
    // applied to the launched copy.
    EXPECT_FLOAT_EQ(volume->Size().x, std::stof(GetParam().radius));
    EXPECT_FLOAT_EQ(volume->Size().z, 1.2f) << "only the width follows the radius";
    RunFor(1.5f);
    const std::vector<float> hit{crow.Damage() * 1.5f};
    // Each list must hold exactly one value: passing through an enemy counts as one hit, however
    // long the arrow overlaps it.
    for (const test::TouchableEnemy* enemy : row) EXPECT_EQ(enemy->hits, hit);
    EXPECT_EQ(aside.hits.empty(), !GetParam().asideIsHit);
    EXPECT_TRUE(beyond.hits.empty()) << "the arrow flies 30";
    EXPECT_EQ(crow.mana, 80);
    EXPECT_EQ(arrow.State(), AbilityState::Recharge);
}

INSTANTIATE_TEST_SUITE_P(Widths, CrowArrowOfFateTest,
                         ::testing::Values(WidthCase{"Narrow", "1", false}, WidthCase{"Wide", "4", true}),
                         [](const auto& tested) { return tested.param.name; });

}  // namespace
}  // namespace tarnvale
