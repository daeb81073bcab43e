/*
 * Sets up a small shop world for slot and panel tests, along with slots that need no widgets.
 * SetUp writes the prices table first, then creates the players, things and prices objects in that
 * order, so a test body starts with all of them in place. Helpers then adjust the shared profile
 * and search the captured log. The two slot classes work apart from the fixture: one keeps a stack
 * in plain members, the other hands a test's own lists of slots to whatever asks for them.
 */
#pragma once

#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "items/StorePricesManager.h"
#include "items/StoreThingPrice.h"
#include "items/ThingsManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "profile/PlayersManager.h"
#include "screens/things/IThingSlot.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {

// The things, prices and profile the slot widgets and the description panel
// work on: the bundled thing templates and tables, and a prices table of the
// test's own (a rune-only ring that sells for runes, a mana bottle sold two
// to a purchase).
class ThingSlotsFixture : public SceneFixture {
protected:
    static constexpr int kStartGold = 1000;
    static constexpr int kStartRune = 100;

    void SetUp() override {
        SceneFixture::SetUp();
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before the components below are created. An empty cell means no price
        // in that currency: the ring costs 25 runes and sells for 3, and the necklace costs 30
        // runes and has no sell price.
        std::ofstream(engine::Application::DataFolder() / "prices.csv", std::ios::binary)
            << "id,count,buyGoldCost,buyRuneCost,sellGoldCost,sellRuneCost\n"
            << "thing_Sword,1,150,,40,\nthing_LifeBottle,1,40,,10,\nthing_ManaBottle,2,40,,10,\n"
            << "thing_Ring,1,,25,,3\nthing_Shield,1,180,,50,\nthing_Cuirass,1,220,,60,\n"
            << "thing_Necklace,1,,30,,\nthing_Cloak,1,120,,30,\nthing_Boots,1,130,,35,\n";
        PlayersManager::Settings players;
        players.initGoldCount = kStartGold;
        players.initRuneCount = kStartRune;
        engine::GameObject::Create("Players").AddComponent<PlayersManager>(players);
        ThingsManager::Settings things;
        for (const char* id :
             {"Sword", "Cloak", "Cuirass", "Shield", "Ring", "Necklace", "Boots", "LifeBottle", "ManaBottle"}) {
            things.templates.push_back(std::string(ThingsManager::kThingsFolder) + id);
        }
        things_ = &engine::GameObject::Create("Things").AddComponent<ThingsManager>(things);
        engine::GameObject& prices = engine::GameObject::Create("Prices");
        for (const char* id :
             {"Sword", "LifeBottle", "ManaBottle", "Ring", "Shield", "Cuirass", "Necklace", "Cloak", "Boots"}) {
            StoreThingPrice::Settings price;
            // This id has to match the first column of the table, while thingId is the bare
            // template name: "thing_Sword" is the price of "Sword".
            price.id = std::string("thing_") + id;
            price.thingId = id;
            prices.AddComponent<StoreThingPrice>(price);
        }
        // The manager joins the object that already carries its nine price components.
        // PricesSettings() is called from SetUp and not from a constructor, so an override in a
        // derived fixture takes effect.
        prices.AddComponent<StorePricesManager>(PricesSettings());
        Step();
    }

    // Override this to test another exchange rate; SetUp reads it once, so a later change has no
    // effect on the manager.
    virtual StorePricesManager::Settings PricesSettings() const {
        StorePricesManager::Settings settings;
        settings.goldToRuneExchangeValue = 50;
        return settings;
    }

    static PlayersManager& Players() { return *PlayersManager::Instance(); }
    ThingsManager& Things() { return *things_; }
    static void SetHeroLevel(int level) { (void)Players().SetHeroLevel(HeroType::Lion, level); }
    // Reaches the wanted balance by paying or crediting the difference: from 1000 to 150 the
    // change is -850, so 850 is debited. An equal balance makes no call. A failed assertion leaves
    // only this helper, and the test body goes on.
    void SetGold(int gold) {
        const int change = gold - Players().Gold();
        if (change < 0) {
            ASSERT_TRUE(Players().TryDebitGold(-change, ReasonForTest(change)));
        } else if (change > 0) {
            Players().CreditGold(change, ReasonForTest(change));
        }
    }

