#include "platform/engine/Math.h"

#include <cmath>

#include <gtest/gtest.h>

namespace tarnvale {
namespace {

using namespace engine;

void ExpectVec(const Vector3& actual, const Vector3& expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

struct EulerCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

void PrintTo(const EulerCase& c, std::ostream* os) {
    *os << "euler (" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ") on (" << c.input.x << ", "
        << c.input.y << ", " << c.input.z << ")";
}

class EulerTest : public ::testing::TestWithParam<EulerCase> {};

// Left-handed, Y up: turning +90 about Y takes forward to the right, +90
// about X pitches forward down, +90 about Z takes right to up.
TEST_P(EulerTest, RotatesAsWorkedByHand) {
    const auto& c = GetParam();
    ExpectVec(Euler(c.euler) * c.input, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, EulerTest,
    ::testing::Values(EulerCase{{0, 90, 0}, {0, 0, 1}, {1, 0, 0}}, EulerCase{{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
                      EulerCase{{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
                      // Z first, then X, then Y: Z takes right to up, X takes up to forward, Y takes forward to right.
                      EulerCase{{90, 90, 90}, {1, 0, 0}, {1, 0, 0}},
                      // Forward: Z leaves it, X=90 pitches it down, Y leaves down.
                      EulerCase{{90, 90, 90}, {0, 0, 1}, {0, -1, 0}}, EulerCase{{0, 180, 0}, {0, 0, 1}, {0, 0, -1}}));

TEST(MathTest, EulerAnglesRoundTripIntoZeroTo360) {
    for (const Vector3 e : {Vector3(10, 20, 30), Vector3(350, 45, 270), Vector3(0, 300, 0), Vector3(80, 200, 10)}) {
        ExpectVec(ToEulerAngles(Euler(e)), e, 1e-2f);
    }
    ExpectVec(ToEulerAngles(Euler(-90, 0, 0)), Vector3(270, 0, 0), 1e-2f);
    ExpectVec(ToEulerAngles(Euler(0, -30, 0)), Vector3(0, 330, 0), 1e-2f);
}

TEST(MathTest, LookRotation) {
    ExpectVec(LookRotation(Vector3(1, 0, 0)) * Vector3(0, 0, 1), Vector3(1, 0, 0));
    ExpectVec(ToEulerAngles(LookRotation(Vector3(1, 0, 0))), Vector3(0, 90, 0), 1e-2f);
    ExpectVec(ToEulerAngles(LookRotation(Vector3(0, 0, -5))), Vector3(0, 180, 0), 1e-2f);
    // 45 degrees down toward +Z.
    ExpectVec(ToEulerAngles(LookRotation(Vector3(0, -1, 1))), Vector3(45, 0, 0), 1e-2f);
    // Straight up keeps a defined up: the old forward.
    const Quaternion up = LookRotation(Vector3(0, 1, 0));
    ExpectVec(up * Vector3(0, 0, 1), Vector3(0, 1, 0));
    ExpectVec(up * Vector3(0, 1, 0), Vector3(0, 0, -1));
    const Quaternion zero = LookRotation(Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(zero.w, 1.0f);
}

TEST(MathTest, SlerpLerpAndAngles) {
    const Quaternion a = Euler(0, 0, 0);
    const Quaternion b = Euler(0, 90, 0);
    ExpectVec(ToEulerAngles(Slerp(a, b, 0.5f)), Vector3(0, 45, 0), 1e-2f);
    ExpectVec(ToEulerAngles(Slerp(a, b, 2.0f)), Vector3(0, 90, 0), 1e-2f);  // clamped
    ExpectVec(ToEulerAngles(Lerp(a, b, 0.5f)), Vector3(0, 45, 0), 1e-2f);   // symmetric case: same as slerp
    EXPECT_NEAR(Angle(a, b), 90.0f, 1e-3f);
    EXPECT_NEAR(Angle(Vector3(1, 0, 0), Vector3(0, 0, 1)), 90.0f, 1e-4f);
    EXPECT_NEAR(Angle(Vector3(1, 0, 0), Vector3(-2, 0, 0)), 180.0f, 1e-4f);
    EXPECT_NEAR(Angle(Vector3(1, 1, 0), Vector3(1, 0, 0)), 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Angle(Vector3(0, 0, 0), Vector3(1, 0, 0)), 0.0f);
}

TEST(MathTest, ScalarHelpers) {
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_FLOAT_EQ(MoveTowards(5.0f, -5.0f, 2.0f), 3.0f);
    ExpectVec(MoveTowards(Vector3(0, 0, 0), Vector3(3, 4, 0), 2.5f), Vector3(1.5f, 2.0f, 0));
    ExpectVec(MoveTowards(Vector3(0, 0, 0), Vector3(3, 4, 0), 6.0f), Vector3(3, 4, 0));
    EXPECT_FLOAT_EQ(Repeat(7.5f, 3.0f), 1.5f);
    EXPECT_FLOAT_EQ(Repeat(-1.0f, 3.0f), 2.0f);  // keeps to [0, length) for negative t
    EXPECT_FLOAT_EQ(PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(PingPong(5.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(PingPong(1.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(LerpClamped(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(LerpClamped(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(LerpClamped(2.0f, 4.0f, 3.0f), 4.0f);
    EXPECT_FLOAT_EQ(InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
}

}  // namespace
}  // namespace tarnvale
