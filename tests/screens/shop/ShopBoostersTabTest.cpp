/*
 * Puts a small shop scene together with a purse of runes, one boost price and two kinds of flying
 * icons, then drives the boost item and its info panel through purchases. A test clicks by calling
 * ClickBuyButton, lets time pass with RunFor, and compares two sides: PlayersManager for what is
 * held and the labels for what is shown. The two differ while icons are in flight. The helpers
 * that make the views also file their labels by name in counts_ and costs_, which is how the
 * checks reach them.
 */
#include "screens/shop/ShopBoostersTab.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/StoreBoostPrice.h"
#include "items/StorePricesManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "presentation/FlyEffectsControl.h"
#include "presentation/TweensPlayer.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale {
namespace {

using engine::GameObject;

constexpr const char* kShopBoostersTabTestBoost = "test_boost";

// A flying icon that lands after `seconds`.
void RegisterShopBoostersTabTestFlight(const std::string& path, float seconds) {
    // The icon's only tween sets how long the flight lasts. `seconds` is captured by value because
    // the builder runs when the template is instantiated, after this function has returned.
    engine::Template templ;
    templ.name = path;
    templ.build = [seconds](GameObject& root) {
        TweensPlayer::Settings tween;
        tween.tweenDuration = seconds;
        root.AddComponent<TweensPlayer>(tween);
    };
    engine::Resources::RegisterTemplate(path, templ);
}

// One boost of pack size 3 for 4 runes, with two kinds of flying icons: the
// first lands after 0.3 s, the second after 0.6 s.
class ShopBoostersTabTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        PlayersManager::Settings players;
        // Ten runes at 4 a pack pay for two packs and leave 2, so a third click falls short.
        players.initRuneCount = 10;
        players_ = &GameObject::Create("Players").AddComponent<PlayersManager>(players);
        GameObject::Create("Sound").AddComponent<sound::SoundLibrary>();
        GameObject::Create("Menu").AddComponent<MenuManager>();
        GameObject& prices = GameObject::Create("Prices");
        StoreBoostPrice::Settings boost;
        boost.id = "test_boost_price";
        boost.boostId = kShopBoostersTabTestBoost;
        boost.count = 3;
        boost.buyPrices = {Price(PriceTypeEnum::Rune, 4)};
        prices.AddComponent<StoreBoostPrice>(boost);
        prices.AddComponent<StorePricesManager>();
        RegisterShopBoostersTabTestFlight("Test/FlyA", 0.3f);
        RegisterShopBoostersTabTestFlight("Test/FlyB", 0.6f);
        FlyEffectsControl::Settings fly;
        // The ids "a" and "b" are the ones ViewSettings lists in flyEffectIds, so the two places
        // have to change together.
        fly.effects = {{"a", {"Test/FlyA"}, {}, {}}, {"b", {"Test/FlyB"}, {}, {}}};
        flyRoot_ = &GameObject::Create("Fly");
        flyRoot_->AddComponent<FlyEffectsControl>(fly);
        Step();
    }

    // Fills the settings that item and panel share. `name` prefixes the objects and is also the
    // key for the labels, so a second call with the same name replaces the earlier pointers.
    ShopBoostView::Settings ViewSettings(const char* name) {
        ShopBoostView::Settings settings;
        settings.count = &GameObject::Create(std::string(name) + "Count").AddComponent<ui::Label>();
        settings.cost = &GameObject::Create(std::string(name) + "Cost").AddComponent<ui::Label>();
        counts_[name] = settings.count.Get();
        costs_[name] = settings.cost.Get();
        settings.costPrefix = "(rune)";
        GameObject& buy = GameObject::Create(std::string(name) + "Buy");
        buy.AddComponent<ui::Widget>();
        settings.buyButton = &buy.AddComponent<ui::Button>();
        settings.flyEffectIds = {"a", "b"};
        return settings;
    }
    ShopBoostItem& MakeItem(ShopBoosterInfo* panel = nullptr) {
        ShopBoostItem::Settings settings;
        static_cast<ShopBoostView::Settings&>(settings) = ViewSettings("Item");
        settings.priceId = "test_boost_price";
        settings.infoPanel = panel;
        return GameObject::Create("Item").AddComponent<ShopBoostItem>(settings);
    }
    // The panel gets no price id here; it has the item's price once the item's ShowInfo has run.
    ShopBoosterInfo& MakePanel() {
        ShopBoosterInfo::Settings settings;
        static_cast<ShopBoostView::Settings&>(settings) = ViewSettings("Panel");
        GameObject& object = GameObject::Create("Panel");
        object.AddComponent<ui::Widget>();
        return object.AddComponent<ShopBoosterInfo>(settings);
    }
    // The argument only selects the overload. The text comes from the label filed under "Item", so
    // with two items the last one made would be read.
    std::string CountText(const ShopBoostItem& /*item*/) { return counts_["Item"]->Text(); }
    std::string CountText(const ShopBoosterInfo& /*panel*/) { return counts_["Panel"]->Text(); }
    // Lists the icons in child order, which the first test takes as launch order. A landed icon
    // may still be a child while it waits for destruction, so marked ones are skipped.
    std::vector<std::string> FlyingNames() const {
        std::vector<std::string> names;
        for (engine::Transform* child : flyRoot_->GetTransform().Children())
            if (!child->GetGameObject().IsMarkedForDestroy()) names.push_back(child->GetGameObject().Name());
        return names;
    }

    PlayersManager* players_ = nullptr;
    GameObject* flyRoot_ = nullptr;
    std::map<std::string, ui::Label*> counts_;
    std::map<std::string, ui::Label*> costs_;
};

