/*
 * Checks the array helpers on std::vector: some change the given array in place, others, such as
 * Slice, Concat and ConvertAll, return a new one. The tests fix the edges: which positions are
 * accepted, which parameter an error names, what comes back when nothing matches, and how an
 * absent array, passed as a null pointer, or an empty std::function is taken.
 */
#include "foundation/tools/ArrayExtensions.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tarnvale {
namespace {

using Strings = std::vector<std::string>;

// Runs f and gives the parameter name carried by the error. Without an error the marker text comes
// back, so the comparison fails readably; an error of another type passes through and fails the
// test.
template <class F>
std::string OutOfRangeParam(F&& f) {
    try {
        f();
    } catch (const ArgumentOutOfRangeError& e) {
        return e.ParamName();
    }
    return "<no error>";
}

TEST(ArrayExtensionsTest, AddGrowsByOne) {
    Strings a;
    ArrayExtensions::Add(a, std::string("A"));
    EXPECT_EQ(a, Strings{"A"});
    ArrayExtensions::AddRange(a, Strings{"B", "C"});
    EXPECT_EQ(a, (Strings{"A", "B", "C"}));
    ArrayExtensions::AddRange(a, a);  // the array itself as the range
    // The range is the array being grown, so its three elements must be read as they were before
    // the growth: 3 + 3 = 6.
    EXPECT_EQ(a.size(), 6u);
}

// A position equal to the length appends, so 2 is valid for two elements; 5 is one past that limit
// for four. A rejected call leaves the size alone.
TEST(ArrayExtensionsTest, InsertAcceptsZeroToLength) {
    Strings a{"A", "B"};
    ArrayExtensions::Insert(a, 2, std::string("C"));
    EXPECT_EQ(a, (Strings{"A", "B", "C"}));
    ArrayExtensions::Insert(a, 0, std::string("Z"));
    EXPECT_EQ(a, (Strings{"Z", "A", "B", "C"}));
    EXPECT_EQ(OutOfRangeParam([&] { ArrayExtensions::Insert(a, -1, std::string("x")); }), "index");
    EXPECT_EQ(OutOfRangeParam([&] { ArrayExtensions::Insert(a, 5, std::string("x")); }), "index");
    EXPECT_EQ(a.size(), 4u);
}

struct InsertRangeCase {
    int index;
    Strings expected;
};
// Readable test names.
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const InsertRangeCase& c) { return os << c.index; }

class InsertRangeTest : public ::testing::TestWithParam<InsertRangeCase> {};

TEST_P(InsertRangeTest, MovesTheTailUpByTheRangeLength) {
    Strings a{"A", "B", "C"};
    ArrayExtensions::InsertRange(a, GetParam().index, Strings{"X", "Y"});
    EXPECT_EQ(a, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, InsertRangeTest,
                         ::testing::Values(InsertRangeCase{0, {"X", "Y", "A", "B", "C"}},
                                           InsertRangeCase{1, {"A", "X", "Y", "B", "C"}},
                                           InsertRangeCase{3, {"A", "B", "C", "X", "Y"}}));

TEST(ArrayExtensionsTest, InsertRangeRejectsBadIndex) {
    Strings a{"A"};
    EXPECT_EQ(OutOfRangeParam([&] { ArrayExtensions::InsertRange(a, 2, Strings{"X"}); }), "index");
}

// Remove takes out the first match only and reports whether there was one. RemoveAt needs an
// existing element, so unlike Insert it rejects a position equal to the length.
TEST(ArrayExtensionsTest, RemoveAndRemoveAt) {
    Strings a{"A", "B", "A"};
    EXPECT_TRUE(ArrayExtensions::Remove(a, std::string("A")));
    EXPECT_EQ(a, (Strings{"B", "A"}));
    EXPECT_FALSE(ArrayExtensions::Remove(a, std::string("Q")));
    ArrayExtensions::RemoveAt(a, 1);
    EXPECT_EQ(a, Strings{"B"});
    EXPECT_EQ(OutOfRangeParam([&] { ArrayExtensions::RemoveAt(a, 1); }), "index");
    EXPECT_EQ(OutOfRangeParam([&] { ArrayExtensions::RemoveAt(a, -1); }), "index");
}

// The neighbouring 2s at positions 1 and 2 show that a removal does not make the walk skip the
// next element, and the record shows that the predicate sees the original array in order.
TEST(ArrayExtensionsTest, RemoveAllTestsEachElementOnceAndRemovesNeighbours) {
    std::vector<int> a{1, 2, 2, 3, 2};
    std::vector<int> tested;
    ArrayExtensions::RemoveAll(a, [&](int v) {
        tested.push_back(v);
        return v == 2;
    });
    EXPECT_EQ(a, (std::vector<int>{1, 3}));
    EXPECT_EQ(tested, (std::vector<int>{1, 2, 2, 3, 2}));
    std::function<bool(const int&)> absent;
    EXPECT_THROW(ArrayExtensions::RemoveAll(a, absent), NullReferenceError);
}

TEST(ArrayExtensionsTest, ClearFillSwapSort) {
    std::vector<int> a{3, 1, 2};
    ArrayExtensions::Fill(a, 7);
    EXPECT_EQ(a, (std::vector<int>{7, 7, 7}));
    a = {3, 1, 2};
    ArrayExtensions::Swap(a, 0, 2);
    EXPECT_EQ(a, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(OutOfRangeParam([&] { ArrayExtensions::Swap(a, 3, 0); }), "fromIndex");
    EXPECT_EQ(OutOfRangeParam([&] { ArrayExtensions::Swap(a, 0, -1); }), "toIndex");
    ArrayExtensions::Sort(a);
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3}));
    // The comparison returns an int whose sign gives the order: y - x is negative when x is
    // larger, so larger values come first.
    ArrayExtensions::Sort(a, [](const int& x, const int& y) { return y - x; });
    EXPECT_EQ(a, (std::vector<int>{3, 2, 1}));
    ArrayExtensions::Clear(a);
    EXPECT_TRUE(a.empty());
}

