#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "adventure/StageType.h"

namespace tarnvale {

// A stage's numbers with its three stored star flags, made fresh on every
// query. The episode is held to the adventure's seven, and neither number
// reads below 1.
class StageInfo {
public:
    static constexpr int kNumberOfEpisodes = 7;
    static constexpr std::size_t kNumberOfStars = 3;

    StageInfo() = default;
    StageInfo(int episode, int stage, const std::vector<bool>& stars, StageType type)
        : episode_(std::clamp(episode, 1, kNumberOfEpisodes)), stage_(stage), type_(type) {
        for (std::size_t i = 0; i < kNumberOfStars && i < stars.size(); ++i) stars_[i] = stars[i];
    }

    int Episode() const { return std::max(episode_, 1); }
    int Stage() const { return std::max(stage_, 1); }
    StageType Type() const { return type_; }
    std::vector<bool> Stars() const { return std::vector<bool>(stars_.begin(), stars_.end()); }
    int StarsCount() const { return static_cast<int>(std::count(stars_.begin(), stars_.end(), true)); }

    // True when every one of the three flags equals the given one (a missing one counts as unset).
    bool IsEqualsStars(const std::vector<bool>& stars) const {
        for (std::size_t i = 0; i < kNumberOfStars; ++i) {
            const bool other = i < stars.size() && stars[i];
            if (stars_[i] != other) return false;
        }
        return true;
    }

private:
    int episode_ = 1;
    int stage_ = 1;
    std::array<bool, kNumberOfStars> stars_{};
    StageType type_ = StageType::Normal;
};

}  // namespace tarnvale