// Three units over two ids go round as a, b, a. The first and third icons need 0.3 s and the
// second 0.6 s, so two have landed at 0.45 s and all three at 0.75 s. Runes (10 - 4 = 6) and
// boosts change at the click, the label only with the landings.
TEST_F(ShopBoostersTabTest, APackOfThreeFliesTheIdsInTurnAndTheCountRisesOnePerLanding) {
    ShopBoostItem& item = MakeItem();
    item.Init();
    EXPECT_EQ(CountText(item), "0");
    item.ClickBuyButton();
    EXPECT_EQ(players_->HowManyBoostsIHave(kShopBoostersTabTestBoost), 3);
    EXPECT_EQ(players_->Rune(), 6);
    EXPECT_EQ(FlyingNames(), (std::vector<std::string>{"Test/FlyA", "Test/FlyB", "Test/FlyA"}));
    EXPECT_EQ(item.RunnedEffect(), 3);
    EXPECT_EQ(CountText(item), "0");
    RunFor(0.45f);
    // Both icons of the first kind have landed.
    EXPECT_EQ(CountText(item), "2");
    RunFor(0.3f);
    EXPECT_EQ(CountText(item), "3");
    EXPECT_EQ(item.RunnedEffect(), 0);
}

// The label shows held minus flying: 6 - 4 = 2 after the second click, so that click must not make
// it jump. The last wait of 1 s outlasts the slowest icon.
TEST_F(ShopBoostersTabTest, BuyingAgainWhileIconsFlyKeepsTheShownCountBelowTheHeldCount) {
    ShopBoostItem& item = MakeItem();
    item.Init();
    item.ClickBuyButton();
    RunFor(0.45f);
    item.ClickBuyButton();
    EXPECT_EQ(players_->HowManyBoostsIHave(kShopBoostersTabTestBoost), 6);
    // One icon of the first purchase and three of the second are on their way.
    EXPECT_EQ(item.RunnedEffect(), 4);
    EXPECT_EQ(CountText(item), "2");
    RunFor(1);
    EXPECT_EQ(CountText(item), "6");
}

// The purse goes 10, 6, 2. The third click finds 2 runes against a price of 4, so it changes
// nothing and asks for the store exactly once.
TEST_F(ShopBoostersTabTest, ShortOfRunesTheStoreOpensOnItsRuneTabAndNothingIsBought) {
    ShopBoostItem& item = MakeItem();
    item.Init();
    std::vector<StoreType> asked;
    auto token = MenuManager::NeedShowStore.Subscribe([&asked](StoreType type) { asked.push_back(type); });
    item.ClickBuyButton();
    item.ClickBuyButton();
    item.ClickBuyButton();
    EXPECT_EQ(players_->HowManyBoostsIHave(kShopBoostersTabTestBoost), 6);
    EXPECT_EQ(players_->Rune(), 2);
    EXPECT_EQ(asked, std::vector<StoreType>{StoreType::Rune});
}

TEST_F(ShopBoostersTabTest, ClosingTheInfoPanelAfterAPurchaseThereRefreshesTheItem) {
    ShopBoosterInfo& panel = MakePanel();
    ShopBoostItem& item = MakeItem(&panel);
    item.Init();
    item.ShowInfo();
    EXPECT_EQ(panel.Price(), item.Price());
    panel.ClickBuyButton();
    RunFor(1);
    EXPECT_EQ(CountText(panel), "3");
    // The item heard nothing of it until the panel closes.
    EXPECT_EQ(CountText(item), "0");
    panel.Hide();
    EXPECT_EQ(CountText(item), "3");
}

TEST_F(ShopBoostersTabTest, WithoutFlyingIconsThePurchaseShowsTheNewCountAtOnce) {
    // Destroyed before the item is made, so there is no landing to wait for and the label must go
    // straight from 0 to 3. FlyingNames can't be used after this, since it reads flyRoot_.
    engine::DestroyNow(flyRoot_);
    ShopBoostItem& item = MakeItem();
    item.Init();
    item.ClickBuyButton();
    EXPECT_EQ(CountText(item), "3");
}

TEST_F(ShopBoostersTabTest, TheItemShowsTheRunePriceAfterItsPrefix) {
    ShopBoostItem& item = MakeItem();
    item.Init();
    // The pattern's own blank stands before an amount below a thousand.
    EXPECT_EQ(costs_["Item"]->Text(), "(rune) 4");
}

}  // namespace
}  // namespace tarnvale
