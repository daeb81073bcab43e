/*
 * Sorts the rows of a chance table into three weighted lists and draws chest rewards from them.
 * Forced kinds come first, until the reward count is used up; the remaining turns draw from a pool
 * of makers that shrinks with each draw and carries over between calls. The table has to be read
 * before drawing, because an empty list yields no reward of its kind. Other functions map the
 * settings to flat JSON keys and turn reward lists into comma-separated text and back.
 */
#include "levels/DropChest.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/tools/CsvFileReader.h"
#include "foundation/tools/CsvRow.h"
#include "foundation/tools/Dice.h"
#include "foundation/tools/Helper.h"
#include "items/ThingsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Random.h"
#include "profile/LocalizationExtentions.h"
#include "profile/PlayersManager.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(DropChest);

namespace {
constexpr const char* kDropChestClass = "DropChest";

// A reward kind's keys in scene data.
struct DropChestKindKeys {
    const char* forceDrop;
    const char* chance;
    const char* from;
    const char* to;
    // A pointer to member lets one loop reach each kind's block of settings, for both writing and
    // reading.
    DropChest::DropKind DropChest::Settings::*kind;
};

// Both JSON functions walk this table, so a key changed here changes in what is written and what
// is read alike; scene data saved under the old key then falls back to the default.
constexpr std::array<DropChestKindKeys, 5> kDropChestKinds{{
    {"forceDropBottle", "bottleChance", "bottleFrom", "bottleTo", &DropChest::Settings::bottle},
    {"forceDropScroll", "scrollChance", "scrollFrom", "scrollTo", &DropChest::Settings::scroll},
    {"forceDropThing", "thingChance", "thingFrom", "thingTo", &DropChest::Settings::thing},
    {"forceDropRune", "runeChance", "runeFrom", "runeTo", &DropChest::Settings::rune},
    {"forceDropGold", "goldChance", "goldFrom", "goldTo", &DropChest::Settings::gold},
}};

// An amount of [from, to], both included, and never below 1.
int DropChestAmount(int from, int to) { return std::max(1, engine::Random::Range(from, to + 1)); }

// The makers one weight earns in a pool scaled to about a hundred.
int DropChestShare(float chance, float sum) {
    // With no positive sum there is nothing to share out. Returning zero avoids the division and
    // leaves the pool empty, which GenerateRewards checks for.
    if (sum <= 0) return 0;
    // Adding a half before the cast rounds to the nearest whole: a weight of 1 in a sum of 3 gives
    // 33, and 2 in 3 gives 67. A weight below half a percent of the sum, such as 1 in 300, earns
    // no maker. The lower bound matters because callers cast the result to an unsigned size, where
    // a negative number would become huge.
    return std::max(0, static_cast<int>(chance * 100.0f / sum + 0.5f));
}

// A decimal weight with "," taken for "."; nothing for a cell that is no
// number, or none a draw can use: one "nan" or negative weight would
// otherwise spoil the sum, and with it every other row of the table.
std::optional<float> DropChestWeight(const std::string& cell) {
    // An empty cell is a valid weight of zero, not an error.
    if (cell.empty()) return 0.0f;
    std::string text = cell;
    std::replace(text.begin(), text.end(), ',', '.');
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole cell must be used up: "1,5" reads as 1.5, while "1,2,3" stops at its second
    // separator and is refused, as is "5%". Leading spaces are refused too, since from_chars does
    // not skip them. It does accept "inf" and "nan", hence the check for a finite value.
    if (error != std::errc() || at != end || !std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}
}  // namespace

// Written out rather than by the type macro: the kinds' fields stand flat
// beside the others in scene data.
void to_json(nlohmann::json& nlohmann_json_j, const DropChest::Settings& nlohmann_json_t) {
    // The library's macros expand to code that uses the names nlohmann_json_j and nlohmann_json_t,
    // so these parameters cannot be renamed.
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, id, chestName, dropChestPercent, chestType, presetName,
                                             rewardCount, useFilterByHeroLevel, heroLevelOffset, useFilterByHeroClass,
                                             heroClassMask, useFilterByThingClass, thingClassMask))
    for (const DropChestKindKeys& keys : kDropChestKinds) {
        const DropChest::DropKind& kind = nlohmann_json_t.*keys.kind;
        nlohmann_json_j[keys.forceDrop] = kind.forceDrop;
        nlohmann_json_j[keys.chance] = kind.chance;
        nlohmann_json_j[keys.from] = kind.from;
        nlohmann_json_j[keys.to] = kind.to;
    }
}

