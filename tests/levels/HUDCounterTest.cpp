/*
 * Tests how a HUDCounter turns a player's gold, rune or chest total into label text. A number
 * reaches the label in two ways: the counter reads it from PlayersManager, at start, on a negative
 * amount or on a profile change, or the caller passes it directly. The fixtures build the label
 * first and hand it to the counter through its settings, and the profile gets a frame before its
 * totals are read. Further tests cover showing and hiding through a TweensPlayer, a missing label,
 * player or profile, and settings read from scene data.
 */
#include "levels/HUDCounter.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneData.h"
#include "platform/ui/Label.h"
#include "presentation/TweensPlayer.h"
#include "profile/CheatsReasonChange.h"
#include "profile/PlayersManager.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

struct TotalCase {
    std::string name;
    HUDCounter::CounterType type;
    std::string prefix;
};

class HUDCounterTest : public SceneFixture, public ::testing::WithParamInterface<TotalCase> {
protected:
    // Puts the label and its counter on one new object. label_ is overwritten on each call, so a
    // test that makes two counters must save the first label before the second call.
    HUDCounter& Make(HUDCounter::CounterType type, bool autoUpdate = false) {
        engine::GameObject& object = engine::GameObject::Create("Counter");
        label_ = &object.AddComponent<ui::Label>();
        HUDCounter::Settings settings;
        settings.counterType = type;
        settings.autoUpdate = autoUpdate;
        settings.counter = label_;
        return object.AddComponent<HUDCounter>(settings);
    }
    PlayersManager& MakeProfile() {
        PlayersManager::Settings profile;
        // Gold, runes and chests get clearly different amounts, so a counter that reads the wrong
        // kind of total cannot match by chance.
        profile.initGoldCount = 1400;
        profile.initRuneCount = 260;
        PlayersManager& players = engine::GameObject::Create("Players").AddComponent<PlayersManager>(profile);
        players.AddChest("chest_wood", 3);
        return players;
    }
    static int Total(const PlayersManager& players, HUDCounter::CounterType type) {
        // Chest is the last branch and counts chests across kinds, which is why adding chest_gold
        // next to chest_wood has to change the total.
        return type == HUDCounter::CounterType::Gold   ? players.Gold()
               : type == HUDCounter::CounterType::Rune ? players.Rune()
                                                       : players.HowManyChestsIHave();
    }
    ui::Label* label_ = nullptr;
};

TEST_P(HUDCounterTest, NegativeAmountShowsTheProfilesTotalOfItsType) {
    PlayersManager& players = MakeProfile();
    Step();
    const int expected = Total(players, GetParam().type);
    // ShownValue is 0 until something has been shown, so a total of 0 would let a counter that did
    // nothing pass.
    ASSERT_GT(expected, 0);
    HUDCounter& counter = Make(GetParam().type);
    // A negative amount asks for the profile's total; 7 is then shown as given, as in "(rune) 7",
    // whatever the profile holds.
    counter.UpdateCounter(-1);
    EXPECT_EQ(counter.ShownValue(), expected);
    EXPECT_EQ(label_->Text(), HUDCounter::CounterText(GetParam().type, expected));
    counter.UpdateCounter(7);
    EXPECT_EQ(label_->Text(), GetParam().prefix + "7");
}

