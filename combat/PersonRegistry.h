#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

// An ordered list of persons held by weak reference, with the squared
// distance query the managers answer range questions with. A person that
// has been destroyed is skipped, never dereferenced. Person is the kind of
// person listed (the game person, seen from the units above the core).
//
// Range queries read a grid of buckets over the persons' positions. The
// positions are read once and kept until any placement in the scene or the
// list itself changes, so queries between two moves share one reading, and
// a query never sees an old position. The buckets are only built for the
// second query that finds nothing moved since the one before: when every
// query follows a move, a walk of the list is cheaper than a build.
template <class Person>
class PersonRegistry {
public:
    // False when the person is already listed.
    [[nodiscard]] bool Add(Person& person) {
        if (Contains(person)) return false;
        persons_.emplace_back(&person);
        ++listVersion_;
        return true;
    }
    [[nodiscard]] bool Remove(const Person& person) {
        const auto it = std::find_if(persons_.begin(), persons_.end(),
                                     [&person](const engine::Ref<Person>& held) { return held.Get() == &person; });
        if (it == persons_.end()) return false;
        persons_.erase(it);
        ++listVersion_;
        return true;
    }
    [[nodiscard]] bool Contains(const Person& person) const {
        return std::any_of(persons_.begin(), persons_.end(),
                           [&person](const engine::Ref<Person>& held) { return held.Get() == &person; });
    }

    // The listed persons within range (inclusive) of the position, in list
    // order; with skipDead the dead ones are left out. `found` is cleared
    // first.
    void InRange(const engine::Vector3& position, float range, bool skipDead,
                 std::vector<engine::Ref<Person>>& found) const {
        found.clear();
        AppendInRange(position, range, skipDead, found);
    }
    std::vector<engine::Ref<Person>> InRange(const engine::Vector3& position, float range, bool skipDead) const {
        std::vector<engine::Ref<Person>> found;
        AppendInRange(position, range, skipDead, found);
        return found;
    }
    // As InRange, added after what `found` holds already.
    void AppendInRange(const engine::Vector3& position, float range, bool skipDead,
                       std::vector<engine::Ref<Person>>& found) const {
        // Most registries of a battle are empty (no allies): nothing to read or build.
        if (persons_.empty()) return;
        const auto take = [&](std::size_t index) {
            const engine::Ref<Person>& held = persons_[index];
            Person* person = held.Get();
            if (person == nullptr) return;
            if (skipDead && person->IsDeath()) return;
            if (IsWithin(*person, position, range)) found.push_back(held);
        };
        const float reach = std::abs(range);
        if (!std::isfinite(reach) || !std::isfinite(position.x) || !std::isfinite(position.z) || !Bucketed()) {
            for (std::size_t i = 0; i < persons_.size(); ++i) take(i);
            return;
        }
        // A little over the range, so that rounding at the edge of a bucket
        // never leaves out a person the exact test below takes.
        const float margin = reach * 1e-4f + 1e-3f;
        const int x0 = BucketColumn(position.x - reach - margin);
        const int x1 = BucketColumn(position.x + reach + margin);
        const int z0 = BucketRow(position.z - reach - margin);
        const int z1 = BucketRow(position.z + reach + margin);
        candidates_.clear();
        for (int z = z0; z <= z1; ++z) {
            const auto row = static_cast<std::size_t>(z) * static_cast<std::size_t>(columns_);
            const auto begin = bucketStart_.begin() + static_cast<std::ptrdiff_t>(row + static_cast<std::size_t>(x0));
            const auto end = bucketStart_.begin() + static_cast<std::ptrdiff_t>(row + static_cast<std::size_t>(x1) + 1);
            candidates_.insert(candidates_.end(), bucketItems_.begin() + *begin, bucketItems_.begin() + *end);
        }
        std::sort(candidates_.begin(), candidates_.end());
        for (const int index : candidates_) take(static_cast<std::size_t>(index));
    }

    [[nodiscard]] static bool IsWithin(Person& person, const engine::Vector3& position, float range) {
        const engine::Vector3 offset = person.GetTransform().Position() - position;
        return glm::dot(offset, offset) <= range * range;
    }

    const std::vector<engine::Ref<Person>>& Persons() const { return persons_; }

private:
    static constexpr float kBucketSize = 4.0f;
    static constexpr int kMostBucketsPerSide = 128;

