#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/CoreExtension.h"
#include "foundation/tools/EnumExtension.h"
#include "foundation/tools/Extension.h"
#include "foundation/tools/VectorExtension.h"

namespace tarnvale {
namespace {

using namespace std::chrono;

TEST(ActionExtensionTest, EventWithoutSubscribersIsNotCalled) {
    engine::Event<void(int, std::string)> event;
    EXPECT_FALSE(ActionExtension::SafeInvoke(event, 1, std::string("x")));
    engine::Event<int*(int)> query;
    int fallback = 0;
    EXPECT_EQ(ActionExtension::SafeInvoke(query, 3, &fallback), &fallback);
}

TEST(ActionExtensionTest, SubscribersRunInOrderAndTheLastResultWins) {
    engine::Event<void(int, float, bool, char)> event;
    std::vector<std::string> calls;
    auto first = event.Subscribe([&](int a, float b, bool c, char d) {
        calls.push_back("1:" + std::to_string(a) + std::to_string(static_cast<int>(b)) + (c ? "t" : "f") + d);
    });
    auto second = event.Subscribe([&](int, float, bool, char) { calls.push_back("2"); });
    EXPECT_TRUE(ActionExtension::SafeInvoke(event, 4, 2.0f, true, 'z'));
    EXPECT_EQ(calls, (std::vector<std::string>{"1:42tz", "2"}));

    engine::Event<int()> values;
    auto a = values.Subscribe([] { return 1; });
    auto b = values.Subscribe([] { return 2; });
    EXPECT_EQ(ActionExtension::SafeInvoke(values, -1), 2);
    a.Release();
    b.Release();
    EXPECT_EQ(ActionExtension::SafeInvoke(values, -1), -1);
}

TEST(ActionExtensionTest, SingleCallbacks) {
    std::function<void(int)> none;
    EXPECT_FALSE(ActionExtension::SafeInvoke(none, 1));
    int got = 0;
    std::function<void(int)> set = [&](int v) { got = v; };
    EXPECT_TRUE(ActionExtension::SafeInvoke(set, 5));
    EXPECT_EQ(got, 5);
    std::function<std::string(int, int)> join = [](int x, int y) { return std::to_string(x + y); };
    EXPECT_EQ(ActionExtension::SafeInvoke(join, 1, 2, std::string("d")), "3");
    std::function<std::string(int, int)> missing;
    EXPECT_EQ(ActionExtension::SafeInvoke(missing, 1, 2, std::string("d")), "d");
}

TEST(CoreExtensionTest, PlainReferenceTests) {
    int x = 5;
    int* none = nullptr;
    EXPECT_TRUE(CoreExtension::IsNull(none));
    EXPECT_FALSE(CoreExtension::IsNull(&x));
    EXPECT_EQ(CoreExtension::ToNullableString(none), std::nullopt);
    EXPECT_EQ(CoreExtension::ToNullableString(&x), "5");
    EXPECT_EQ(CoreExtension::Or(none, &x), &x);
    EXPECT_TRUE(CoreExtension::IsNullOrEmpty(std::optional<std::string>()));
    EXPECT_TRUE(CoreExtension::IsNullOrEmpty(std::string()));
    EXPECT_FALSE(CoreExtension::IsNullOrEmpty(std::string("a")));
    EXPECT_EQ(CoreExtension::OrEmpty(std::optional<std::string>()), "");
    EXPECT_EQ(CoreExtension::OrEmpty(std::optional<std::string>("q")), "q");
}

enum class Flags : int { None = 0, A = 1, B = 2, C = 4 };
constexpr Flags operator|(Flags x, Flags y) { return static_cast<Flags>(static_cast<int>(x) | static_cast<int>(y)); }
enum class Wide : std::uint64_t { High = 1ull << 63, Low = 1 };
enum class Other : int { A = 1 };

TEST(EnumExtensionTest, SharesAnyBit) {
    EXPECT_TRUE(EnumExtension::Contains(Flags::A | Flags::B, Flags::B));
    EXPECT_TRUE(EnumExtension::Contains(Flags::A, Flags::A | Flags::B));
    EXPECT_FALSE(EnumExtension::Contains(Flags::A | Flags::B, Flags::None));
    EXPECT_FALSE(EnumExtension::Contains(Flags::None, Flags::None));
    EXPECT_FALSE(EnumExtension::Contains(Flags::A, Flags::C));
    EXPECT_TRUE(EnumExtension::Contains(Wide::High, Wide::High));
    EXPECT_FALSE(EnumExtension::Contains(Wide::High, Wide::Low));
}

TEST(EnumExtensionTest, DifferentTypesRaiseTypeMismatch) {
    try {
        EnumExtension::Contains(Flags::A, Other::A);
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Type mismatch");
    }
}

enum class Switch : bool { Off = false, On = true };

TEST(EnumExtensionTest, UnsupportedUnderlyingTypeNamesTheEnumeration) {
    try {
        EnumExtension::Contains(Switch::On, Switch::On);
        FAIL();
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "The comparison of the type Switch is not implemented.");
    }
}

TEST(EnumExtensionTest, AnyAndAll) {
    EXPECT_FALSE(EnumExtension::ContainsAny(Flags::A, std::vector<Flags>{}));
    EXPECT_TRUE(EnumExtension::ContainsAll(Flags::A, std::vector<Flags>{}));
    EXPECT_TRUE(EnumExtension::ContainsAny(Flags::A | Flags::C, {Flags::B, Flags::C}));
    EXPECT_FALSE(EnumExtension::ContainsAll(Flags::A | Flags::C, {Flags::B, Flags::C}));
    EXPECT_TRUE(EnumExtension::ContainsAll(Flags::A | Flags::C, {Flags::A, Flags::C}));
}

struct WeekCase {
    int y;
    unsigned m;
    unsigned d;
    int week;
};
// Readable test names.
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const WeekCase& c) {
    return os << c.y << "-" << c.m << "-" << c.d;
}
class WeekOfYearTest : public ::testing::TestWithParam<WeekCase> {};
TEST_P(WeekOfYearTest, IsTheIsoWeek) {
    const auto& c = GetParam();
    EXPECT_EQ(Extension::GetWeekOfYear(year{c.y} / month{c.m} / day{c.d}), c.week);
}
INSTANTIATE_TEST_SUITE_P(Table, WeekOfYearTest,
                         ::testing::Values(WeekCase{2014, 12, 29, 1}, WeekCase{2016, 1, 1, 53},
                                           WeekCase{2015, 12, 31, 53}, WeekCase{2016, 1, 4, 1},
                                           WeekCase{2008, 12, 29, 1}, WeekCase{2010, 1, 3, 53},
                                           WeekCase{2021, 1, 3, 53}, WeekCase{2021, 6, 15, 24},
                                           WeekCase{2018, 12, 31, 1}, WeekCase{2020, 12, 31, 53},
                                           WeekCase{2019, 1, 1, 1}, WeekCase{2023, 1, 1, 52}));

