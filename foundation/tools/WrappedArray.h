/*
 * Wraps one std::vector that is its only state, so length and emptiness are read from it at each
 * call and stay right after changes made through Array(). Edits work on that vector in place
 * through ArrayExtensions, while slices, filters, conversions and concatenations return a new
 * wrapper and leave this one as it was. Lookups by value go through IndexOf, and the neighbour
 * methods build on the index it gives. The references from operator[] and Array() follow the
 * vector's own rules, so growth can invalidate a reference to an element.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/tools/ArrayExtensions.h"
#include "foundation/tools/Errors.h"
#include "foundation/tools/TextFormat.h"

namespace tarnvale {

// An object owning one array, with the array helpers as members. Searches use
// the element type's standard equality, so absent elements are fine here.
template <class T>
class WrappedArray {
public:
    WrappedArray() = default;
    explicit WrappedArray(std::vector<T> array) : array_(std::move(array)) {}
    // A positive capacity sets the length, not just reserved room: 3 gives Length() 3 with three
    // value-initialised elements, while 0 or a negative number gives an empty array.
    explicit WrappedArray(int capacity) : array_(capacity > 0 ? static_cast<std::size_t>(capacity) : 0) {}
    // Fills an array that starts empty, so the result is empty: the fill
    // value has no length to go with it.
    static WrappedArray FromFillValue(const T& fillValue) {
        WrappedArray wrapped;
        wrapped.Fill(fillValue);
        return wrapped;
    }

    const std::vector<T>& Array() const { return array_; }
    std::vector<T>& Array() { return array_; }
    int Length() const { return static_cast<int>(array_.size()); }
    bool IsEmpty() const { return array_.empty(); }

    // Valid indices run from 0 to Length() - 1. The check comes before the cast to std::size_t,
    // which would turn -1 into a huge number.
    T& operator[](int index) {
        CheckIndex(index);
        return array_[static_cast<std::size_t>(index)];
    }
    const T& operator[](int index) const {
        CheckIndex(index);
        return array_[static_cast<std::size_t>(index)];
    }

    T Add(const T& item) {
        ArrayExtensions::Add(array_, item);
        return item;
    }
    void AddRange(const std::vector<T>& range) { ArrayExtensions::AddRange(array_, range); }
    void Insert(int index, const T& item) { ArrayExtensions::Insert(array_, index, item); }
    void InsertRange(int index, const std::vector<T>& range) { ArrayExtensions::InsertRange(array_, index, range); }
    bool Remove(const T& item) {
        // One index is looked up and removed, so duplicates of the item stay in the array.
        const int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    template <class Match>
    int RemoveAll(const Match& match) {
        // The result is the difference in length: 5 elements before and 3 after give 2.
        const int before = Length();
        ArrayExtensions::RemoveAll(array_, match);
        return before - Length();
    }
    void RemoveAt(int index) { ArrayExtensions::RemoveAt(array_, index); }
    void Clear() { ArrayExtensions::Clear(array_); }
    // Returns this same object, as Swap and Sort do, so calls can be chained without copying the
    // array.
    WrappedArray& Fill(const T& value) {
        ArrayExtensions::Fill(array_, value);
        return *this;
    }
    WrappedArray& Swap(int fromIndex, int toIndex) {
        ArrayExtensions::Swap(array_, fromIndex, toIndex);
        return *this;
    }
    WrappedArray& Sort(const std::function<int(const T&, const T&)>& comparison = nullptr) {
        ArrayExtensions::Sort(array_, comparison);
        return *this;
    }

    template <class Match>
    T Find(const Match& match) const {
        return ArrayExtensions::Find(array_, match);
    }
    template <class Match>
    int FindIndex(const Match& match) const {
        return ArrayExtensions::FindIndex(array_, match);
    }
    template <class Match>
    WrappedArray FindAll(const Match& match) const {
        return WrappedArray(ArrayExtensions::FindAll(array_, match));
    }
    template <class Match>
    bool Exists(const Match& match) const {
        // Stands before the loop so that match is checked even for an empty array, where the loop
        // would not touch it.
        array_detail::RequirePresent(match);
        for (const T& element : array_) {
            if (match(element)) return true;
        }
        return false;
    }
    template <class Action>
    void DoForAll(const Action& action) {
        ArrayExtensions::DoForAll(array_, action, true);
    }

    WrappedArray Slice(int fromIndex, int count) const {
        return WrappedArray(ArrayExtensions::Slice(array_, fromIndex, count));
    }
    WrappedArray Slice(int fromIndex) const { return WrappedArray(ArrayExtensions::Slice(array_, fromIndex)); }
    WrappedArray Copy() const { return WrappedArray(array_); }
    template <class Converter>
    auto ConvertAll(const Converter& converter) const {
        auto converted = ArrayExtensions::ConvertAll(array_, converter);
        // The element type comes from the helper's result, so the new wrapper can hold another
        // type than this one.
        return WrappedArray<typename decltype(converted)::value_type>(std::move(converted));
    }
    // This object's elements, then each argument's; an absent one (null) is empty.
    WrappedArray Concat(const std::vector<const std::vector<T>*>& arrays) const {
        return WrappedArray(ArrayExtensions::ConcatList(array_, arrays));
    }
    WrappedArray Concat(const std::vector<const WrappedArray*>& arrays) const {
        // Starts from a copy, so this object may appear among its own arguments: [1, 2] joined
        // with itself gives [1, 2, 1, 2]. Null entries add nothing.
        std::vector<T> out = array_;
        for (const WrappedArray* other : arrays) {
            if (other != nullptr) out.insert(out.end(), other->array_.begin(), other->array_.end());
        }
        return WrappedArray(std::move(out));
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int IndexOf(const T& item) const { return ArrayExtensions::IndexOf(array_, item); }

    // Where the array helper would give the default, a reference-like element
    // type gets the default and a value type raises.
    T First() const { return IsEmpty() ? NoElement() : array_.front(); }
    T Last() const { return IsEmpty() ? NoElement() : array_.back(); }
    T Next(const T& item) const {
        const int index = IndexOf(item);
        // A missing item and the last item both have no next: in [a, b, c], c has index 2, and 2 +
        // 1 reaches Length().
        if (index < 0 || index + 1 >= Length()) return NoElement();
        return array_[static_cast<std::size_t>(index + 1)];
    }
    T NextLoop(const T& item) const {
        const int index = IndexOf(item);
        if (index < 0) return NoElement();
        // Wraps past the end: in [a, b, c], c gives (2 + 1) % 3 = 0, so a. Length() cannot be 0
        // here, because the item was found.
        return array_[static_cast<std::size_t>((index + 1) % Length())];
    }
    T Previous(const T& item) const {
        const int index = IndexOf(item);
        // Index 0 has no predecessor here, while PreviousLoop answers it with the last element.
        if (index <= 0) return NoElement();
        return array_[static_cast<std::size_t>(index - 1)];
    }
    T PreviousLoop(const T& item) const {
        const int index = IndexOf(item);
        if (index < 0) return NoElement();
        return index == 0 ? array_.back() : array_[static_cast<std::size_t>(index - 1)];
    }

    // Absent elements are written "null".
    std::string ToString(std::string_view separator) const {
        std::string out;
        for (std::size_t i = 0; i < array_.size(); ++i) {
            // Separators go only between elements: a, null and b with a comma give "a,null,b", and
            // an empty array gives an empty string.
            if (i > 0) out.append(separator);
            out += TextFormat::ToTextOrNull(array_[i]);
        }
        return out;
    }

private:
    static constexpr bool kReferenceLike =
        std::is_pointer_v<T> || textformat_detail::IsRef<T>::value || textformat_detail::IsSmartPointer<T>::value ||
        textformat_detail::IsOptional<T>::value || textformat_detail::IsFunction<T>::value;

    static T NoElement() {
        // Chosen at compile time, so T{} is not instantiated for a value type, which therefore
        // needs no default constructor for First() or Next() to compile.
        if constexpr (kReferenceLike) {
            return T{};
        } else {
            throw ArgumentOutOfRangeError("index");
        }
    }
    void CheckIndex(int index) const {
        if (index < 0 || index >= Length()) throw ArgumentOutOfRangeError("index");
    }

    std::vector<T> array_;
};

}  // namespace tarnvale
