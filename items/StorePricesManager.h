#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "items/StorePrice.h"
#include "items/StorePricesSettingsContainer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"

namespace tarnvale {

class StoreThingPrice;

// The scene's catalogue of prices: the price components on the manager's own
// object, in their order, filled once from the "prices" table (parsed once
// per run and shared by every scene), and the exchange values of the shop.
class StorePricesManager final : public SingletonComponent<StorePricesManager> {
public:
    static constexpr const char* kTablePath = "prices";

    struct Settings {
        float goldToRuneExchangeValue = 0;
        float runeToGoldExchangeValue = 0;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // The catalogue, with the table applied on first use.
    std::vector<StorePrice*> Prices();
    float GoldToRuneExchangeValue() const { return settings_.goldToRuneExchangeValue; }
    float RuneToGoldExchangeValue() const { return settings_.runeToGoldExchangeValue; }

    // The first price of that id (exact); nullptr when none, or when it is
    // not a T (logged: the caller asked for the wrong kind).
    template <class T>
    T* GetPriceById(std::string_view id);
    // Every price whose kind is exactly T; a kind derived from T is left out.
    template <class T>
    std::vector<T*> GetPricesByType();
    StoreThingPrice* GetThingPriceByThingId(std::string_view thingId);
    // Distinct groups in the order they first appear.
    std::vector<std::string> GetAllGroups();
    // Nothing for an empty group.
    std::optional<std::vector<std::string>> GetAllSubgroupsFromGroup(std::string_view group);
    std::optional<std::vector<StorePrice*>> GetPricesByGroup(std::string_view group);
    std::optional<std::vector<StorePrice*>> GetPricesByGroupAndSubgroup(std::string_view group,
                                                                        std::string_view subgroup);

    // Parses the table into the shared rows. A row of an id already read, or
    // one that does not parse, is logged and left out.
    static void LoadPreferences();
    static const std::map<std::string, StorePricesSettingsContainer, std::less<>>& LoadedPreferences() {
        return loadedPreferences_.Get();
    }

private:
    StorePrice* FindById(std::string_view id);

    Settings settings_;
    std::vector<engine::Ref<StorePrice>> prices_;
    bool isInit_ = false;

    static inline engine::Static<std::map<std::string, StorePricesSettingsContainer, std::less<>>> loadedPreferences_{};
};

template <class T>
T* StorePricesManager::GetPriceById(std::string_view id) {
    StorePrice* found = FindById(id);
    if (found == nullptr) return nullptr;
    T* asKind = dynamic_cast<T*>(found);
    if (asKind == nullptr) {
        Console::Error("StorePricesManager", "GetPriceById()", "the price", found->Id(), "is not a",
                       TextFormat::SimpleTypeName<T>());
    }
    return asKind;
}

template <class T>
std::vector<T*> StorePricesManager::GetPricesByType() {
    std::vector<T*> found;
    for (StorePrice* price : Prices()) {
        if (typeid(*price) == typeid(T)) found.push_back(static_cast<T*>(price));
    }
    return found;
}

}  // namespace tarnvale