void from_json(const nlohmann::json& nlohmann_json_j, DropChest::Settings& nlohmann_json_t) {
    // Supplies the value for each key absent from the data. The macro below refers to this object
    // by name, and the loop over the kinds uses it as well.
    const DropChest::Settings nlohmann_json_default_obj;
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, id, chestName, dropChestPercent,
                                             chestType, presetName, rewardCount, useFilterByHeroLevel, heroLevelOffset,
                                             useFilterByHeroClass, heroClassMask, useFilterByThingClass,
                                             thingClassMask))
    for (const DropChestKindKeys& keys : kDropChestKinds) {
        const DropChest::DropKind& fallback = nlohmann_json_default_obj.*keys.kind;
        DropChest::DropKind& kind = nlohmann_json_t.*keys.kind;
        // The fallback covers an absent key only; a key present with a value of the wrong type
        // makes value() throw.
        kind.forceDrop = nlohmann_json_j.value(keys.forceDrop, fallback.forceDrop);
        kind.chance = nlohmann_json_j.value(keys.chance, fallback.chance);
        kind.from = nlohmann_json_j.value(keys.from, fallback.from);
        kind.to = nlohmann_json_j.value(keys.to, fallback.to);
    }
}

std::string DropChest::Name() const { return LocalizationExtentions::Localized(settings_.chestName); }

// Rows are appended to the lists, so reading a table a second time would add its entries again.
void DropChest::Init(CsvFileReader& reader) {
    ThingsManager* things = ThingsManager::Instance();
    CsvRow row;
    bool header = true;
    while (reader.ReadRow(row)) {
        if (header) {
            header = false;
            continue;
        }
        // Protects the access to the first cell below.
        if (row.empty()) continue;
        const std::string& id = row[0];
        // A row with an id and no second cell gets the weight zero and stays in the table.
        const std::optional<float> chance = DropChestWeight(row.size() > 1 ? row[1] : std::string());
        // A missing cell reads as zero and cannot fail, so on this path the row has a second cell
        // and row[1] can be logged.
        if (!chance) {
            Console::Error(kDropChestClass, "Init()", settings_.presetName, "weight of", id,
                           "is not a number of zero or more:", row[1]);
            continue;
        }
        // Sorting needs the things manager: without it each id gets the zero kind, whatever the
        // thing really is.
        const InventoryType kind = things != nullptr ? things->GetThingType(id) : InventoryType{};
        switch (kind) {
            case InventoryType::Weapons:
            case InventoryType::Clothes:
            case InventoryType::Armors:
            case InventoryType::Jewels:
            // Five kinds of equipment share one list, so a single draw chooses among them by
            // weight.
            case InventoryType::Shoes: thingChances_.push_back({id, *chance}); break;
            case InventoryType::Scrolls: scrollChances_.push_back({id, *chance}); break;
            case InventoryType::Bottles: bottleChances_.push_back({id, *chance}); break;
            default: Console::Warning(kDropChestClass, "Init()", settings_.presetName, "drops", id, "of no chest kind");
        }
    }
}

void DropChest::InitGenerators() {
    const Settings& s = settings_;
    // All five weights enter the sum, but only bottles, scrolls and things get makers. With five
    // equal weights the pool holds 20 of each of those three, 60 in all.
    const float sum = s.bottle.chance + s.scroll.chance + s.thing.chance + s.rune.chance + s.gold.chance;
    // Makers are added to whatever the pool still holds. GenerateRewards calls this only on an
    // empty pool, which keeps the shares true to the weights.
    generators_.insert(generators_.end(), static_cast<std::size_t>(DropChestShare(s.bottle.chance, sum)),
                       Maker::Bottle);
    generators_.insert(generators_.end(), static_cast<std::size_t>(DropChestShare(s.scroll.chance, sum)),
                       Maker::Scroll);
    generators_.insert(generators_.end(), static_cast<std::size_t>(DropChestShare(s.thing.chance, sum)), Maker::Thing);
}