TEST_P(HUDCounterTest, ItShowsTheTotalWhenItStartsAndFollowsTheProfileOnlyWithAutoUpdate) {
    PlayersManager& players = MakeProfile();
    Step();
    HUDCounter& following = Make(GetParam().type, true);
    // Kept because the next Make points label_ at the second counter's label.
    ui::Label* followingLabel = label_;
    HUDCounter& still = Make(GetParam().type, false);
    Step();
    const std::string before = HUDCounter::CounterText(GetParam().type, Total(players, GetParam().type));
    EXPECT_EQ(followingLabel->Text(), before);
    EXPECT_EQ(label_->Text(), before);

    switch (GetParam().type) {
        case HUDCounter::CounterType::Gold:
            players.CreditGold(1000000, CheatsReasonChange(players.Gold(), 1000000, "hud"));
            break;
        case HUDCounter::CounterType::Rune: players.CreditRune(5, CheatsReasonChange(players.Rune(), 5, "hud")); break;
        case HUDCounter::CounterType::Chest: players.AddChest("chest_gold", 2); break;
    }
    // No frame runs between the profile change and these checks, so the following counter has to
    // be updated within the credit call itself.
    const int after = Total(players, GetParam().type);
    EXPECT_EQ(following.ShownValue(), after);
    EXPECT_EQ(followingLabel->Text(), HUDCounter::CounterText(GetParam().type, after));
    EXPECT_EQ(label_->Text(), before) << "a counter without autoUpdate changes only when asked";
    EXPECT_NE(still.ShownValue(), after);
}