    // Brings the buckets up to date; false when they cannot answer (a
    // position off every finite grid, or not worth building yet), and a
    // plain walk must.
    bool Bucketed() const {
        const std::uint64_t placement = *engine::detail::placementVersion;
        if (builtPlacement_ == placement && builtList_ == listVersion_ && built_) return bucketable_;
        const bool settled = askedPlacement_ == placement && askedList_ == listVersion_ && asked_;
        asked_ = true;
        askedPlacement_ = placement;
        askedList_ = listVersion_;
        if (!settled) return false;
        built_ = true;
        builtPlacement_ = placement;
        builtList_ = listVersion_;
        bucketable_ = Build();
        return bucketable_;
    }

    bool Build() const {
        positions_.clear();
        float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
        bool any = false;
        for (const engine::Ref<Person>& held : persons_) {
            const Person* person = held.Get();
            const engine::Vector3 at = person != nullptr ? person->GetTransform().Position() : engine::Vector3(0);
            if (!std::isfinite(at.x) || !std::isfinite(at.z)) return false;
            positions_.push_back(at);
            if (person == nullptr) continue;
            minX = any ? std::min(minX, at.x) : at.x;
            maxX = any ? std::max(maxX, at.x) : at.x;
            minZ = any ? std::min(minZ, at.z) : at.z;
            maxZ = any ? std::max(maxZ, at.z) : at.z;
            any = true;
        }
        originX_ = minX;
        originZ_ = minZ;
        const float extent = std::max(maxX - minX, maxZ - minZ);
        cellSize_ = std::max(kBucketSize, extent / static_cast<float>(kMostBucketsPerSide - 1));
        if (!std::isfinite(cellSize_)) return false;
        columns_ = std::clamp(static_cast<int>((maxX - minX) / cellSize_) + 1, 1, kMostBucketsPerSide);
        rows_ = std::clamp(static_cast<int>((maxZ - minZ) / cellSize_) + 1, 1, kMostBucketsPerSide);
        // Counted, then filled: one array of indices, each bucket a slice.
        const auto buckets = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
        bucketStart_.assign(buckets + 1, 0);
        bucketOf_.assign(persons_.size(), -1);
        for (std::size_t i = 0; i < persons_.size(); ++i) {
            if (!persons_[i]) continue;
            const int bucket = BucketRow(positions_[i].z) * columns_ + BucketColumn(positions_[i].x);
            bucketOf_[i] = bucket;
            ++bucketStart_[static_cast<std::size_t>(bucket) + 1];
        }
        for (std::size_t b = 0; b < buckets; ++b) bucketStart_[b + 1] += bucketStart_[b];
        bucketItems_.assign(static_cast<std::size_t>(bucketStart_[buckets]), 0);
        fill_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
        for (std::size_t i = 0; i < persons_.size(); ++i) {
            if (bucketOf_[i] < 0) continue;
            bucketItems_[static_cast<std::size_t>(fill_[static_cast<std::size_t>(bucketOf_[i])]++)] =
                static_cast<int>(i);
        }
        return true;
    }

    int BucketColumn(float x) const {
        const float at = std::floor((x - originX_) / cellSize_);
        return static_cast<int>(std::clamp(at, 0.0f, static_cast<float>(columns_ - 1)));
    }
    int BucketRow(float z) const {
        const float at = std::floor((z - originZ_) / cellSize_);
        return static_cast<int>(std::clamp(at, 0.0f, static_cast<float>(rows_ - 1)));
    }

    std::vector<engine::Ref<Person>> persons_;
    std::uint64_t listVersion_ = 0;

    // What the last query found, and the buckets, built on the second query
    // after a change.
    mutable bool asked_ = false;
    mutable std::uint64_t askedPlacement_ = 0;
    mutable std::uint64_t askedList_ = 0;
    mutable bool built_ = false;
    mutable bool bucketable_ = false;
    mutable std::uint64_t builtPlacement_ = 0;
    mutable std::uint64_t builtList_ = 0;
    mutable std::vector<engine::Vector3> positions_;
    mutable std::vector<int> bucketOf_;
    mutable std::vector<int> bucketStart_;
    mutable std::vector<int> fill_;
    mutable std::vector<int> bucketItems_;
    mutable std::vector<int> candidates_;
    mutable float originX_ = 0;
    mutable float originZ_ = 0;
    mutable float cellSize_ = kBucketSize;
    mutable int columns_ = 1;
    mutable int rows_ = 1;
};

}  // namespace tarnvale