struct SliceCase {
    int from;
    int count;
    Strings expected;
};
// Readable test names.
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const SliceCase& c) { return os << c.from; }

class SliceTest : public ::testing::TestWithParam<SliceCase> {};

// The second number is the position just past the slice, not a length: from 1 to 3 takes positions
// 1 and 2, B and C.
TEST_P(SliceTest, CountIsTheEndPosition) {
    const Strings a{"A", "B", "C", "D"};
    EXPECT_EQ(ArrayExtensions::Slice(a, GetParam().from, GetParam().count), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, SliceTest,
                         ::testing::Values(SliceCase{1, 3, {"B", "C"}}, SliceCase{0, 4, {"A", "B", "C", "D"}},
                                           SliceCase{3, 4, {"D"}}));

TEST(ArrayExtensionsTest, SliceErrors) {
    const Strings a{"A", "B", "C", "D"};
    try {
        // Both numbers are in range but the slice would be empty, which is an error of its own
        // kind and not an empty result.
        ArrayExtensions::Slice(a, 2, 2);
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "fromIndex >= count");
    }
    EXPECT_EQ(OutOfRangeParam([&] { ArrayExtensions::Slice(a, 1, 5); }), "count");
    // Here 1 >= 0 holds as well, yet the error names count: the range checks come before the
    // comparison of the two. Likewise 4, 4 below is reported as a bad fromIndex.
    EXPECT_EQ(OutOfRangeParam([&] { ArrayExtensions::Slice(a, 1, 0); }), "count");
    EXPECT_EQ(OutOfRangeParam([&] { ArrayExtensions::Slice(a, 4, 4); }), "fromIndex");
    EXPECT_EQ(OutOfRangeParam([&] { ArrayExtensions::Slice(a, -1, 2); }), "fromIndex");
    // Without a count the slice runs to the end. The start must still be an existing element, so
    // an empty array has no valid start, not even 0.
    EXPECT_EQ(ArrayExtensions::Slice(a, 2), (Strings{"C", "D"}));
    EXPECT_EQ(OutOfRangeParam([&] { ArrayExtensions::Slice(Strings{}, 0); }), "fromIndex");
}

TEST(ArrayExtensionsTest, ConcatCopyConvertAll) {
    const std::vector<int> a{1, 2};
    const std::vector<int> b{3};
    EXPECT_EQ(ArrayExtensions::Concat(a, b, std::vector<int>{4, 5}), (std::vector<int>{1, 2, 3, 4, 5}));
    const std::vector<int>* absent = nullptr;
    EXPECT_EQ(ArrayExtensions::Concat(a, absent, b), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ArrayExtensions::ConcatList(a, {&b, nullptr, &a}), (std::vector<int>{1, 2, 3, 1, 2}));
    EXPECT_EQ(ArrayExtensions::Copy(a), a);
    EXPECT_EQ(ArrayExtensions::ConvertAll(a, [](int v) { return std::to_string(v * 10); }), (Strings{"10", "20"}));
    std::function<std::string(const int&)> none;
    // An empty array gives an empty result even without a converter; with elements the same
    // converter raises.
    EXPECT_TRUE(ArrayExtensions::ConvertAll(std::vector<int>{}, none).empty());
    EXPECT_THROW(ArrayExtensions::ConvertAll(a, none), ArgumentNullError);
}