INSTANTIATE_TEST_SUITE_P(Types, HUDCounterTest,
                         ::testing::Values(TotalCase{"Gold", HUDCounter::CounterType::Gold, "(gold) "},
                                           TotalCase{"Rune", HUDCounter::CounterType::Rune, "(rune) "},
                                           TotalCase{"Chest", HUDCounter::CounterType::Chest, ""}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

struct TextCase {
    std::string name;
    HUDCounter::CounterType type;
    int value;
    std::string text;
};

class HUDCounterTextTest : public SceneFixture, public ::testing::WithParamInterface<TextCase> {};

TEST_P(HUDCounterTextTest, TheLabelShowsTheGroupedAmountWithItsPrefix) {
    engine::GameObject& object = engine::GameObject::Create("Counter");
    ui::Label& label = object.AddComponent<ui::Label>();
    HUDCounter::Settings settings;
    settings.counterType = GetParam().type;
    // There is no profile in this scene, so the text depends on the passed value and the type
    // alone.
    settings.counter = &label;
    HUDCounter& counter = object.AddComponent<HUDCounter>(settings);
    counter.UpdateCounterWithValue(GetParam().value);
    EXPECT_EQ(label.Text(), GetParam().text);
}

// Only the last two groups of three digits are split off: 2500000 gives 2 500 000, while
// 2000000000 gives 2000 000 000 because whatever lies above the millions stays in the first group.
// Amounts below zero are shown as 0, and chests carry no prefix.
INSTANTIATE_TEST_SUITE_P(Amounts, HUDCounterTextTest,
                         ::testing::Values(TextCase{"TwoAndAHalfMillionGold", HUDCounter::CounterType::Gold, 2500000,
                                                    "(gold) 2 500 000"},
                                           TextCase{"ZeroGold", HUDCounter::CounterType::Gold, 0, "(gold) 0"},
                                           TextCase{"NegativeGold", HUDCounter::CounterType::Gold, -40, "(gold) 0"},
                                           TextCase{"TwoBillionKeepsItsDigitsInTheFirstGroup",
                                                    HUDCounter::CounterType::Gold, 2000000000, "(gold) 2000 000 000"},
                                           TextCase{"Runes", HUDCounter::CounterType::Rune, 2500, "(rune) 2 500"},
                                           TextCase{"ABareChestCount", HUDCounter::CounterType::Chest, 3, "3"},
                                           TextCase{"NoChests", HUDCounter::CounterType::Chest, 0, "0"}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

class HUDCounterShowTest : public SceneFixture {};

TEST_F(HUDCounterShowTest, ShowAndHideAtOnceJumpTheirPlayerAndOtherwisePlayIt) {
    engine::GameObject& object = engine::GameObject::Create("Counter");
    TweensPlayer& player = object.AddComponent<TweensPlayer>();
    // The settings name no player, so the counter has to find the TweensPlayer already on its
    // object.
    HUDCounter& counter = object.AddComponent<HUDCounter>();
    counter.Show(true);
    EXPECT_FLOAT_EQ(player.TweenFactor(), 1.0f);
    EXPECT_FALSE(player.Enabled());
    // The jump left the factor at 1, the end of forward play, so the player is rewound to give
    // Show(false) something to play.
    player.ResetForForwardPlaying();
    counter.Show(false);
    EXPECT_TRUE(player.Enabled());
    EXPECT_EQ(player.Direction(), TweensPlayer::PlayDirection::Forward);

    counter.Hide(true);
    EXPECT_FLOAT_EQ(player.TweenFactor(), 0.0f);
    EXPECT_FALSE(player.Enabled());
    player.ResetForReversePlaying();
    counter.Hide(false);
    EXPECT_TRUE(player.Enabled());
    EXPECT_EQ(player.Direction(), TweensPlayer::PlayDirection::Reverse);
}

TEST_F(HUDCounterShowTest, WithoutALabelOrATweenPlayerNothingHappens) {
    HUDCounter& counter = engine::GameObject::Create("Counter").AddComponent<HUDCounter>();
    counter.Show(false);
    counter.Hide(false);
    counter.UpdateCounterWithValue(25);
    // Without a label the value is not recorded either: ShownValue stays 0 and not 25.
    EXPECT_EQ(counter.ShownValue(), 0);
}

TEST_F(HUDCounterShowTest, WithoutAProfileTheTotalIsLeftAsItWas) {
    engine::GameObject& object = engine::GameObject::Create("Counter");
    ui::Label& label = object.AddComponent<ui::Label>();
    label.SetText("12");
    HUDCounter::Settings settings;
    settings.counter = &label;
    HUDCounter& counter = object.AddComponent<HUDCounter>(settings);
    // Asks for a profile total with no PlayersManager in the scene: the label's 12 must survive,
    // and the log has to name what was missing.
    counter.UpdateCounter(-1);
    EXPECT_EQ(label.Text(), "12");
    EXPECT_TRUE(LogCapture().Contains("PlayersManager"));
}

struct DataCase {
    std::string name;
    // A raw piece of JSON, pasted as it is into the text: a name brings its own quotes, a number
    // has none.
    std::string counterType;
    HUDCounter::CounterType type;
    bool logged;
};

class HUDCounterDataTest : public SceneFixture, public ::testing::WithParamInterface<DataCase> {};

TEST_P(HUDCounterDataTest, TheCountedKindComesFromTheDataAndAnUnknownOneIsLoggedAsGold) {
    const std::string text = R"({"name": "Counter", "components": [{"type": "HUDCounter", "counterType": )" +
                             GetParam().counterType + R"(, "autoUpdate": true, "counter": "Label"}],
                                 "children": [{"name": "Label", "components": [{"type": "Label"}]}]})";
    auto data = engine::SceneData::Parse(text, "Counter.json", engine::SceneData::Kind::Template);
    ASSERT_NE(data, nullptr);
    engine::GameObject& made = engine::Instantiate(engine::SceneData::MakeTemplate(data, "Counter"));
    const HUDCounter* counter = made.GetComponent<HUDCounter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->GetType(), GetParam().type);
    EXPECT_TRUE(counter->AutoUpdate());
    // Compared with a flag, so the good values are also checked to log no complaint.
    EXPECT_EQ(LogCapture().Contains("is not one of Gold, Rune, Chest"), GetParam().logged);
}

// The number 2 stands for Chest, while the near miss Runes and the number 7 both fall back to Gold
// with a log line.
INSTANTIATE_TEST_SUITE_P(Kinds, HUDCounterDataTest,
                         ::testing::Values(DataCase{"RuneByName", R"("Rune")", HUDCounter::CounterType::Rune, false},
                                           DataCase{"ChestByNumber", "2", HUDCounter::CounterType::Chest, false},
                                           DataCase{"UnknownName", R"("Runes")", HUDCounter::CounterType::Gold, true},
                                           DataCase{"NumberOutOfRange", "7", HUDCounter::CounterType::Gold, true}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

}  // namespace
}  // namespace tarnvale::test
