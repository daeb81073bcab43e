// A gold pack bought on a social profile reaches the loopback game server
// with both of its balance reasons.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "items/StoreGoldPackPrice.h"
#include "platform/engine/GameObject.h"
#include "profile/PlayersManager.h"
#include "tests/net/OnlineFixture.h"

namespace tarnvale::test {
namespace {

// Buys a gold pack for runes on an open loopback connection and checks the profile record that
// this sends. SetUp creates the PlayersManager, connects, and lets the first frame go out before
// the purchase starts. ProfilesSent then picks the profile frames out of the sent ones by their
// envelope name.
class StoreGoldPackSyncTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        StartOnline();
        ASSERT_TRUE(StepUntilOpen());
        ASSERT_TRUE(StepUntilSent(1));  // the background notice
    }

    std::vector<Json> ProfilesSent() const {
        std::vector<Json> out;
        for (const Json& frame : SentEvents()) {
            if (frame["envelope"]["name"] == "profileChanged") out.push_back(frame);
        }
        return out;
    }
};

TEST_F(StoreGoldPackSyncTest, TheBoughtPackIsSentWithItsDebitAndItsCredit) {
    PlayersManager::InitializeByFbId("fb1", false);
    StoreGoldPackPrice::Settings settings;
    settings.id = "gold_pack_l";
    settings.count = 5000;
    settings.buyPrices = {Price(PriceTypeEnum::Rune, 50)};
    StoreGoldPackPrice& pack = engine::GameObject::Create("Prices").AddComponent<StoreGoldPackPrice>(settings);

    ASSERT_TRUE(pack.TryBuy(PriceTypeEnum::Rune));

    // The frame goes out while the scene steps, so the test waits for it and prints the log if it
    // never comes.
    ASSERT_TRUE(StepUntil([&] { return !ProfilesSent().empty(); })) << LogText();
    const std::vector<Json> sent = ProfilesSent();
    // The debit and the credit travel in one frame, not in one each.
    ASSERT_EQ(sent.size(), 1u);
    const Json& record = sent[0]["record"];
    // currentValue is the balance before the change: 200 runes less 50 leave the 150 checked
    // below, and 100 gold plus 5000 make 5100.
    EXPECT_EQ(record["runeReasonList"],
              (Json::array({{{"currentValue", 200},
                             {"changeAmount", -50},
                             {"reason", "StoreGoldPackPrice+TryBuyGoldPackReasonChange,200,-50,gold_pack_l"}}})));
    EXPECT_EQ(
        record["goldReasonList"],
        (Json::array({{{"currentValue", 100},
                       {"changeAmount", 5000},
                       {"reason", "StoreGoldPackPrice+BuySuccessfulGoldPackReasonChange,100,5000,gold_pack_l"}}})));
    EXPECT_EQ(record["profile"]["runeCount"], 150);
    EXPECT_EQ(record["profile"]["goldCount"], 5100);
}

}  // namespace
}  // namespace tarnvale::test