std::vector<ChestReward> DropChest::GenerateRewards() {
    std::vector<ChestReward> rewards;
    // Counts the reward places still free. In the forced part a place is used only when a reward
    // was really made.
    int remaining = settings_.rewardCount;
    if (settings_.thing.forceDrop) {
        // For things the range sets how many attempts are made, not an amount. With a range of 2
        // to 3 and a reward count of 2, a roll of 3 still stops after two successes, and a failed
        // attempt is not repeated beyond the roll.
        const int attempts = DropChestAmount(settings_.thing.from, settings_.thing.to);
        for (int i = 0; i < attempts && remaining > 0; ++i) {
            if (std::optional<ChestReward> thing = MakeThing()) {
                rewards.push_back(std::move(*thing));
                --remaining;
            }
        }
    }
    if (remaining <= 0) return rewards;
    // Takes a pointer to a non-const member function. MakeGold and MakeRune are const, and their
    // pointers do not convert to that type, so their steps are written out below. The order of the
    // steps decides which kinds win when places are short.
    const auto forced = [&](bool on, std::optional<ChestReward> (DropChest::*make)()) {
        if (!on || remaining < 1) return;
        if (std::optional<ChestReward> reward = (this->*make)()) {
            rewards.push_back(std::move(*reward));
            --remaining;
        }
    };
    forced(settings_.bottle.forceDrop, &DropChest::MakeBottle);
    forced(settings_.scroll.forceDrop, &DropChest::MakeScroll);
    if (settings_.gold.forceDrop && remaining >= 1) {
        if (std::optional<ChestReward> gold = MakeGold()) {
            rewards.push_back(std::move(*gold));
            --remaining;
        }
    }
    if (settings_.rune.forceDrop && remaining >= 1) {
        if (std::optional<ChestReward> rune = MakeRune()) {
            rewards.push_back(std::move(*rune));
            --remaining;
        }
    }
    // Unlike the forced part, a draw that makes nothing still uses its turn, so the list can end
    // up shorter than the reward count.
    for (int i = 0; i < remaining; ++i) {
        // The pool may run out in the middle of a call; it is then refilled and drawing goes on.
        if (generators_.empty()) InitGenerators();
        if (generators_.empty()) {
            // Weights that give no maker at all: nothing to draw from.
            Console::Error(kDropChestClass, "GenerateRewards()", settings_.id, "has no maker in its draw pool");
            break;
        }
        // The upper bound is exclusive, so the index stays inside the pool.
        const int index = engine::Random::Range(0, static_cast<int>(generators_.size()));
        const Maker maker = generators_[static_cast<std::size_t>(index)];
        // The drawn maker leaves the pool, and the rest wait for later calls. Over one full pool
        // each kind therefore comes up exactly as often as its share, in random order, unless
        // ResetGenerators empties the pool first.
        generators_.erase(generators_.begin() + index);
        if (std::optional<ChestReward> reward = Make(maker)) rewards.push_back(std::move(*reward));
    }
    return rewards;
}

std::optional<ChestReward> DropChest::Make(Maker maker) {
    switch (maker) {
        case Maker::Bottle: return MakeBottle();
        case Maker::Scroll: return MakeScroll();
        case Maker::Thing: return MakeThing();
    }
    return std::nullopt;
}

std::optional<ChestReward> DropChest::MakeBottle() {
    if (bottleChances_.empty()) return std::nullopt;
    const std::optional<ChanceContainer> picked = Dice::ThrowDice(bottleChances_);
    if (!picked) return std::nullopt;
    // Bottles and scrolls go out under the thing type and are told apart by id; here the range is
    // an amount.
    return ChestReward(ChestRewardType::Thing, picked->id, DropChestAmount(settings_.bottle.from, settings_.bottle.to));
}

std::optional<ChestReward> DropChest::MakeScroll() {
    if (scrollChances_.empty()) return std::nullopt;
    const std::optional<ChanceContainer> picked = Dice::ThrowDice(scrollChances_);
    if (!picked) return std::nullopt;
    return ChestReward(ChestRewardType::Thing, picked->id, DropChestAmount(settings_.scroll.from, settings_.scroll.to));
}

std::optional<ChestReward> DropChest::MakeGold() const {
    // Gold and runes carry an empty id and are made on every call; the optional only matches the
    // other makers.
    return ChestReward(ChestRewardType::Gold, std::string(), DropChestAmount(settings_.gold.from, settings_.gold.to));
}

std::optional<ChestReward> DropChest::MakeRune() const {
    return ChestReward(ChestRewardType::Rune, std::string(), DropChestAmount(settings_.rune.from, settings_.rune.to));
}

std::optional<ChestReward> DropChest::MakeThing() {
    // Any type other than gold takes the silver path.
    return settings_.chestType == DropChestType::Gold ? GoldChestThing() : SilverChestThing();
}

