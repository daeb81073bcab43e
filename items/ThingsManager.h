#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "combat/HeroType.h"
#include "foundation/tools/CsvRow.h"
#include "foundation/tools/SingletonComponent.h"
#include "items/BagContainer.h"
#include "items/InventoryType.h"
#include "items/ThingClassType.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"

namespace tarnvale {

class Hero;
class IThingSlot;
class Inventory;
class InventorySlot;
class ThingBase;
class Timer;

// The scene's things: the templates under its object, filled once from the
// "things" and "things_references" tables, the copies it hands out, every
// per-id question of the screens, the player's bag, the menu's inventory of
// the selected hero, the cooldown locks of used consumables and the swap of
// two slot widgets.
class ThingsManager final : public SingletonComponent<ThingsManager> {
public:
    // Thing templates live under this resource folder, named by identifier.
    static constexpr std::string_view kThingsFolder = "Things/";
    static constexpr const char* kThingsTable = "things";
    static constexpr const char* kReferencesTable = "things_references";

    struct Settings {
        std::vector<ThingClassData> classData;
        // Template files copied under the manager's object when it is made;
        // they register with the children authored there.
        std::vector<std::string> templates;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // One cooldown lock of a used consumable's id.
    class LockedThing {
    public:
        LockedThing(std::string id, Timer& timer, float time);
        const std::string& Id() const { return id_; }
        Timer* GetTimer() const { return timer_.Get(); }
        float RemainingTime() const { return remainingTime_; }
        void UpdateRemainingTime(float remaining) { remainingTime_ = remaining; }

    private:
        std::string id_;
        engine::Ref<Timer> timer_;
        float remainingTime_;
    };

    // Raised on every bag change, before the bag is stored: the shop may add
    // or remove rows of slots then.
    engine::Event<void()> OnBagChanged;

    // ---- templates and per-id questions ----
    // The registered templates, filled from the tables on first use.
    const std::map<std::string, engine::Ref<ThingBase>>& ThingTemplates();
    ThingBase* GetTemplate(std::string_view id);
    std::string GetThingIconName(std::string_view id);
    std::string GetThingName(std::string_view id);
    std::string GetThingDescription(std::string_view id);
    std::string GetThingShortInfo(std::string_view id);
    InventoryType GetThingType(std::string_view id);
    ThingClassType GetThingClassByThingId(std::string_view id);
    int GetMinHeroLeveForThingById(std::string_view id);
    float GetThingRankByThingId(std::string_view id);
    int GetSupportHeroesClassForThingById(std::string_view id);
    bool IsThingAvailableForUse(std::string_view id);
    engine::Color GetColorByThingId(std::string_view id);
    engine::Color GetColorByThingClass(ThingClassType thingClass) const;
    std::string GetLocalizeKeyByThingClass(ThingClassType thingClass) const;
    bool IsValidHeroesForThing(std::string_view id, HeroType heroType);
    // The class rule on a thing itself: its one hero, else a shared class flag.
    static bool IsValidHeroesForThing(const ThingBase& thing, HeroType heroType);
    std::string GetThingRequiredClasses(std::string_view id);
    static int GetIndexByInventoryType(InventoryType type);

    // ---- instances ----
    // A copy of the thing template with that identifier, kept under the
    // manager, named "<name>_instance" and filled as the template is;
    // nullptr for an unknown one. The caller puts it in a slot or destroys it.
    ThingBase* GetThing(std::string_view id, Hero* owner);
    void ThingInstanceDestroed(ThingBase& thing);
    // The copies handed out that are still alive and not on their way out.
    int InstanceCount() const;

    // ---- the menu's inventory and the stored hero things ----
    // The selected hero's inventory, built from the stored text on first use.
    tarnvale::Inventory& Inventory();
    void SetInventory(std::shared_ptr<tarnvale::Inventory> source);
    void SaveThings(tarnvale::Inventory& inventory);

