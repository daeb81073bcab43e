#include "levels/HUDCounter.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "presentation/TweensPlayer.h"
#include "profile/PlayersManager.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

struct TotalCase {
    std::string name;
    HUDCounter::Kind kind;
};

class HUDCounterTest : public SceneFixture, public ::testing::WithParamInterface<TotalCase> {
protected:
    HUDCounter& Make(HUDCounter::Kind kind) {
        engine::GameObject& object = engine::GameObject::Create("Counter");
        label_ = &object.AddComponent<ui::Label>();
        HUDCounter::Settings settings;
        settings.kind = kind;
        settings.label = label_;
        return object.AddComponent<HUDCounter>(settings);
    }
    ui::Label* label_ = nullptr;
};

TEST_P(HUDCounterTest, NegativeAmountShowsTheProfilesTotalOfItsKind) {
    PlayersManager::Settings profile;
    profile.initGoldCount = 140;
    profile.initRuneCount = 260;
    PlayersManager& players = engine::GameObject::Create("Players").AddComponent<PlayersManager>(profile);
    players.AddChest("chest_wood", 3);
    Step();
    const int expected = GetParam().kind == HUDCounter::Kind::Gold    ? players.Gold()
                         : GetParam().kind == HUDCounter::Kind::Runes ? players.Rune()
                                                                      : players.HowManyChestsIHave();
    ASSERT_GT(expected, 0);
    HUDCounter& counter = Make(GetParam().kind);
    counter.UpdateCounter(-1);
    EXPECT_EQ(counter.ShownValue(), expected);
    EXPECT_EQ(label_->Text(), std::to_string(expected));
    counter.UpdateCounter(7);
    EXPECT_EQ(label_->Text(), "7");
}

INSTANTIATE_TEST_SUITE_P(Kinds, HUDCounterTest,
                         ::testing::Values(TotalCase{"Gold", HUDCounter::Kind::Gold},
                                           TotalCase{"Runes", HUDCounter::Kind::Runes},
                                           TotalCase{"Chests", HUDCounter::Kind::Chests}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

class HUDCounterShowTest : public SceneFixture {};

TEST_F(HUDCounterShowTest, ShowAtOnceJumpsItsPlayerToTheEndAndOtherwisePlaysIt) {
    engine::GameObject& object = engine::GameObject::Create("Counter");
    TweensPlayer& player = object.AddComponent<TweensPlayer>();
    HUDCounter& counter = object.AddComponent<HUDCounter>();
    counter.Show(true);
    EXPECT_FLOAT_EQ(player.TweenFactor(), 1.0f);
    EXPECT_FALSE(player.Enabled());
    player.ResetForForwardPlaying();
    counter.Show(false);
    EXPECT_TRUE(player.Enabled());
    EXPECT_EQ(player.Direction(), TweensPlayer::PlayDirection::Forward);
}

TEST_F(HUDCounterShowTest, WithoutAProfileTheTotalIsLeftAsItWas) {
    engine::GameObject& object = engine::GameObject::Create("Counter");
    ui::Label& label = object.AddComponent<ui::Label>();
    label.SetText("12");
    HUDCounter::Settings settings;
    settings.label = &label;
    HUDCounter& counter = object.AddComponent<HUDCounter>(settings);
    counter.UpdateCounter(-1);
    EXPECT_EQ(label.Text(), "12");
    EXPECT_TRUE(LogCapture().Contains("PlayersManager"));
}

}  // namespace
}  // namespace tarnvale::test
