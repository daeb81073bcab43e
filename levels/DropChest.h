#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    struct Settings {
        std::string id;
        std::string chestName;
        float dropChestPercent = 0;
        // The chest's kind; "type" names the component in scene data.
        DropChestType chestType = DropChestType::Silver;
        std::string presetName;
        int rewardCount = 1;
        bool forceDropBottle = false;
        float bottleChance = 0;
        int bottleFrom = 1;
        int bottleTo = 1;
        bool forceDropScroll = false;
        float scrollChance = 0;
        int scrollFrom = 1;
        int scrollTo = 1;
        bool forceDropThing = false;
        float thingChance = 0;
        int thingFrom = 1;
        int thingTo = 1;
        bool useFilterByHeroLevel = false;
        int heroLevelOffset = 0;
        bool useFilterByHeroClass = false;
        int heroClassMask = 0;
        bool useFilterByThingClass = false;
        int thingClassMask = 0;
        bool forceDropRune = false;
        float runeChance = 0;
        int runeFrom = 1;
        int runeTo = 1;
        bool forceDropGold = false;
        float goldChance = 0;
        int goldFrom = 1;
        int goldTo = 1;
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

}  // namespace tarnvale