    // Identifier to count from the hero's stored text ("id;n" joined by ",";
    // a missing count counts 1; empty entries are skipped), for the loaders:
    // an entry whose count does not read is logged and kept as it stands.
    static std::map<std::string, int> GetHeroThings(HeroType heroType);
    // Stores the things' text for the hero, followed by the entries its
    // loading could not place and those whose count did not read, so that
    // nothing stored is lost.
    static void SetHeroThings(HeroType heroType, const std::vector<ThingBase*>& things);
    // Kept for the hero's next stored text: entries a loading refused.
    static void KeepUnplacedThings(HeroType heroType, std::string_view id, int count);
    static void ForgetUnplacedThings(HeroType heroType);
    // The stored text's counts as written; every count and the total
    // saturate at the int range.
    struct StoredThings {
        std::map<std::string, int> counts;
        int total = 0;
    };
    static StoredThings CountThings(std::string_view text);
    // The text as a loader takes it: the counts of the entries that read, and
    // the entries whose count does not ("a;x", "a;-5", "a;0", "a;") as they stand.
    struct HeroThingsText {
        std::map<std::string, int> counts;
        std::vector<std::string> unreadable;
    };
    static HeroThingsText ReadHeroThingsText(std::string_view text);
    // The text form both of them use, read as CountThings and cut to what a
    // hero's inventory holds (the cut is logged).
    static std::map<std::string, int> ParseThings(std::string_view text);
    static std::string FormatThings(const std::vector<ThingBase*>& things);
    // The same with entries written after the things' own.
    static std::string FormatThings(const std::vector<ThingBase*>& things,
                                    const std::vector<std::pair<std::string, int>>& after);

    // ---- the bag ----
    BagContainer& Bag();
    void AddBugSlots(int count);
    void RemoveBugSlots(int count);
    int BagSlotCount() const { return bagSlotCount_; }

    // ---- cooldown locks ----
    void LockThing(std::string_view id, float seconds);
    const LockedThing* GetLockedThing(std::string_view id) const;
    void UnlockThing(std::string_view id);
    void UnlockThing(Timer& timer);

    // ---- slot widgets ----
    static bool CanSwapSlotContent(const IThingSlot& from, const IThingSlot& to);
    // Undone, and false, when a widget leaves things unmoved.
    [[nodiscard]] static bool SwapSlotContent(IThingSlot& from, IThingSlot& to);

    // ---- free slots ----
    bool IsInventoryFull();
    InventoryType GetEmptySlotInventoryType();
    bool IsHeroNeedAnyThing(std::string_view id, InventoryType type);
    // The answers on an inventory's equipment slots (those that take no scrolls).
    static bool IsEquipmentFull(const tarnvale::Inventory& inventory);
    static InventoryType RandomEmptyEquipment(const tarnvale::Inventory& inventory);

    // ---- the tables, shared by every manager of a run ----
    static const std::vector<CsvRow>& LoadedPreferences();
    static const std::vector<CsvRow>& ThingsReferences();
    // A thing's stat bonuses from the rows: its "things" row, then its references.
    static void FillFromTables(ThingBase& thing);
    // Whether an id can live in the stored texts (no ",", ";", "-" or "|").
    static bool IsStorableId(std::string_view id);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static void LoadTables();
    void RegisterTemplates();
    void UpdateThingsContainers();
    void SaveBag();
    void RebuildBag();
    void ForgetInventory();
    void ListenToInventory();
    ThingBase* TemplateFor(std::string_view id, const char* operation);

    Settings settings_;
    std::map<std::string, engine::Ref<ThingBase>> thingTemplates_;
    std::unique_ptr<BagContainer> bag_;
    int bagSlotCount_ = 8;
    bool isInit_ = false;
    std::shared_ptr<tarnvale::Inventory> inventory_;
    engine::ListenHandle inventorySave_;
    engine::ListenHandle bagSave_;
    struct Lock {
        LockedThing thing;
        engine::ListenHandle timeOut;
        engine::ListenHandle remaining;
    };
    std::vector<std::unique_ptr<Lock>> lockedThings_;
    std::vector<engine::Ref<ThingBase>> thingInstances_;

    static inline engine::Static<std::vector<CsvRow>> loadedPreferences_{};
    static inline engine::Static<std::vector<CsvRow>> thingsReferences_{};
    static inline engine::Static<bool> tablesLoaded_{false};
    static inline engine::Static<std::map<HeroType, std::vector<std::pair<std::string, int>>>> unplaced_{};
    // Entries of the last read of each hero's text whose count did not read.
    static inline engine::Static<std::map<HeroType, std::vector<std::string>>> unreadable_{};
};

}  // namespace tarnvale
