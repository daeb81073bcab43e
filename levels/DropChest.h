#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "levels/ChestReward.h"
#include "platform/engine/Component.h"

namespace tarnvale {

class CsvFileReader;

enum class DropChestType : std::int32_t {
    Silver = 1,
    Gold = 2,
};

// A weighted thing id of a chest's chance table.
struct ChanceContainer {
    std::string id;
    float chance = 0;
    float Value() const { return chance; }
};

// One kind of chest: what its opening draws, from its weights, ranges,
// filters and the chance table named by its preset.
class DropChest final : public engine::Component {
public:
    // One kind of reward: always given or not, its weight in the draw pool
    // and its amount range, both ends included (for things, the number of
    // forced things).
    struct DropKind {
        bool forceDrop = false;
        float chance = 0;
        int from = 1;
        int to = 1;
    };
    // Scene data names a kind's fields after it: "forceDropBottle",
    // "bottleChance", "bottleFrom", "bottleTo".
    struct Settings {
        std::string id;
        std::string chestName;
        float dropChestPercent = 0;
        // The chest's kind; "type" names the component in scene data.
        DropChestType chestType = DropChestType::Silver;
        std::string presetName;
        int rewardCount = 1;
        DropKind bottle;
        DropKind scroll;
        DropKind thing;
        bool useFilterByHeroLevel = false;
        int heroLevelOffset = 0;
        bool useFilterByHeroClass = false;
        int heroClassMask = 0;
        bool useFilterByThingClass = false;
        int thingClassMask = 0;
        DropKind rune;
        DropKind gold;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    const std::string& Id() const { return settings_.id; }
    DropChestType Type() const { return settings_.chestType; }
    std::string Name() const;
    float DropPercent() const { return settings_.dropChestPercent; }
    const std::string& PresetName() const { return settings_.presetName; }

    // Reads the chance table: a header, then a thing id and a weight per row,
    // each sorted by the thing's kind. A row whose weight does not read is
    // logged and left out.
    void Init(CsvFileReader& reader);
    std::vector<ChestReward> GenerateRewards();
    std::string GenerateRewardsSerialization() { return SerializeRewards(GenerateRewards()); }
    void ResetGenerators() { generators_.clear(); }

    static std::string SerializeRewards(const std::vector<ChestReward>& rewards);
    // A part that is no reward text is logged and skipped.
    static std::vector<ChestReward> DeserializeRewards(std::string_view text);

    const std::vector<ChanceContainer>& BottleChances() const { return bottleChances_; }
    const std::vector<ChanceContainer>& ScrollChances() const { return scrollChances_; }
    const std::vector<ChanceContainer>& ThingChances() const { return thingChances_; }

    enum class Maker { Bottle, Scroll, Thing };
    // The draw pool: filled on the first draw after it ran empty.
    const std::vector<Maker>& Generators() const { return generators_; }
    void InitGenerators();

private:
    std::optional<ChestReward> Make(Maker maker);
    std::optional<ChestReward> MakeBottle();
    std::optional<ChestReward> MakeScroll();
    std::optional<ChestReward> MakeThing();
    std::optional<ChestReward> MakeGold() const;
    std::optional<ChestReward> MakeRune() const;
    std::optional<ChestReward> GoldChestThing();
    std::optional<ChestReward> SilverChestThing();
    std::vector<ChanceContainer> FilteredThings(bool silver, bool inventoryFull, InventoryType emptySlot) const;

    Settings settings_;
    std::vector<ChanceContainer> bottleChances_;
    std::vector<ChanceContainer> scrollChances_;
    std::vector<ChanceContainer> thingChances_;
    std::vector<Maker> generators_;
};

void to_json(nlohmann::json& j, const DropChest::Settings& settings);
void from_json(const nlohmann::json& j, DropChest::Settings& settings);

}  // namespace tarnvale
