/*
 * Builds the scene's catalogue of prices on demand and answers the shop's lookups by id, kind,
 * group and subgroup. The lookups go through Prices(), which finds the price components, overlays
 * the table rows and returns the ones still alive, so a caller needs no set-up call. The parsed
 * rows are static and outlive a single manager, while the component list and the flag that they
 * were applied belong to each manager. Lookups are linear scans in component order, so that order
 * decides which duplicate wins.
 */
#include "items/StorePricesManager.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "foundation/tools/CsvFileReader.h"
#include "items/StoreThingPrice.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "profile/PreloadCSVConfigsManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StorePricesManager::Settings, goldToRuneExchangeValue,
                                                runeToGoldExchangeValue)
TARNVALE_REGISTER_COMPONENT(StorePricesManager);

std::vector<StorePrice*> StorePricesManager::Prices() {
    // The component search runs again only while the list is empty; once something was found, the
    // same list serves later calls.
    if (prices_.empty()) {
        for (StorePrice* price : GetGameObject().GetComponents<StorePrice>()) prices_.emplace_back(price);
    }
    if (!isInit_) {
        // The table is parsed only when the shared rows are empty, so a second scene's manager
        // reuses them; a load that yielded no rows is tried again by the next manager.
        if (loadedPreferences_->empty()) LoadPreferences();
        const auto& rows = loadedPreferences_.Get();
        for (const engine::Ref<StorePrice>& price : prices_) {
            if (!price) continue;
            const auto row = rows.find(price->Id());
            // Init is virtual, so each kind decides what it takes from the row; real-money prices
            // take just the count. A price without a row keeps its scene values.
            if (row != rows.end()) price->Init(row->second);
        }
        isInit_ = true;
    }
    // Built afresh on each call because a reference may have become empty since the search;
    // callers get non-null pointers and should not keep them across the removal of components.
    std::vector<StorePrice*> live;
    live.reserve(prices_.size());
    for (const engine::Ref<StorePrice>& price : prices_) {
        if (price) live.push_back(price.Get());
    }
    return live;
}

// Searches prices whose kind is exactly StoreThingPrice, so a derived kind is not found here even
// when its thing id matches.
StoreThingPrice* StorePricesManager::GetThingPriceByThingId(std::string_view thingId) {
    for (StoreThingPrice* price : GetPricesByType<StoreThingPrice>()) {
        if (price->ThingId() == thingId) return price;
    }
    return nullptr;
}

std::vector<std::string> StorePricesManager::GetAllGroups() {
    std::vector<std::string> groups;
    for (const StorePrice* price : Prices()) {
        std::string group = price->Group();
        if (std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(std::move(group));
    }
    return groups;
}

std::optional<std::vector<std::string>> StorePricesManager::GetAllSubgroupsFromGroup(std::string_view group) {
    // No group asked for gives nullopt, whereas an unknown group gives an empty list. A price
    // whose label has no "/" contributes an empty subgroup name.
    if (group.empty()) return std::nullopt;
    std::vector<std::string> subgroups;
    for (const StorePrice* price : Prices()) {
        if (price->Group() != group) continue;
        std::string subgroup = price->Subgroup();
        if (std::find(subgroups.begin(), subgroups.end(), subgroup) == subgroups.end()) {
            subgroups.push_back(std::move(subgroup));
        }
    }
    return subgroups;
}

std::optional<std::vector<StorePrice*>> StorePricesManager::GetPricesByGroup(std::string_view group) {
    if (group.empty()) return std::nullopt;
    std::vector<StorePrice*> found;
    for (StorePrice* price : Prices()) {
        if (price->Group() == group) found.push_back(price);
    }
    return found;
}

std::optional<std::vector<StorePrice*>> StorePricesManager::GetPricesByGroupAndSubgroup(std::string_view group,
                                                                                        std::string_view subgroup) {
    if (group.empty()) return std::nullopt;
    std::vector<StorePrice*> found;
    for (StorePrice* price : Prices()) {
        if (price->Subgroup() == subgroup && price->Group() == group) found.push_back(price);
    }
    return found;
}

void StorePricesManager::LoadPreferences() {
    const std::vector<std::uint8_t> bytes = PreloadCSVConfigsManager::LoadCsvFile(kTablePath);
    CsvFileReader reader(bytes);
    CsvRow row;
    std::map<std::string, StorePricesSettingsContainer, std::less<>> rows;
    (void)reader.ReadRow(row);  // the header
    int line = 1;
    while (reader.ReadRow(row)) {
        ++line;
        std::string whyNot;
        std::optional<StorePricesSettingsContainer> container = StorePricesSettingsContainer::FromRow(row, whyNot);
        if (!container) {
            Console::Error("StorePricesManager", "LoadPreferences()", kTablePath, "line", line, whyNot,
                           "; the row is left out");
            continue;
        }
        // The first row of an id counts; ids are meant to be unique.
        if (rows.contains(container->id)) {
            Console::Error("StorePricesManager", "LoadPreferences()", kTablePath, "line", line,
                           "repeats the id '" + engine::AsciiText::Printable(container->id) + "'; the row is left out");
            continue;
        }
        // The key is copied first because the container is moved in the same call; the stored row
        // keeps its own id, which Init compares.
        std::string id = container->id;
        rows.emplace(std::move(id), std::move(*container));
    }
    // Replaces the shared rows in one step, dropping those of an earlier load. Managers that have
    // already applied the table do not apply it again.
    loadedPreferences_ = std::move(rows);
}

StorePrice* StorePricesManager::FindById(std::string_view id) {
    for (StorePrice* price : Prices()) {
        if (price->Id() == id) return price;
    }
    return nullptr;
}

}  // namespace tarnvale