// Keeps the entries that pass each filter in turn, with their weights unchanged, so the dice
// choose among the survivors in their old proportions. The last two arguments count only for a
// silver chest.
std::vector<ChanceContainer> DropChest::FilteredThings(bool silver, bool inventoryFull, InventoryType emptySlot) const {
    ThingsManager* things = ThingsManager::Instance();
    if (things == nullptr) return {};
    const HeroType hero = SelectHeroManager::SelectedHeroType();
    const PlayersManager* players = PlayersManager::ExistingInstance();
    // Without a players manager the hero counts as level 1.
    const int heroLevel = players != nullptr ? players->GetHeroLevel(hero) : 1;
    std::vector<ChanceContainer> kept;
    for (const ChanceContainer& entry : thingChances_) {
        const std::string_view id = entry.id;
        // With a hero of level 5 and an offset of 2, things that need level 7 stay and those that
        // need level 8 go. A negative offset holds the chest below the hero's level.
        if (settings_.useFilterByHeroLevel &&
            things->GetMinHeroLeveForThingById(id) > heroLevel + settings_.heroLevelOffset) {
            continue;
        }
        // One shared bit is enough: a mask of 6 keeps a thing with class bits 2 or 4 and drops one
        // with only bit 1. A mask of zero drops everything while the filter is on.
        if (settings_.useFilterByHeroClass &&
            (things->GetSupportHeroesClassForThingById(id) & settings_.heroClassMask) == 0) {
            continue;
        }
        // While the inventory has room, a silver chest also asks that the thing suit the selected
        // hero, on top of the mask.
        if (silver && !inventoryFull && !things->IsValidHeroesForThing(id, hero)) continue;
        if (settings_.useFilterByThingClass &&
            (static_cast<int>(things->GetThingClassByThingId(id)) & settings_.thingClassMask) == 0) {
            continue;
        }
        if (silver && !things->IsHeroNeedAnyThing(id, emptySlot)) continue;
        if (!things->IsThingAvailableForUse(id)) continue;
        kept.push_back(entry);
    }
    return kept;
}

std::optional<ChestReward> DropChest::GoldChestThing() {
    const std::vector<ChanceContainer> kept = FilteredThings(false, false, InventoryType{});
    // The filters may leave nothing; the chest then gives no thing and the caller goes on without
    // it.
    if (kept.empty()) return std::nullopt;
    const std::optional<ChanceContainer> picked = Dice::ThrowDice(kept);
    if (!picked) return std::nullopt;
    return ChestReward(ChestRewardType::Thing, picked->id, 1);
}

std::optional<ChestReward> DropChest::SilverChestThing() {
    ThingsManager* things = ThingsManager::Instance();
    if (things == nullptr) return std::nullopt;
    const bool full = things->IsInventoryFull();
    const InventoryType emptySlot = things->GetEmptySlotInventoryType();
    // A silver chest follows the hero's class while there is room for it.
    settings_.useFilterByHeroClass = !full;
    // The class filter flag has to be set before this call, because FilteredThings reads it from
    // the settings. The written value replaces the configured one and is worked out anew on each
    // silver draw.
    const std::vector<ChanceContainer> kept = FilteredThings(true, full, emptySlot);
    if (kept.empty()) return std::nullopt;
    const std::optional<ChanceContainer> picked = Dice::ThrowDice(kept);
    if (!picked) return std::nullopt;
    return ChestReward(ChestRewardType::Thing, picked->id, 1);
}

std::string DropChest::SerializeRewards(const std::vector<ChestReward>& rewards) {
    std::string text;
    for (const ChestReward& reward : rewards) {
        if (!text.empty()) text += ',';
        // A reward's own text must hold no comma, since DeserializeRewards splits at each one.
        text += reward.Serialize();
    }
    return text;
}

std::vector<ChestReward> DropChest::DeserializeRewards(std::string_view text) {
    std::vector<ChestReward> rewards;
    // Empty text means an empty list; without this the loop would hand one empty part to the
    // parser.
    if (text.empty()) return rewards;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view part =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (std::optional<ChestReward> reward = ChestReward::Parse(part)) rewards.push_back(std::move(*reward));
        // Tested after parsing, so the part behind the last comma is still read: "a,b" gives the
        // part at 0, then the one at 2, and stops there.
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return rewards;
}

}  // namespace tarnvale
