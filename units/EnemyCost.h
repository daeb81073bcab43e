#pragma once

#include <algorithm>

namespace tarnvale {

// What an enemy pays when it dies: the level-1 gold and experience, which
// fall with the hero's level, held between a floor and a cap.
class EnemyCost {
public:
    EnemyCost() = default;
    EnemyCost(int gold, int exp, int minGold, int maxGold, int minExp, int maxExp)
        : gold_(gold), exp_(exp), minGold_(minGold), minExp_(minExp), maxGold_(maxGold), maxExp_(maxExp) {}

    // The cap comes last, so a cap below the floor wins. A level below 1
    // counts as 1: it divides.
    int GetGold(int heroLevel) const { return std::min(maxGold_, std::max(minGold_, gold_ / Divisor(heroLevel))); }
    int GetExp(int heroLevel) const { return std::min(maxExp_, std::max(minExp_, exp_ / Divisor(heroLevel))); }

    int Gold() const { return gold_; }
    int Exp() const { return exp_; }
    int MinGold() const { return minGold_; }
    int MinExp() const { return minExp_; }
    int MaxGold() const { return maxGold_; }
    int MaxExp() const { return maxExp_; }

private:
    static int Divisor(int heroLevel) { return std::max(1, heroLevel); }

    int gold_ = 0;
    int exp_ = 0;
    int minGold_ = 0;
    int minExp_ = 0;
    int maxGold_ = 0;
    int maxExp_ = 0;
};

}  // namespace tarnvale