TEST(ArrayExtensionsTest, SearchOperations) {
    const std::vector<int> a{5, 6, 7, 6};
    EXPECT_TRUE(ArrayExtensions::Contains(a, 7));
    EXPECT_FALSE(ArrayExtensions::Contains(std::vector<int>{}, 7));
    const std::vector<int>* none = nullptr;
    EXPECT_FALSE(ArrayExtensions::Contains(none, 7));
    EXPECT_EQ(ArrayExtensions::IndexOf(a, 6), 1);
    EXPECT_EQ(ArrayExtensions::IndexOf(a, 9), -1);
    auto isSix = [](int v) { return v == 6; };
    EXPECT_EQ(ArrayExtensions::Find(a, isSix), 6);
    // No match gives the default value, 0, which cannot be told from a found 0; FindIndex and
    // Exists can tell them apart.
    EXPECT_EQ(ArrayExtensions::Find(a, [](int v) { return v > 100; }), 0);
    EXPECT_EQ(ArrayExtensions::FindAll(a, isSix), (std::vector<int>{6, 6}));
    EXPECT_EQ(ArrayExtensions::FindIndex(a, isSix), 1);
    EXPECT_EQ(ArrayExtensions::FindIndex(a, [](int) { return false; }), -1);
    EXPECT_TRUE(ArrayExtensions::Exists(a, isSix));
    // A value type never counts as absent, but nothing matching is no match.
    EXPECT_FALSE(ArrayExtensions::Exists(a, [](int v) { return v > 100; }));
    EXPECT_EQ(ArrayExtensions::First(a), 5);
    EXPECT_EQ(ArrayExtensions::Last(a), 6);
    EXPECT_EQ(ArrayExtensions::First(std::vector<int>{}), 0);
}

// Contains walks from the front and raises at an absent element it meets: &x at position 0 is
// found before the null at 1, while the search for &y has to pass it. IndexOf compares nulls as
// plain values and finds both.
TEST(ArrayExtensionsTest, AbsentElementsRaiseInEqualitySearchesButNotInIndexOf) {
    int x = 1;
    int y = 2;
    std::vector<int*> a{&x, nullptr, &y};
    EXPECT_TRUE(ArrayExtensions::Contains(a, &x));
    EXPECT_THROW(ArrayExtensions::Contains(a, &y), NullReferenceError);
    EXPECT_EQ(ArrayExtensions::IndexOf(a, static_cast<int*>(nullptr)), 1);
    EXPECT_EQ(ArrayExtensions::IndexOf(a, &y), 2);
    // A matching element that is itself absent does not count.
    EXPECT_FALSE(ArrayExtensions::Exists(a, [](int* p) { return p == nullptr; }));
    EXPECT_THROW(ArrayExtensions::ToString(a, ","), NullReferenceError);
}

// A missing neighbour gives the default, an empty string. The loop forms wrap at the ends, but a
// value that is not in the array has no neighbour even there.
TEST(ArrayExtensionsTest, Neighbours) {
    const Strings a{"A", "B", "C"};
    EXPECT_EQ(ArrayExtensions::Next(a, std::string("A")), "B");
    EXPECT_EQ(ArrayExtensions::Next(a, std::string("C")), "");
    EXPECT_EQ(ArrayExtensions::NextLoop(a, std::string("C")), "A");
    EXPECT_EQ(ArrayExtensions::NextLoop(a, std::string("Q")), "");
    EXPECT_EQ(ArrayExtensions::Previous(a, std::string("A")), "");
    EXPECT_EQ(ArrayExtensions::Previous(a, std::string("C")), "B");
    EXPECT_EQ(ArrayExtensions::PreviousLoop(a, std::string("A")), "C");
    EXPECT_EQ(ArrayExtensions::PreviousLoop(Strings{}, std::string("A")), "");
}

TEST(ArrayExtensionsTest, ToStringAndDoForAll) {
    std::vector<float> a{1.5f, 2.0f, 0.1f};
    EXPECT_EQ(ArrayExtensions::ToString(a, ", "), "1.5, 2, 0.1");
    EXPECT_EQ(ArrayExtensions::ToString(a, ""), "1.520.1");
    std::vector<float> seen;
    // The last argument, false, makes the walk go from the last element to the first.
    ArrayExtensions::DoForAll(
        a, [&](float v) { seen.push_back(v); }, false);
    EXPECT_EQ(seen, (std::vector<float>{0.1f, 2.0f, 1.5f}));
    std::function<void(float&)> none;
    ArrayExtensions::DoForAll(a, none);  // nothing happens
}

TEST(ArrayExtensionsTest, SmallHelpers) {
    EXPECT_TRUE(ArrayExtensions::IsNullOrEmpty(std::vector<int>{}));
    const std::vector<int>* none = nullptr;
    EXPECT_TRUE(ArrayExtensions::IsNullOrEmpty(none));
    EXPECT_TRUE(ArrayExtensions::OrEmpty(none).empty());
    EXPECT_TRUE(ArrayExtensions::IsArray(std::vector<int>{}));
    EXPECT_FALSE(ArrayExtensions::IsArray(3));
    const int raw[] = {1, 2};
    EXPECT_EQ(ArrayExtensions::ToArray(raw), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace tarnvale