    // Matches any part of a line. The cast lets a const method reach the log capture, which is
    // only read here.
    bool Logged(std::string_view text) const {
        for (const auto& line : const_cast<ThingSlotsFixture*>(this)->LogCapture().Lines()) {
            if (line.text.find(text) != std::string::npos) return true;
        }
        return false;
    }

private:
    class TestReason final : public ReasonChange {
    public:
        using ReasonChange::ReasonChange;
        std::string Serialize() const override { return SerializeAs("TestReason"); }
    };
    // Carries the balance before the change and the signed change, for example 1000 and -850. It
    // is built as an argument, so the gold is read before the debit or credit runs.
    static TestReason ReasonForTest(int change) { return TestReason(Players().Gold(), change); }

    // Not owned: the component belongs to its game object. Null until SetUp has run, so Things()
    // must not be called earlier.
    ThingsManager* things_ = nullptr;
};

// A slot of a screen the panel does not know: a stack of one id that
// refuses what does not fit, counts its refreshes, and may refuse removals.
class CountingSlot final : public IThingSlot {
public:
    // The default mask of -1 has every bit set, so any type with a nonzero value is supported.
    CountingSlot(std::string id, int count, int capacity, std::int32_t mask = -1)
        : id_(std::move(id)), count_(count), capacity_(capacity), mask_(mask) {}

    void UpdateSlot(bool) override { ++refreshes; }
    // The id stays in the member after the last thing leaves, so the count decides whether the
    // slot reports one.
    std::string ThingId() const override { return count_ > 0 ? id_ : std::string(); }
    InventoryType ThingType() const override {
        ThingsManager* things = ThingsManager::ExistingInstance();
        return count_ > 0 && things != nullptr ? things->GetThingType(id_) : InventoryType{};
    }
    // Returns how many did not fit: with 3 held and room for 5, adding 4 takes 2 and returns 2.
    // Another id is refused whole unless the slot is empty. The type mask plays no part here;
    // SupportType answers for it.
    int TryAdd(std::string_view id, int count) override {
        if (count_ > 0 && id != id_) return count;
        const int taken = std::min(count, capacity_ - count_);
        id_ = std::string(id);
        count_ += taken;
        return count - taken;
    }
    // Returns how many were not removed: asking for 5 from a stack of 3 empties it and returns 2.
    // A refusal returns the full count and changes nothing.
    int TryRemove(std::string_view id, int count) override {
        if (refuseRemoval || count_ == 0 || id != id_) return count;
        const int taken = std::min(count, count_);
        count_ -= taken;
        return count - taken;
    }
    bool IsSelected() const override { return false; }
    void SetIsSelected(bool) override {}
    bool SupportType(InventoryType type) const override { return (mask_ & static_cast<std::int32_t>(type)) != 0; }
    ui::Sprite* Icon() const override { return nullptr; }
    int Count() const override { return count_; }
    int Capacity() const override { return capacity_; }

    int refreshes = 0;
    bool refuseRemoval = false;

private:
    std::string id_;
    int count_;
    int capacity_;
    std::int32_t mask_;
};

// Hands out copies of the lists but not of the slots, so the slots a test puts in must outlive
// their use.
class ListedSlots final : public IThingSlotSource {
public:
    std::vector<IThingSlot*> InventorySlots() const override { return inventory; }
    std::vector<IThingSlot*> BagSlots() const override { return bag; }
    std::vector<IThingSlot*> inventory;
    std::vector<IThingSlot*> bag;
};

}  // namespace tarnvale::test
