#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tools/Dice.h"

namespace tarnvale {

// Which enemies a type key stands for on this level, each with its weight
// and the chest it carries.
class EnemyInterpreter {
public:
    class EnemySelectData final : public Dice::IWeight {
    public:
        EnemySelectData(std::string enemy, float value, std::string chestId)
            : enemy_(std::move(enemy)), value_(value), chestId_(std::move(chestId)) {}
        const std::string& Enemy() const { return enemy_; }
        float Value() const override { return value_; }
        const std::string& ChestId() const { return chestId_; }

    private:
        std::string enemy_;
        float value_;
        std::string chestId_;
    };

    void Add(const std::string& type, std::string enemy, float chance, std::string chestId);
    // The enemy name of a weighted pick, and its chest id; both empty for an
    // unknown type.
    std::string GetEnemy(std::string_view type, std::string& chestId) const;

    const std::map<std::string, std::vector<EnemySelectData>, std::less<>>& Types() const { return types_; }

private:
    std::map<std::string, std::vector<EnemySelectData>, std::less<>> types_;
};

}  // namespace tarnvale
