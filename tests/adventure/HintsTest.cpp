#include <string>

#include <gtest/gtest.h>

#include "adventure/DailyTaskInfo.h"
#include "adventure/HintControl.h"
#include "adventure/HintViewer.h"
#include "adventure/MapHintRules.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "presentation/AlphaTweening.h"
#include "presentation/TweensPlayer.h"
#include "tests/adventure/DailyQuestsTestSupport.h"

namespace tarnvale {
namespace {

// The bubble fades in over 0.2 s; two arrows, one below it and one on its left.
class HintsTest : public test::DailyQuestsFixture {
protected:
    void SetUp() override {
        DailyQuestsFixture::SetUp();
        SetDay("2026-03-10");
        bubble_ = &engine::GameObject::Create("Bubble");
        panel_ = &bubble_->AddComponent<ui::Panel>();
        panel_->SetAlpha(0.0f);
        TweensPlayer::Settings tween;
        tween.tweenDuration = 0.2f;
        TweensPlayer& player = bubble_->AddComponent<TweensPlayer>(tween);
        AlphaTweening& alpha = player.AddParameter<AlphaTweening>();
        alpha.SetTarget(bubble_);
        alpha.SetFrom(0.0f);
        alpha.SetTo(1.0f);
        HintControl::Settings settings;
        settings.root = engine::Ref<engine::Transform>(&bubble_->GetTransform());
        settings.showTween = engine::Ref<TweensPlayer>(&player);
        settings.message = engine::Ref<ui::Label>(&Child("Message").AddComponent<ui::Label>());
        for (auto [type, x, y] : {std::tuple{ArrowData::ArrowType::Bottom, 0.0f, -50.0f},
                                  std::tuple{ArrowData::ArrowType::Left, -80.0f, 0.0f}}) {
            engine::GameObject& arrow = Child("Arrow");
            arrow.GetTransform().SetLocalPosition({x, y, 0});
            ArrowData data;
            data.type = type;
            data.arrow = engine::Ref<ui::Widget>(&arrow.AddComponent<ui::Widget>());
            data.point = engine::Ref<engine::Transform>(&arrow.GetTransform());
            settings.arrows.push_back(data);
            arrows_.push_back(data.arrow.Get());
        }
        bubble_->AddComponent<HintControl>(settings);
        target_ = &engine::GameObject::Create("Target");
        target_->GetTransform().SetPosition({300, 200, 0});
    }

    engine::GameObject& Child(const char* name) { return engine::GameObject::Create(name, &bubble_->GetTransform()); }

    // A compact daily-task view showing a quest, and its viewer pointing below.
    DailyQuestHintViewer& MakeTaskViewer(DailyTaskInfo*& info) {
        engine::GameObject& object = engine::GameObject::Create("TaskInfo");
        info = &object.AddComponent<DailyTaskInfo>();
        listener_ = &object.AddComponent<ui::EventListener>();
        DailyQuestHintViewer::Settings settings;
        settings.hintArrowPosition = ArrowData::ArrowType::Bottom;
        settings.hintPoint = engine::Ref<engine::Transform>(&target_->GetTransform());
        settings.hintMessageKey = "DQ_Hint_Task";
        settings.dailyTaskInfo = engine::Ref<DailyTaskInfo>(info);
        return object.AddComponent<DailyQuestHintViewer>(settings);
    }

