/*
 * Checks that Curve follows a cubic Hermite span between neighbouring keys, holds the end values
 * outside them and survives a trip through JSON. A key is written as time, value, in tangent and
 * out tangent. Two shared constant curves are each read at a table of times, and the remaining
 * cases build their own.
 */
#include "platform/engine/Curve.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tarnvale {
namespace {

using engine::Curve;
using engine::CurveKey;

struct CurvePoint {
    const char* name;
    float t;
    float expected;
};

void PrintTo(const CurvePoint& c, std::ostream* os) { *os << c.name; }

// The linear key pair used by the tweens: (0, 0, in 0, out 1), (1, 1, in 1, out 0).
const Curve kIdentity({{0, 0, 0, 1}, {1, 1, 1, 0}});
// Flat tangents: the smooth step 3s^2 - 2s^3 from 0 at t = 2 up to 4 at t = 4.
const Curve kEase({{2, 0, 0, 0}, {4, 4, 0, 0}});

class IdentityCurveTest : public ::testing::TestWithParam<CurvePoint> {};

TEST_P(IdentityCurveTest, MapsTToTInsideAndClampsOutside) {
    EXPECT_NEAR(kIdentity.Evaluate(GetParam().t), GetParam().expected, 1e-6f);
}

// Both tangents that face the span equal its slope of 1, so the cubic becomes a straight line. The
// zero tangents on the outer sides have no effect: -2 reads 0 and 7 reads 1.
INSTANTIATE_TEST_SUITE_P(Points, IdentityCurveTest,
                         ::testing::Values(CurvePoint{"Start", 0, 0}, CurvePoint{"Tenth", 0.1f, 0.1f},
                                           CurvePoint{"Third", 1 / 3.f, 1 / 3.f}, CurvePoint{"Half", 0.5f, 0.5f},
                                           CurvePoint{"End", 1, 1}, CurvePoint{"BeforeTheFirstKey", -2, 0},
                                           CurvePoint{"AfterTheLastKey", 7, 1}),
                         [](const ::testing::TestParamInfo<CurvePoint>& p) { return std::string(p.param.name); });

class EaseCurveTest : public ::testing::TestWithParam<CurvePoint> {};

TEST_P(EaseCurveTest, FollowsTheHermiteBasisBetweenKeys) {
    EXPECT_NEAR(kEase.Evaluate(GetParam().t), GetParam().expected, 1e-5f);
}

// s = (t - 2) / 2; value = 4 * (3s^2 - 2s^3).
INSTANTIATE_TEST_SUITE_P(Points, EaseCurveTest,
                         ::testing::Values(CurvePoint{"Quarter", 2.5f, 4 * 0.15625f}, CurvePoint{"Half", 3, 2},
                                           CurvePoint{"ThreeQuarters", 3.5f, 4 * 0.84375f}, CurvePoint{"Before", 0, 0},
                                           CurvePoint{"After", 9, 4}),
                         [](const ::testing::TestParamInfo<CurvePoint>& p) { return std::string(p.param.name); });

TEST(CurveTest, SlopesShapeTheSpanAndKeysAreSortedWhateverTheirOrder) {
    // Same ends as a straight line but leaving at slope 3: above the line early on.
    const Curve steep({{1, 1, 0, 0}, {0, 0, 0, 3}});
    // The key at time 1 was passed first, so finding time 0 in front shows that the constructor
    // sorts.
    EXPECT_EQ(steep.Keys().front().time, 0.0f);
    // s = 0.25: h10 * 3 + h01 * 1 = 0.140625 * 3 + 0.15625.
    EXPECT_NEAR(steep.Evaluate(0.25f), 0.578125f, 1e-5f);
    // The arguments are time, value, time, value. Time 0.5 is a quarter of the way to 2, and a
    // quarter of the way from 10 to 20 is 12.5.
    EXPECT_NEAR(Curve::Linear(0, 10, 2, 20).Evaluate(0.5f), 12.5f, 1e-5f);
}

TEST(CurveTest, ANonFiniteTangentStepsAndAnEmptyCurveReadsZero) {
    const float inf = std::numeric_limits<float>::infinity();
    // The infinite tangent makes the first span hold 1 until time 1 is reached, where the value
    // jumps to 5. It affects that span alone: the next one has finite tangents and is already
    // falling towards 0 at 1.5.
    const Curve step({{0, 1, 0, inf}, {1, 5, 0, 0}, {2, 0, 0, 0}});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
    EXPECT_LT(step.Evaluate(1.5f), 5.0f);
    EXPECT_EQ(Curve().Evaluate(3), 0.0f);
    // With a single key there is no span to evaluate, so its value holds at times before it too.
    EXPECT_EQ(Curve({{1, 7, 0, 0}}).Evaluate(-5), 7.0f);
}

TEST(CurveTest, RoundTripsThroughData) {
    const nlohmann::json j = kEase;
    EXPECT_EQ(j.get<Curve>(), kEase);
    // Fields left out read as 0. The second entry therefore sorts ahead of the one at time 1 and
    // becomes the first key.
    const Curve partial = nlohmann::json::parse(R"([{"time": 1, "value": 2}, {"value": 9}])").get<Curve>();
    ASSERT_EQ(partial.Keys().size(), 2u);
    EXPECT_EQ(partial.Keys()[0].value, 9.0f) << "a key without a time is at 0";
    EXPECT_EQ(partial.Keys()[1].outTangent, 0.0f);
}

}  // namespace
}  // namespace tarnvale
