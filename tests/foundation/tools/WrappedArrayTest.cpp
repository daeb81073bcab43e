/*
 * Checks WrappedArray, an indexable wrapper over a vector, and Provider, a chain of nodes that is
 * built and edited through its first node. Several tests run a sequence of operations on one
 * object, so an expected list depends on the calls above it and a step cannot be moved or dropped
 * alone. Looking for a neighbour or an end element that does not exist depends on the element
 * type: int throws, while a pointer gives null.
 */
#include "foundation/tools/WrappedArray.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/tools/Provider.h"

namespace tarnvale {
namespace {

// A length alone fills the array with zeros. Valid indexes run from 0 to length - 1, so 3 and -1
// both throw on an array of three. A fill value adds no element by itself.
TEST(WrappedArrayTest, ConstructorsAndIndexer) {
    EXPECT_TRUE(WrappedArray<int>().IsEmpty());
    WrappedArray<int> sized(3);
    EXPECT_EQ(sized.Length(), 3);
    EXPECT_EQ(sized[2], 0);
    sized[1] = 9;
    EXPECT_EQ(sized.Array(), (std::vector<int>{0, 9, 0}));
    EXPECT_THROW(sized[3], ArgumentOutOfRangeError);
    EXPECT_THROW(sized[-1], ArgumentOutOfRangeError);
    EXPECT_TRUE(WrappedArray<int>::FromFillValue(5).IsEmpty());
}

TEST(WrappedArrayTest, MembersFollowTheArrayHelpers) {
    WrappedArray<std::string> w(std::vector<std::string>{"A", "B"});
    EXPECT_EQ(w.Add("C"), "C");
    w.InsertRange(1, {"X", "Y"});
    EXPECT_EQ(w.Array(), (std::vector<std::string>{"A", "X", "Y", "B", "C"}));
    EXPECT_TRUE(w.Remove("X"));
    EXPECT_FALSE(w.Remove("Q"));
    // The list is A, Y, B, C at this point; the result is the number of elements removed.
    EXPECT_EQ(w.RemoveAll([](const std::string& s) { return s == "Y" || s == "B"; }), 2);
    EXPECT_EQ(w.Array(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(w.Swap(0, 1).Array(), (std::vector<std::string>{"C", "A"}));
    EXPECT_EQ(w.Sort().Array(), (std::vector<std::string>{"A", "C"}));
    // Slice leaves w as it was: the Concat below still starts from A, C.
    EXPECT_EQ(w.Slice(1).Array(), (std::vector<std::string>{"C"}));
    EXPECT_THROW(w.Slice(1, 1), ArgumentError);
    EXPECT_EQ(w.ConvertAll([](const std::string& s) { return s.size(); }).Array(), (std::vector<std::size_t>{1, 1}));
    const WrappedArray<std::string> other(std::vector<std::string>{"Z"});
    // A null entry in the list of arrays is skipped, not an error.
    EXPECT_EQ(w.Concat(std::vector<const WrappedArray<std::string>*>{&other, nullptr}).Array(),
              (std::vector<std::string>{"A", "C", "Z"}));
    EXPECT_TRUE(w.Contains("C"));
    EXPECT_TRUE(w.Exists([](const std::string& s) { return s == "A"; }));
    w.Clear();
    EXPECT_TRUE(w.IsEmpty());
}

TEST(WrappedArrayTest, NeighboursRaiseForValueTypesWhereTheArrayHelperGivesTheDefault) {
    // Next and Previous take an element, not an index: Next(1) is the value after the 1. The loop
    // versions wrap round at the ends, where the plain ones throw.
    WrappedArray<int> values(std::vector<int>{1, 2, 3});
    EXPECT_EQ(values.Next(1), 2);
    EXPECT_EQ(values.NextLoop(3), 1);
    EXPECT_EQ(values.PreviousLoop(1), 3);
    EXPECT_THROW(values.Next(3), ArgumentOutOfRangeError);
    EXPECT_THROW(values.Previous(1), ArgumentOutOfRangeError);
    EXPECT_THROW(WrappedArray<int>().First(), ArgumentOutOfRangeError);

    int a = 1;
    int b = 2;
    WrappedArray<int*> refs(std::vector<int*>{&a, nullptr, &b});
    // b is last and a is first, so null here means "no neighbour" and is not the null stored at
    // index 1.
    EXPECT_EQ(refs.Next(&b), nullptr);
    EXPECT_EQ(refs.Previous(&a), nullptr);
    EXPECT_EQ(refs.IndexOf(nullptr), 1);  // standard equality accepts absent elements
    EXPECT_EQ(WrappedArray<int*>().Last(), nullptr);
}

TEST(WrappedArrayTest, ToStringWritesNullForAbsentElements) {
    std::string s = "x";
    WrappedArray<std::string*> w(std::vector<std::string*>{&s, nullptr});
    EXPECT_EQ(w.ToString(","), "x,null");
}

TEST(ProviderTest, SingleNode) {
    Provider<std::string> p("A");
    EXPECT_EQ(p.Count(), 1);
    EXPECT_TRUE(p.IsLast());
    EXPECT_FALSE(p.RemoveNext());
    EXPECT_FALSE(p.RemoveLast());
    EXPECT_EQ(p[0], "A");
    EXPECT_THROW(p[1], ArgumentOutOfRangeError);
    EXPECT_THROW(p[-1], ArgumentOutOfRangeError);
}

TEST(ProviderTest, ChainOperations) {
    Provider<std::string> p("A");
    p.AddNext("B");
    p.AddNextRange(std::vector<std::string>{"C", "D", "B"});
    // New nodes go to the end of the chain, in the order given.
    EXPECT_EQ(p.ToArray(), (std::vector<std::string>{"A", "B", "C", "D", "B"}));
    EXPECT_FALSE(p.RemoveItem("A"));  // never the node it is called on
    // The first match goes and the B at the end stays.
    EXPECT_TRUE(p.RemoveItem("B"));
    EXPECT_EQ(p.ToArray(), (std::vector<std::string>{"A", "C", "D", "B"}));
    // Takes the trailing B; RemoveNext then takes the C right behind the head, which leaves A, D.
    EXPECT_TRUE(p.RemoveLast());
    EXPECT_TRUE(p.RemoveNext());
    EXPECT_EQ(p.ToArray(), (std::vector<std::string>{"A", "D"}));
    EXPECT_TRUE(p.Contains("D"));
    EXPECT_FALSE(p.Contains("C"));
    std::vector<std::string> seen;
    // Visits from the end of the chain back to the head, the reverse of ToArray.
    p.DoForAll([&](const std::string& s) { seen.push_back(s); });
    EXPECT_EQ(seen, (std::vector<std::string>{"D", "A"}));
    p.RemoveAllNext();
    EXPECT_TRUE(p.IsLast());
}

TEST(ProviderTest, EnumeratorWalksTheChain) {
    Provider<std::string> p("A");
    p.AddNext("B");
    auto e = p.GetEnumerator();
    // Before the first MoveNext and after the failed one, Current gives an empty string and does
    // not throw.
    EXPECT_EQ(e.Current(), "");
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), "A");
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), "B");
    EXPECT_FALSE(e.MoveNext());
    EXPECT_EQ(e.Current(), "");
    auto stopped = p.GetEnumerator();
    stopped.Dispose();
    EXPECT_FALSE(stopped.MoveNext());
    EXPECT_THROW(stopped.Reset(), NotImplementedError);
}

// Nested node destructors would need stack space for each of the 200001 nodes, the head and 200000
// items, and could overflow the stack. Getting past reset() is the check.
TEST(ProviderTest, LongChainsDoNotRecurseOnDestruction) {
    auto p = std::make_unique<Provider<int>>(0);
    std::vector<int> items(200000, 1);
    p->AddNextRange(items);
    EXPECT_EQ(p->Count(), 200001);
    p.reset();
}

}  // namespace
}  // namespace tarnvale
