// Prices placed in scenes as data: their fields, the increments of a trouble
// and the bundled menu and level catalogues against the bundled table.
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "items/StoreBoostPrice.h"
#include "items/StoreChestPrice.h"
#include "items/StoreGoldPackPrice.h"
#include "items/StoreHeroRespawnPrice.h"
#include "items/StorePricesManager.h"
#include "items/StoreThingPrice.h"
#include "items/StoreTroublePrice.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneData.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// Builds prices from scene JSON, either written in the test or taken from the bundled files, and
// asks the resulting StorePricesManager about them. Build() turns the text into live objects, and
// PricesObject() supplies the bundled "Prices" object as JSON. The bundled tests compare these
// catalogues with the table rows, with the things and boosts that must be on sale, and with the
// rates at which gold and runes are exchanged. An error in the log fails a test even where the
// values look right.
class StorePricesSceneDataTest : public SceneFixture {
protected:
    // Parses the text as a template, creates its objects and runs one frame before returning. The
    // parse check can't be an ASSERT, because that needs a function returning void, so a failed
    // parse is reported and execution goes on.
    engine::GameObject& Build(const std::string& text, const std::string& file) {
        auto parsed = engine::SceneData::Parse(text, file, engine::SceneData::Kind::Template);
        EXPECT_NE(parsed, nullptr);
        engine::GameObject& root = engine::Instantiate(engine::SceneData::MakeTemplate(parsed, "Prices"));
        Step();
        return root;
    }

    // The "Prices" object of a bundled scene or template file.
    static nlohmann::json PricesObject(const std::filesystem::path& file) {
        // The path starts at the source folder, so the test reads the bundled files whatever the
        // working directory is.
        std::ifstream in(std::filesystem::path(TARNVALE_SOURCE_DIR) / file);
        const nlohmann::json all = nlohmann::json::parse(in);
        // A scene file keeps its top objects under "objects", a template file under "children".
        const nlohmann::json& objects = all.contains("objects") ? all["objects"] : all["children"];
        for (const nlohmann::json& object : objects) {
            if (object.value("name", "") == "Prices") return object;
        }
        // A JSON null, which dumps as the text null, so a file without a "Prices" object does not
        // give Build() an empty string.
        return {};
    }

    bool AnError() { return LogCapture().Count(engine::LogLevel::Error) > 0; }
};

// One object carries the manager and three kinds of price, so the manager finds them as components
// beside it.
TEST_F(StorePricesSceneDataTest, AuthoredFieldsArriveAndAnUnknownCurrencyIsLogged) {
    engine::GameObject& root = Build(R"({"name": "Prices", "components": [
        {"type": "StorePricesManager", "goldToRuneExchangeValue": 0.5, "runeToGoldExchangeValue": 40},
        {"type": "StoreTroublePrice", "id": "fog_price", "troubleId": "fog", "groupAndSubgrounp": "Troubles/Hero",
         "priceIncrements": [{"type": "Rune", "amount": 50, "incrementAmount": 25}]},
        {"type": "StoreGoldPackPrice", "id": "pack", "count": 5000, "itemIconName": "pack_icon",
         "freePercent": 0.257, "buyPrices": [{"type": "Rune", "runeAmount": 50}]},
        {"type": "StoreThingPrice", "id": "odd", "thingId": "Sword",
         "buyPrices": [{"type": "Gems", "goldAmount": 5}]}]})",
                                     "prices-template.json");
    auto* manager = root.GetComponent<StorePricesManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_FLOAT_EQ(manager->GoldToRuneExchangeValue(), 0.5f);
    EXPECT_FLOAT_EQ(manager->RuneToGoldExchangeValue(), 40.0f);

    auto* trouble = manager->GetPriceById<StoreTroublePrice>("fog_price");
    ASSERT_NE(trouble, nullptr);
    EXPECT_EQ(trouble->TroubleId(), "fog");
    // The amount grows by the increment per step: 50 + 2 * 25 = 100 runes. Gold has no increment
    // entry, so its answer is nullopt and not 0.
    EXPECT_EQ(trouble->GetPriceAmount(PriceTypeEnum::Rune, 2), std::optional<float>(100.0f));
    EXPECT_EQ(trouble->GetPriceAmount(PriceTypeEnum::Gold, 2), std::nullopt);
    EXPECT_EQ(trouble->Group(), "Troubles");

    auto* pack = manager->GetPriceById<StoreGoldPackPrice>("pack");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->Count(), 5000);
    EXPECT_EQ(pack->IconName(), "pack_icon");
    // The fraction becomes a whole percentage by cutting off the rest: 0.257 is 25.7 percent and
    // gives 25.
    EXPECT_EQ(pack->FreePercent(), 25);
    EXPECT_EQ(pack->RunePriceBuyAmount(), std::optional<float>(50.0f));

    // A currency the game does not know is logged and read as gold.
    EXPECT_TRUE(LogCapture().Contains("\"Gems\" is not one of Gold, Rune, Real"));
    auto* odd = manager->GetPriceById<StoreThingPrice>("odd");
    ASSERT_NE(odd, nullptr);
    // The amount is kept when the currency is not recognised, so 5 of "Gems" reads as 5 gold.
    EXPECT_EQ(odd->GoldPriceBuyAmount(), std::optional<float>(5.0f));
}