    engine::GameObject* bubble_ = nullptr;
    ui::Panel* panel_ = nullptr;
    std::vector<ui::Widget*> arrows_;
    engine::GameObject* target_ = nullptr;
    ui::EventListener* listener_ = nullptr;
};

TEST_F(HintsTest, ATapShorterThanHalfASecondShowsNoHint) {
    HintControl::ShowHint("text", ArrowData::ArrowType::Bottom, &target_->GetTransform(), HintControl::kShowDelay);
    RunFor(0.3f);
    HintControl::HideHint();
    RunFor(1.0f);
    EXPECT_FALSE(HintControl::IsVisible());
    EXPECT_FLOAT_EQ(panel_->Alpha(), 0.0f);
}

TEST_F(HintsTest, AHeldFingerShowsTheTextWithItsArrowsTipOnTheControl) {
    HintControl::ShowHint("text", ArrowData::ArrowType::Bottom, &target_->GetTransform(), HintControl::kShowDelay);
    RunFor(0.4f);
    EXPECT_FALSE(HintControl::IsVisible()) << "still waiting out the delay";
    RunFor(0.5f);
    EXPECT_TRUE(HintControl::IsVisible());
    EXPECT_EQ(HintControl::Instance() != nullptr, true);
    const engine::Vector3 tip = arrows_[0]->GetTransform().Position();
    EXPECT_FLOAT_EQ(tip.x, 300.0f);
    EXPECT_FLOAT_EQ(tip.y, 200.0f);
    EXPECT_FLOAT_EQ(arrows_[0]->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(arrows_[1]->Alpha(), 0.0f);
}

TEST_F(HintsTest, ADestroyedBubbleCountsAsAbsent) {
    engine::Destroy(bubble_);
    Step();
    EXPECT_EQ(HintControl::Instance(), nullptr);
    HintControl::ShowHint("text", ArrowData::ArrowType::Bottom, &target_->GetTransform(), 0.0f);
    HintControl::HideHint();
    EXPECT_FALSE(HintControl::IsVisible());
}

TEST_F(HintsTest, TheTaskHintIsDueOnlyWhileItsViewShowsAndCarriesTheProgress) {
    MakeCatalogue();
    DailyTaskInfo* info = nullptr;
    DailyQuestHintViewer& viewer = MakeTaskViewer(info);
    EXPECT_FALSE(viewer.NeedShow());
    DailyQuest& quest = Quest("kill_orcs");
    info->Init(quest);
    info->ShowTask(0.0f);
    ASSERT_TRUE(viewer.NeedShow());
    GameSessionStatistics game = Game(HeroType::Fox, GameResultEnum::Win);
    for (int i = 0; i < 3; ++i) game.EnemyKill("Orc");
    DailyStatisticsManager::StatisticsPerDailyQuest("kill_orcs").AddPlayedGame(game);
    EXPECT_EQ(viewer.Message(), quest.Description() + " (3/5)");

    listener_->OnPointerPress(true);
    RunFor(0.9f);
    EXPECT_TRUE(HintControl::IsVisible());
    listener_->OnPointerPress(false);
    RunFor(0.5f);
    EXPECT_FALSE(HintControl::IsVisible());
    info->HideTask();
    EXPECT_FALSE(viewer.NeedShow());
}

TEST_F(HintsTest, ADragOverTheControlHidesTheBubble) {
    MakeCatalogue();
    DailyTaskInfo* info = nullptr;
    MakeTaskViewer(info);
    info->Init(Quest("kill_orcs"));
    info->ShowTask(0.0f);
    listener_->OnPointerPress(true);
    RunFor(0.9f);
    ASSERT_TRUE(HintControl::IsVisible());
    listener_->OnPointerDrag({5, 0});
    RunFor(0.5f);
    EXPECT_FALSE(HintControl::IsVisible());
}

TEST_F(HintsTest, AViewerWithoutAListenerIsLoggedAndShowsNothing) {
    DailyQuestHintViewer::Settings settings;
    engine::GameObject::Create("Bare").AddComponent<DailyQuestHintViewer>(settings);
    EXPECT_TRUE(LogCapture().Contains("no event listener on Bare"));
}

TEST_F(HintsTest, TheProgressArgumentIsCurrentAndTargetInParentheses) {
    EXPECT_EQ(DailyQuestHintViewer::ProgressText(3, 10), "(3/10)");
}

struct MapHintCase {
    const char* name;
    bool unlocked;
    int needStars;
    bool mapStill;
    bool level;
    bool bridge;
};

class MapHintRulesTest : public ::testing::TestWithParam<MapHintCase> {};

TEST_P(MapHintRulesTest, LevelHintsNeedAnOpenPointAndBridgeHintsMissingStarsOnAStillMap) {
    const MapHintCase& c = GetParam();
    EXPECT_EQ(MapHintRules::LevelNeedShow(c.unlocked, c.mapStill), c.level);
    EXPECT_EQ(MapHintRules::BridgeNeedShow(c.unlocked, c.needStars, c.mapStill), c.bridge);
}

INSTANTIATE_TEST_SUITE_P(Points, MapHintRulesTest,
                         ::testing::Values(MapHintCase{"OpenAndStill", true, 0, true, true, false},
                                           MapHintCase{"OpenWhileMoving", true, 0, false, false, false},
                                           MapHintCase{"LockedNeedingStars", false, 4, true, false, true},
                                           MapHintCase{"LockedNeedingNone", false, 0, true, false, false},
                                           MapHintCase{"LockedWhileMoving", false, 4, false, false, false}),
                         [](const ::testing::TestParamInfo<MapHintCase>& tested) {
                             return std::string(tested.param.name);
                         });

TEST(MapHintTextTest, ABonusPointsTextIsPlainAndANormalOneGetsItsNumber) {
    EXPECT_EQ(MapHintRules::LevelMessage("Stage {0}", true, 7), "Stage {0}");
    EXPECT_EQ(MapHintRules::LevelMessage("Stage {0}", false, 7), "Stage 7");
    EXPECT_EQ(MapHintRules::BridgeMessage("{0} more stars", 4), "4 more stars");
    EXPECT_FALSE(MapHintRules::ChestNeedShow(true, true));
    EXPECT_TRUE(MapHintRules::ChestNeedShow(false, true));
    EXPECT_FALSE(MapHintRules::ChestNeedShow(false, false));
}

}  // namespace
}  // namespace tarnvale
