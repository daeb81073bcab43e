#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items/InventoryType.h"
#include "profile/ReasonChange.h"

namespace tarnvale {

enum class ChestRewardType : std::int32_t {
    Rune = 0,
    Thing = 1,
    None = 3,
    Gold = 4,
};

// One reward drawn from a chest, and its stored text: type, thing id, amount
// and id joined by "|". The shop keeps a list of them joined by ",".
class ChestReward {
public:
    class GetChestRewardReasonChange final : public ReasonChange {
    public:
        GetChestRewardReasonChange(int currentValue, int changeAmount) : ReasonChange(currentValue, changeAmount) {}
        std::string Serialize() const override { return SerializeAs("ChestReward+GetChestRewardReasonChange"); }
    };

    // A new reward with a fresh id.
    ChestReward(ChestRewardType type, std::string thingId, int amount);
    ChestReward(ChestRewardType type, std::string thingId, int amount, std::string id);

    // Nothing (logged) for a text that is not a reward: fewer than four
    // parts, or a type or amount that is no number.
    static std::optional<ChestReward> Parse(std::string_view text);
    std::string Serialize() const;
    bool IsEquals(const ChestReward& other) const { return id_ == other.id_; }

    // A fresh id: a random GUID's text with "+" for every "-", so that a
    // reward text never holds the shop's "-" separator. Drawn from the game's
    // seedable random source.
    static std::string NewId();

    ChestRewardType Type() const { return type_; }
    const std::string& ThingId() const { return thingId_; }
    int Amount() const { return amount_; }
    const std::string& Id() const { return id_; }

    // The thing's name, or "+amount" for gold and runes; empty otherwise.
    std::string Title() const;
    std::string IconName() const;
    InventoryType ThingType() const;
    [[nodiscard]] bool ThingAvailableByLevel() const;
    [[nodiscard]] bool ThingValidByHeroClass() const;
    // Credits gold or runes with the chest's reason; a thing is the shop's to
    // place, so it only answers true. False for anything else.
    [[nodiscard]] bool TryGetReward() const;

private:
    bool IsThing() const { return type_ == ChestRewardType::Thing && amount_ > 0; }

    ChestRewardType type_ = ChestRewardType::None;
    std::string thingId_;
    int amount_ = 0;
    std::string id_;
};

}  // namespace tarnvale
