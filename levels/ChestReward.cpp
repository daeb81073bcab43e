/*
 * Describes one chest reward, converts it to and from its stored text, and pays it out. Serialize
 * and Parse mirror each other, so a change to the order of the parts must be made in both. Names,
 * icons and eligibility are not stored but asked of the managers at each call, with an empty or
 * false answer when a manager is missing. TryGetReward credits gold and runes to the player, while
 * a thing is left for the caller to place.
 */
#include "levels/ChestReward.h"

#include <array>
#include <charconv>

#include "foundation/tools/Console.h"
#include "items/ThingsManager.h"
#include "platform/engine/Random.h"
#include "profile/PlayersManager.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

namespace {
constexpr const char* kChestRewardClass = "ChestReward";

// The whole text must be one number that fits an int: "12" gives 12 and "-5" gives -5, while
// "12x", "+12", " 12" and an empty text give nothing.
std::optional<int> ChestRewardNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}
}  // namespace

ChestReward::ChestReward(ChestRewardType type, std::string thingId, int amount)
    : ChestReward(type, std::move(thingId), amount, NewId()) {}

ChestReward::ChestReward(ChestRewardType type, std::string thingId, int amount, std::string id)
    : type_(type), thingId_(std::move(thingId)), amount_(amount), id_(std::move(id)) {}

std::optional<ChestReward> ChestReward::Parse(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        // The piece after the last bar is added too, so "4||50|x" gives "4", an empty part, "50"
        // and "x", and a text without bars gives one part.
        parts.push_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    // Parts beyond the fourth are ignored.
    if (parts.size() < 4) {
        Console::Error(kChestRewardClass, "Parse()", "a reward text needs four parts:", text);
        return std::nullopt;
    }
    const std::optional<int> type = ChestRewardNumber(parts[0]);
    const std::optional<int> amount = ChestRewardNumber(parts[2]);
    if (!type || !amount) {
        Console::Error(kChestRewardClass, "Parse()", "type or amount is not a number:", text);
        return std::nullopt;
    }
    // The type is not checked against the listed ones: a 7 parses, then has an empty title and is
    // refused by TryGetReward.
    return ChestReward(static_cast<ChestRewardType>(*type), std::string(parts[1]), *amount, std::string(parts[3]));
}

// Nothing is escaped, so neither the thing id nor the id may hold a "|", or Parse would split the
// text in the wrong place.
std::string ChestReward::Serialize() const {
    return std::to_string(static_cast<int>(type_)) + "|" + thingId_ + "|" + std::to_string(amount_) + "|" + id_;
}

std::string ChestReward::NewId() {
    std::array<int, 16> bytes{};
    // Each value must stay below 256: 255 >> 4 is 15, the last digit in kHex.
    for (int& byte : bytes) byte = engine::Random::Range(0, 256);
    // Only the high half is replaced: 0xb7 becomes 0x47.
    bytes[6] = (bytes[6] & 0x0f) | 0x40;  // version 4
    // The top two bits become 10, so 0xff turns into 0xbf and the first digit of this byte is 8,
    // 9, a or b.
    bytes[8] = (bytes[8] & 0x3f) | 0x80;  // the standard variant
    constexpr const char* kHex = "0123456789abcdef";
    std::string id;
    id.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The breaks give groups of 8, 4, 4, 4 and 12 digits; 32 digits and 4 signs fill the 36
        // characters reserved.
        if (i == 4 || i == 6 || i == 8 || i == 10) id += '+';
        id += kHex[bytes[i] >> 4];
        id += kHex[bytes[i] & 0x0f];
    }
    return id;
}

std::string ChestReward::Title() const {
    switch (type_) {
        case ChestRewardType::Thing:
            if (ThingsManager* things = ThingsManager::Instance()) return things->GetThingName(thingId_);
            return {};
        case ChestRewardType::Gold:
        case ChestRewardType::Rune: return "+" + std::to_string(amount_);
        default: return {};
    }
}

std::string ChestReward::IconName() const {
    if (type_ != ChestRewardType::Thing) return {};
    ThingsManager* things = ThingsManager::Instance();
    return things != nullptr ? things->GetThingIconName(thingId_) : std::string();
}

InventoryType ChestReward::ThingType() const {
    if (type_ != ChestRewardType::Thing) return InventoryType{};
    ThingsManager* things = ThingsManager::Instance();
    return things != nullptr ? things->GetThingType(thingId_) : InventoryType{};
}

// The selected hero's level is compared, and the minimum itself is enough: a thing for level 5 is
// available at level 5.
bool ChestReward::ThingAvailableByLevel() const {
    if (!IsThing()) return false;
    ThingsManager* things = ThingsManager::Instance();
    const PlayersManager* players = PlayersManager::Instance();
    if (things == nullptr || players == nullptr) return false;
    return players->GetHeroLevel(SelectHeroManager::SelectedHeroType()) >= things->GetMinHeroLeveForThingById(thingId_);
}

bool ChestReward::ThingValidByHeroClass() const {
    if (!IsThing()) return false;
    ThingsManager* things = ThingsManager::Instance();
    return things != nullptr && things->IsValidHeroesForThing(thingId_, SelectHeroManager::SelectedHeroType());
}

bool ChestReward::TryGetReward() const {
    // Nothing is credited here, so true does not mean that the player already holds the thing.
    if (type_ == ChestRewardType::Thing) return amount_ > 0;
    if (type_ != ChestRewardType::Gold && type_ != ChestRewardType::Rune) return false;
    // Zero would leave the balance as it was, and a negative amount could change it and so pass
    // for a reward taken.
    if (amount_ < 1) return false;
    PlayersManager* players = PlayersManager::Instance();
    if (players == nullptr) return false;  // the lookup has logged it
    // A balance that cannot take the amount refuses it: the reward is then not taken.
    if (type_ == ChestRewardType::Gold) {
        const int before = players->Gold();
        players->CreditGold(amount_, GetChestRewardReasonChange(before, amount_));
        // The balance itself tells whether the credit took effect: 100 that becomes 150 answers
        // true, 100 that stays 100 answers false.
        return players->Gold() != before;
    }
    const int before = players->Rune();
    players->CreditRune(amount_, GetChestRewardReasonChange(before, amount_));
    return players->Rune() != before;
}

}  // namespace tarnvale