// Loads the rows directly, with no manager or scene. The sword's row shows that an empty cell
// arrives as nullopt, which keeps "no rune price" apart from a price of 0.
TEST_F(StorePricesSceneDataTest, TheBundledTableReadsWithoutAnError) {
    StorePricesManager::LoadPreferences();
    EXPECT_FALSE(AnError());
    const auto& rows = StorePricesManager::LoadedPreferences();
    // Has to be fatal, because at() below throws for an id that has no row.
    ASSERT_TRUE(rows.contains("thing_Sword"));
    EXPECT_EQ(rows.at("thing_Sword").buyGoldCost, std::optional<int>(150));
    EXPECT_EQ(rows.at("thing_Sword").buyRuneCost, std::nullopt);
    EXPECT_EQ(rows.at("thing_Sword").sellGoldCost, std::optional<int>(40));
}

TEST_F(StorePricesSceneDataTest, EveryBundledPriceOfTheMenuHasItsRowAndEveryThingItsPrice) {
    engine::GameObject& root = Build(PricesObject("data/scenes/MenuScene.json").dump(), "MenuScene.json");
    auto* manager = root.GetComponent<StorePricesManager>();
    ASSERT_NE(manager, nullptr);
    const auto prices = manager->Prices();
    // Checked after both the build and the Prices() call, so it covers errors in the scene data as
    // well as in the table.
    EXPECT_FALSE(AnError());
    const auto& rows = StorePricesManager::LoadedPreferences();
    // A price without a row would silently keep its scene values, so the ids of scene and table
    // are compared here. A new price in the menu needs a row in the table too.
    for (const StorePrice* price : prices) EXPECT_TRUE(rows.contains(price->Id())) << price->Id();
    for (const char* thing :
         {"Sword", "Cloak", "Cuirass", "Shield", "Bracers", "Ring", "Necklace", "Boots", "LifeBottle", "ManaBottle",
          "RegenerationBottle", "ResistBottle", "ImmortalityBottle", "AttackBottle", "AccelerationBottle",
          "PoisoningScroll", "DamageReductionScroll", "SlowdownScroll"}) {
        // The names are thing ids, not price ids. A thing priced only by a derived kind would not
        // be found.
        const StoreThingPrice* price = manager->GetThingPriceByThingId(thing);
        ASSERT_NE(price, nullptr) << thing;
        EXPECT_TRUE(price->HaveBuyCost()) << thing;
    }
    // Boosts are searched through the list of their type. One price with the right boost id and a
    // rune cost is enough.
    for (const char* boost : {"Luck", "Rage", "SecondChance"}) {
        bool found = false;
        for (const StoreBoostPrice* price : manager->GetPricesByType<StoreBoostPrice>()) {
            found = found || (price->BoostId() == boost && price->HaveBuyRuneCost());
        }
        EXPECT_TRUE(found) << boost;
    }
    EXPECT_FALSE(manager->GetPricesByType<StoreChestPrice>().empty());
    EXPECT_FALSE(manager->GetPricesByType<StoreGoldPackPrice>().empty());
    // The exchange divides by this rate, so it must not be 0.
    EXPECT_GT(manager->RuneToGoldExchangeValue(), 0.0f);
}