TEST(ExtensionTest, ToStringArrayAndSwap) {
    EXPECT_EQ(Extension::ToStringArray(std::vector<float>{1.5f, 0.25f}), (std::vector<std::string>{"1.5", "0.25"}));
    std::vector<int> list{1, 2, 3};
    Extension::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    EXPECT_THROW(Extension::Swap(list, 0, 3), ArgumentOutOfRangeError);
    EXPECT_THROW(Extension::ToStringArray(std::vector<int*>{nullptr}), NullReferenceError);
}

TEST(VectorExtensionTest, Conversions) {
    const engine::Vector2 v2(1, 2);
    EXPECT_EQ(VectorExtension::ToVector3(v2, 3), engine::Vector3(1, 2, 3));
    EXPECT_EQ(VectorExtension::ToVector4(v2, 3, 4), engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ(VectorExtension::ToVector2(engine::Vector3(1, 2, 3)), v2);
    EXPECT_EQ(VectorExtension::ToVector4(engine::Vector3(1, 2, 3), 9), engine::Vector4(1, 2, 3, 9));
    EXPECT_EQ(VectorExtension::ToVector2(engine::Vector4(1, 2, 3, 4)), v2);
    EXPECT_EQ(VectorExtension::ToVector3(engine::Vector4(1, 2, 3, 4)), engine::Vector3(1, 2, 3));
    EXPECT_EQ(VectorExtension::GetSwap(v2), engine::Vector2(2, 1));
}

}  // namespace
}  // namespace tarnvale
