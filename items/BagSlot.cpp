/*
 * Holds one stack of a thing as an id and a count, converts it to and from its stored text, and
 * answers questions about the thing. The count alone decides whether the slot is empty, so an id
 * can remain in an empty one. Questions about the thing go to managers that may not exist, and a
 * neutral answer is given then.
 */
#include "items/BagSlot.h"

#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "items/ThingsManager.h"
#include "platform/engine/AsciiText.h"
#include "profile/PlayersManager.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

BagSlot::BagSlot(std::string_view item) {
    // Splits at the first dash and drops whatever follows a second one: "sword-3-x" gives the id
    // "sword" and the count 3.
    const std::size_t dash = item.find('-');
    thingId_ = std::string(item.substr(0, dash));
    if (dash == std::string_view::npos) {
        count_ = 1;
        return;
    }
    std::string_view digits = item.substr(dash + 1);
    digits = digits.substr(0, digits.find('-'));
    const std::optional<std::int32_t> parsed = TextFormat::ParseInt32(digits);
    if (!parsed || *parsed < 0) {
        // The bag only ever writes counts; anything else keeps the id as one thing.
        Console::Error("BagSlot", "BagSlot()", "stored bag item", engine::AsciiText::Printable(item),
                       "has no count; it reads as one");
        count_ = thingId_.empty() ? 0 : 1;
        return;
    }
    count_ = *parsed;
}

std::string BagSlot::Serialize() const { return thingId_ + "-" + std::to_string(count_); }

std::optional<std::string> BagSlot::ThingId() const {
    if (IsEmpty()) return std::nullopt;
    return thingId_;
}

// An empty slot refuses every id, even the one it last held, so a first thing needs a new BagSlot
// rather than TryAdd.
bool BagSlot::TryAdd(std::string_view id) {
    if (IsEmpty() || id != thingId_ || !HaveFreeSpace()) return false;
    ++count_;
    return true;
}

// Taking the last one leaves the id in place with a count of 0; IsEmpty then hides it from ThingId
// and Contains, though Serialize still writes "<id>-0".
bool BagSlot::TryRemove(std::string_view id) {
    if (IsEmpty() || id != thingId_) return false;
    --count_;
    return true;
}

InventoryType BagSlot::ThingType() const {
    ThingsManager* manager = ThingsManager::ExistingInstance();
    return IsEmpty() || manager == nullptr ? InventoryType{} : manager->GetThingType(thingId_);
}

std::optional<std::string> BagSlot::IconName() const {
    ThingsManager* manager = ThingsManager::ExistingInstance();
    if (IsEmpty() || manager == nullptr) return std::nullopt;
    return manager->GetThingIconName(thingId_);
}

engine::Color BagSlot::BacklightColor() const {
    ThingsManager* manager = ThingsManager::ExistingInstance();
    return IsEmpty() || manager == nullptr ? engine::Color{0, 0, 0, 0} : manager->GetColorByThingId(thingId_);
}

int BagSlot::MinHeroesLevel() const {
    ThingsManager* manager = ThingsManager::ExistingInstance();
    return IsEmpty() || manager == nullptr ? 0 : manager->GetMinHeroLeveForThingById(thingId_);
}

bool BagSlot::ThingAvailableByLevel() const {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    // Without a things manager MinHeroesLevel answers 0, which would let the level test pass, so
    // that case is refused here first.
    if (IsEmpty() || players == nullptr || ThingsManager::ExistingInstance() == nullptr) return false;
    return players->GetHeroLevel(SelectHeroManager::SelectedHeroType()) >= MinHeroesLevel();
}

bool BagSlot::ThingValidByHeroClass() const {
    ThingsManager* manager = ThingsManager::ExistingInstance();
    return !IsEmpty() && manager != nullptr &&
           manager->IsValidHeroesForThing(thingId_, SelectHeroManager::SelectedHeroType());
}

}  // namespace tarnvale