// The level scene has a price catalogue of its own. The lookup fails if the id is absent and also
// if it belongs to another kind of price.
TEST_F(StorePricesSceneDataTest, TheBundledLevelSellsTheRespawnForRunes) {
    engine::GameObject& root = Build(PricesObject("data/templates/Scenes/Level.json").dump(), "Level.json");
    auto* manager = root.GetComponent<StorePricesManager>();
    ASSERT_NE(manager, nullptr);
    const auto* respawn = manager->GetPriceById<StoreHeroRespawnPrice>("hero_respawn");
    ASSERT_NE(respawn, nullptr);
    EXPECT_TRUE(respawn->HaveBuyRuneCost());
    EXPECT_FALSE(AnError());
}

// The fast exchange divides the missing amount by its rate: gold per rune when
// gold is missing, runes per gold when runes are. Both directions trade at
// the menu's gold pack sold without a bonus, so neither undercuts the store.
struct RateCase {
    // A name for the test and the file, relative to the source folder, whose "Prices" object holds
    // the rates.
    const char* name;
    const char* file;
};
// GoogleTest finds this by its name and prints the file path for a parameter instead of its raw
// bytes.
void PrintTo(const RateCase& rate, std::ostream* out) { *out << rate.file; }

class BundledExchangeRateTest : public StorePricesSceneDataTest, public ::testing::WithParamInterface<RateCase> {};

// With a pack of 5000 gold for 50 runes, for example, the first rate must be 100 and the second
// 0.01: 5000 / 100 = 50 runes, and 50 / 0.01 = 5000 gold. The two rates are thus reciprocals, and
// changing the pack means changing both in each of the listed files.
TEST_P(BundledExchangeRateTest, TradesAtTheGoldPacksRateBothWays) {
    engine::GameObject& menu = Build(PricesObject("data/scenes/MenuScene.json").dump(), "MenuScene.json");
    // The loop has no break, so if several packs without a bonus have a rune price, the last one
    // sets the rate.
    const StoreGoldPackPrice* base = nullptr;
    for (const StoreGoldPackPrice* pack :
         menu.GetComponent<StorePricesManager>()->GetPricesByType<StoreGoldPackPrice>())
        if (pack->FreePercent() == 0 && pack->RunePriceBuyAmount()) base = pack;
    ASSERT_NE(base, nullptr) << "the menu sells a gold pack without a bonus";
    // Both numbers are copied before the menu is destroyed, since base points to a component of
    // it.
    const float packGold = static_cast<float>(base->Count());
    const float packRunes = *base->RunePriceBuyAmount();
    engine::Destroy(&menu);
    Step();

    engine::GameObject& root = Build(PricesObject(GetParam().file).dump(), GetParam().file);
    const auto* manager = root.GetComponent<StorePricesManager>();
    ASSERT_NE(manager, nullptr);
    // Fatal, because both rates are divisors in the checks below.
    ASSERT_GT(manager->GoldToRuneExchangeValue(), 0.0f);
    ASSERT_GT(manager->RuneToGoldExchangeValue(), 0.0f);
    EXPECT_FLOAT_EQ(packGold / manager->GoldToRuneExchangeValue(), packRunes) << "runes for the pack's gold";
    EXPECT_FLOAT_EQ(packRunes / manager->RuneToGoldExchangeValue(), packGold) << "gold for the pack's runes";
}

INSTANTIATE_TEST_SUITE_P(Scenes, BundledExchangeRateTest,
                         ::testing::Values(RateCase{"Menu", "data/scenes/MenuScene.json"},
                                           RateCase{"EveryStage", "data/templates/Levels/LevelCommon.json"},
                                           RateCase{"LevelTemplate", "data/templates/Scenes/Level.json"}),
                         [](const ::testing::TestParamInfo<RateCase>& tested) {
                             return std::string(tested.param.name);
                         });

}  // namespace
}  // namespace tarnvale::test
