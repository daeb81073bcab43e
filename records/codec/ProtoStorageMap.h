#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "records/codec/ProtoTypes.h"

namespace tarnvale {

// One entry of the stored-values map as the codec sees it; the map itself
// keeps its entries as pairs.
struct ProtoStorageEntry final {
    static constexpr int kTypeKey = 109;
    ProtoText key;
    ProtoBytes value;

    static constexpr auto Fields() {
        using S = ProtoStorageEntry;
        return std::tuple{&S::key, &S::value};
    }
};

// The text-to-bytes map of the stored values, kept in insertion order: that is
// the order its entries are written in.
class ProtoStorageMap {
public:
    using Entry = std::pair<std::string, ProtoBytes>;

    const std::vector<Entry>& Entries() const { return entries_; }
    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    bool Contains(std::string_view key) const { return index_.find(std::string(key)) != index_.end(); }

    // Null when the key is not in the map; a present key may hold no bytes.
    const ProtoBytes* Find(std::string_view key) const {
        auto it = index_.find(std::string(key));
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    // Replaces the bytes under the key, or adds the entry at the end.
    void Set(std::string key, ProtoBytes value) {
        auto it = index_.find(key);
        if (it != index_.end()) {
            entries_[it->second].second = std::move(value);
            return;
        }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(std::move(key), std::move(value));
    }

    // False, and no change, when the key is already there.
    bool Add(std::string key, ProtoBytes value) {
        if (index_.find(key) != index_.end()) return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }

    bool Remove(std::string_view key) {
        auto it = index_.find(std::string(key));
        if (it == index_.end()) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
        index_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
        return true;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }

    bool operator==(const ProtoStorageMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace tarnvale
