/*
 * Gives std::vector list operations with int positions and errors raised as exceptions. Index
 * checks come before any change, so a rejected index leaves the array as it was. Remove, Contains
 * and the neighbour lookups compare through ElementEquals, which raises on an absent element,
 * while IndexOf uses plain equality. Searches that return an element return a copy, or T{} when
 * nothing matches. Methods taking a callable differ when it is absent: the predicate searches and
 * RemoveAll raise, ConvertAll raises only for a non-empty array, and DoForAll does nothing.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/tools/Errors.h"
#include "foundation/tools/TextFormat.h"

namespace tarnvale {

namespace array_detail {

// Backs IsArray: vectors with any allocator and built-in arrays of known length count, so int[3]
// does and std::array does not.
template <class T>
struct IsArrayType : std::false_type {};
template <class T, class A>
struct IsArrayType<std::vector<T, A>> : std::true_type {};
template <class T, std::size_t N>
struct IsArrayType<T[N]> : std::true_type {};

// The element's own equality: asking an absent element is a caller error.
template <class T, class U>
bool ElementEquals(const T& element, const U& value) {
    // Only the element is checked, not the value. A scan raises only if it reaches an absent
    // element before a match.
    if (TextFormat::IsAbsent(element)) throw NullReferenceError();
    return element == value;
}

// Called ahead of the loops, so an absent predicate raises even when the array is empty.
template <class F>
void RequirePresent(const F& callable) {
    if (TextFormat::IsAbsent(callable)) throw NullReferenceError();
}

// Keeps index checks signed: compared directly with a size_t, an index of -1 would turn into a
// huge positive number. Sizes must fit in an int.
inline int Length(std::size_t size) { return static_cast<int>(size); }

}  // namespace array_detail

// List operations on the plain arrays the game keeps its collections in.
// Growing and shrinking replace the caller's array; bad indices and slices
// raise (these are the only game-side errors that throw).
class ArrayExtensions {
public:
    template <class Sequence>
    static auto ToArray(const Sequence& sequence) {
        using T = std::remove_cvref_t<decltype(*std::begin(sequence))>;
        // The element type loses const and reference, so a std::set<int> gives a std::vector<int>.
        return std::vector<T>(std::begin(sequence), std::end(sequence));
    }

    template <class Collection>
    static bool IsNullOrEmpty(const Collection& collection) {
        return std::empty(collection);
    }
    template <class Collection>
    static bool IsNullOrEmpty(const Collection* collection) {
        return collection == nullptr || std::empty(*collection);
    }

    // Whether the static type is an array type; the value is not looked at.
    template <class T>
    static constexpr bool IsArray(const T&) {
        return array_detail::IsArrayType<std::remove_cvref_t<T>>::value;
    }

    template <class T>
    static std::vector<T> OrEmpty(const std::vector<T>* a) {
        // The result is a separate copy, so changing it does not reach the source.
        return a == nullptr ? std::vector<T>() : *a;
    }

    // ---- growing --------------------------------------------------------
    template <class T>
    static void Add(std::vector<T>& a, std::type_identity_t<T> b) {
        // The element type is deduced from the array alone, so `b` converts to it. Being taken by
        // value, `b` may come from an element of `a`: growth cannot invalidate it.
        a.push_back(std::move(b));
    }

    template <class T>
    static void AddRange(std::vector<T>& a, const std::vector<T>& b) {
        const std::vector<T> copy = b;  // `b` may be `a` itself
        a.insert(a.end(), copy.begin(), copy.end());
    }

    template <class T>
    static void Insert(std::vector<T>& a, int index, std::type_identity_t<T> b) {
        // An index equal to the size is allowed and appends.
        if (index < 0 || index > array_detail::Length(a.size())) throw ArgumentOutOfRangeError("index");
        a.insert(a.begin() + index, std::move(b));
    }

    template <class T>
    static void InsertRange(std::vector<T>& a, int index, const std::vector<T>& b) {
        if (index < 0 || index > array_detail::Length(a.size())) throw ArgumentOutOfRangeError("index");
        // The copy lets an array be inserted into itself, which vector::insert does not permit
        // with its own iterators: {1, 2} inserted into itself at 1 gives {1, 1, 2, 2}.
        const std::vector<T> copy = b;
        a.insert(a.begin() + index, copy.begin(), copy.end());
    }

    // ---- shrinking ------------------------------------------------------
    template <class T, class U>
    static bool Remove(std::vector<T>& a, const U& b) {
        // Only the first match goes: removing 4 from {4, 7, 4} leaves {7, 4}.
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (array_detail::ElementEquals(a[i], b)) {
                RemoveAt(a, static_cast<int>(i));
                return true;
            }
        }
        return false;
    }

    // Tests each element once, in order; the element that moves into a
    // removed one's place is tested next.
    template <class T, class Match>
    static void RemoveAll(std::vector<T>& a, const Match& match) {
        array_detail::RequirePresent(match);
        std::size_t i = 0;
        while (i < a.size()) {
            if (match(a[i])) {
                // The position stays put because the next element has just moved into it. Each
                // erase shifts the tail, so many removals from a long array are costly.
                a.erase(a.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }

    template <class T>
    static void RemoveAt(std::vector<T>& a, int index) {
        // Unlike in Insert, an index equal to the size is rejected, as no element stands there.
        if (index < 0 || index >= array_detail::Length(a.size())) throw ArgumentOutOfRangeError("index");
        a.erase(a.begin() + index);
    }

    template <class T>
    static void Clear(std::vector<T>& a) {
        // Replacing the vector also gives up its storage, where clear() would keep the capacity.
        a = std::vector<T>();
    }

    // ---- in place -------------------------------------------------------
    template <class T>
    static std::vector<T>& Fill(std::vector<T>& a, const std::type_identity_t<T>& b) {
        // Overwrites the elements already there; the length does not change, so an empty array
        // stays empty.
        std::fill(a.begin(), a.end(), b);
        return a;
    }

    template <class T>
    static std::vector<T>& Swap(std::vector<T>& a, int fromIndex, int toIndex) {
        const int n = array_detail::Length(a.size());
        // Both positions are checked before the swap. When both are bad, the error names
        // fromIndex.
        if (fromIndex < 0 || fromIndex >= n) throw ArgumentOutOfRangeError("fromIndex");
        if (toIndex < 0 || toIndex >= n) throw ArgumentOutOfRangeError("toIndex");
        std::swap(a[static_cast<std::size_t>(fromIndex)], a[static_cast<std::size_t>(toIndex)]);
        return a;
    }

    // `comparison` answers below / equal to / above zero; absent: the
    // element type's own order. Equal elements keep their order.
    template <class T>
    static std::vector<T>& Sort(
        std::vector<T>& a, const std::type_identity_t<std::function<int(const T&, const T&)>>& comparison = nullptr) {
        if (comparison) {
            // Turns the three-way answer into the strict "comes before" that stable_sort needs. An
            // answer of 0 puts neither element first, so their order is kept; treating 0 as
            // "before" would break the sort's contract.
            std::stable_sort(a.begin(), a.end(), [&](const T& x, const T& y) { return comparison(x, y) < 0; });
        } else {
            std::stable_sort(a.begin(), a.end());
        }
        return a;
    }
    // clang-format off
    template <class T, class Comparison>
        requires(!std::is_same_v<std::remove_cvref_t<Comparison>, std::function<int(const T&, const T&)>> &&
                 !std::is_null_pointer_v<std::remove_cvref_t<Comparison>>)
    static std::vector<T>& Sort(std::vector<T>& a, const Comparison& comparison) {
        // clang-format on
        return Sort(a, std::function<int(const T&, const T&)>(comparison));
    }

    // ---- new arrays -----------------------------------------------------
    template <class T, class... More>
    static std::vector<T> Concat(const std::vector<T>& a, const More&... more) {
        // Starts from a copy of `a`, then appends the others from left to right. Each may be a
        // vector or a pointer to one, as AppendAll has an overload for both.
        std::vector<T> out = a;
        (AppendAll(out, more), ...);
        return out;
    }
    // The further arrays as a list; an absent one (a null pointer) counts as empty.
    template <class T>
    static std::vector<T> ConcatList(const std::vector<T>& a, const std::vector<const std::vector<T>*>& list) {
        std::vector<T> out = a;
        for (const std::vector<T>* b : list) {
            if (b != nullptr) out.insert(out.end(), b->begin(), b->end());
        }
        return out;
    }

    // Elements from `fromIndex` up to (not including) the end position `count`.
    template <class T>
    static std::vector<T> Slice(const std::vector<T>& a, int fromIndex, int count) {
        const int n = array_detail::Length(a.size());
        // Slicing never gives an empty result: an empty array fails here, and equal start and end
        // positions fail below. From {10, 20, 30, 40}, positions 1 and 3 give {20, 30}.
        if (fromIndex < 0 || fromIndex >= n) throw ArgumentOutOfRangeError("fromIndex");
        if (count <= 0 || count > n) throw ArgumentOutOfRangeError("count");
        if (fromIndex >= count) throw ArgumentError("fromIndex >= count");
        return std::vector<T>(a.begin() + fromIndex, a.begin() + count);
    }
    template <class T>
    static std::vector<T> Slice(const std::vector<T>& a, int fromIndex) {
        return Slice(a, fromIndex, array_detail::Length(a.size()));
    }

    template <class T>
    static std::vector<T> Copy(const std::vector<T>& a) {
        // Elements are copied one by one; if they are pointers, both arrays point at the same
        // objects.
        return a;
    }

    template <class T, class Converter>
    static auto ConvertAll(const std::vector<T>& a, const Converter& converter) {
        using U = std::remove_cvref_t<std::invoke_result_t<const Converter&, const T&>>;
        std::vector<U> out;
        // Checked before the converter, so an empty array gives an empty result even without one.
        if (a.empty()) return out;
        if (TextFormat::IsAbsent(converter)) throw ArgumentNullError("converter");
        out.reserve(a.size());
        for (const T& element : a) out.push_back(converter(element));
        return out;
    }

    // ---- searching ------------------------------------------------------
    template <class T, class U>
    static bool Contains(const std::vector<T>& a, const U& o) {
        // Stops at the first match, so an absent element behind it is not reached and does not
        // raise.
        for (const T& element : a) {
            if (array_detail::ElementEquals(element, o)) return true;
        }
        return false;
    }
    template <class T, class U>
    static bool Contains(const std::vector<T>* a, const U& o) {
        return a != nullptr && Contains(*a, o);
    }

    // Standard equality: absent elements compare like any other value.
    template <class T, class U>
    static int IndexOf(const std::vector<T>& a, const U& o) {
        // Returns the lowest matching position, or -1 when there is none.
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] == o) return static_cast<int>(i);
        }
        return -1;
    }

    // A matching element that is itself absent does not count.
    template <class T, class Match>
    static bool Exists(const std::vector<T>& a, const Match& match) {
        array_detail::RequirePresent(match);
        for (const T& element : a) {
            // The first match settles the answer; later elements are not tested.
            if (match(element)) return !TextFormat::IsAbsent(element);
        }
        return false;
    }

    template <class T, class Match>
    static T Find(const std::vector<T>& a, const Match& match) {
        array_detail::RequirePresent(match);
        for (const T& element : a) {
            if (match(element)) return element;
        }
        // A default result looks the same as a found default: for int, 0 may mean either.
        // FindIndex tells them apart.
        return T{};
    }

    template <class T, class Match>
    static std::vector<T> FindAll(const std::vector<T>& a, const Match& match) {
        array_detail::RequirePresent(match);
        // Matches keep their order, and no match gives an empty array.
        std::vector<T> out;
        for (const T& element : a) {
            if (match(element)) out.push_back(element);
        }
        return out;
    }

    template <class T, class Match>
    static int FindIndex(const std::vector<T>& a, const Match& match) {
        array_detail::RequirePresent(match);
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (match(a[i])) return static_cast<int>(i);
        }
        return -1;
    }

    template <class T>
    static T First(const std::vector<T>& a) {
        // An empty array gives T{}, since front() on an empty vector is undefined.
        return a.empty() ? T{} : a.front();
    }
    template <class T>
    static T Last(const std::vector<T>& a) {
        return a.empty() ? T{} : a.back();
    }

    // ---- neighbours -----------------------------------------------------
    // The element after the first one equal to `o`; the last element is never
    // compared, so a value standing only last gives the default.
    template <class T, class U>
    static T Next(const std::vector<T>& a, const U& o) {
        // Written as i + 1 < size because size() - 1 would wrap round on an empty array.
        for (std::size_t i = 0; i + 1 < a.size(); ++i) {
            if (array_detail::ElementEquals(a[i], o)) return a[i + 1];
        }
        return T{};
    }
    template <class T, class U>
    static T NextLoop(const std::vector<T>& a, const U& o) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            // The remainder wraps the last position to the first: in {1, 2, 3}, looking up 3 at
            // position 2 gives (2 + 1) % 3 = 0, so 1. A single element is its own neighbour.
            if (array_detail::ElementEquals(a[i], o)) return a[(i + 1) % a.size()];
        }
        return T{};
    }
    // The element before the first one (from position 1 on) equal to `o`.
    template <class T, class U>
    static T Previous(const std::vector<T>& a, const U& o) {
        // Position 0 has nothing before it and is not compared, so in {5, 6, 5} the value 5 is
        // found at position 2 and gives 6.
        for (std::size_t i = 1; i < a.size(); ++i) {
            if (array_detail::ElementEquals(a[i], o)) return a[i - 1];
        }
        return T{};
    }
    template <class T, class U>
    static T PreviousLoop(const std::vector<T>& a, const U& o) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            // Position 0 is handled apart because i - 1 would wrap round in an unsigned type. In
            // {1, 2, 3}, looking up 1 gives 3.
            if (array_detail::ElementEquals(a[i], o)) return i == 0 ? a.back() : a[i - 1];
        }
        return T{};
    }

    // ---- text and iteration ---------------------------------------------
    template <class T>
    static std::string ToString(const std::vector<T>& a, std::string_view separator) {
        std::string out;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (TextFormat::IsAbsent(a[i])) throw NullReferenceError();
            // The separator goes only between elements: three elements get two, and one gets none.
            if (i > 0) out.append(separator);
            out += TextFormat::ToText(a[i]);
        }
        return out;
    }

    template <class T, class Action>
    static void DoForAll(std::vector<T>& a, const Action& m, bool forwardOrder = true) {
        if (TextFormat::IsAbsent(m)) return;
        if (forwardOrder) {
            // The size is read again on each step, so the pass follows a change in length. The
            // action gets the element itself and may alter it in place.
            for (std::size_t i = 0; i < a.size(); ++i) m(a[i]);
        } else {
            // The test compares before it decrements, so size 3 visits 2, 1, 0 and an empty array
            // ends at once without wrapping.
            for (std::size_t i = a.size(); i-- > 0;) m(a[i]);
        }
    }

private:
    template <class T>
    static void AppendAll(std::vector<T>& out, const std::vector<T>& more) {
        // No protective copy as in AddRange: Concat passes its own new array as `out`, which
        // cannot be `more`.
        out.insert(out.end(), more.begin(), more.end());
    }
    template <class T>
    static void AppendAll(std::vector<T>& out, const std::vector<T>* more) {
        // A null pointer adds nothing, as in ConcatList.
        if (more != nullptr) out.insert(out.end(), more->begin(), more->end());
    }
};

}  // namespace tarnvale
