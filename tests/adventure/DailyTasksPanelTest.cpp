/*
 * Drives the daily tasks screen through its rows, buttons and compact views, and checks texts,
 * fades, slides, frame heights and the gold counter at chosen moments. The main fixture stores
 * three current quests, starts the manager, builds the screen by hand and registers a recording
 * counter; tests then show the panel, act on a row and let time run. The times given to RunFor add
 * up within a test, so changing one shifts the later checks. The fly fixture adds a coin effect
 * between collecting and the counter's refresh.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/DailyQuestsPanelControl.h"
#include "adventure/DailyTaskInfo.h"
#include "adventure/DailyTaskItem.h"
#include "adventure/DailyTaskProgress.h"
#include "adventure/DailyTasksButton.h"
#include "adventure/DailyTasksPanelControl.h"
#include "foundation/ui/CountersManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TransformTween.h"
#include "platform/ui/Widget.h"
#include "presentation/AudioManager.h"
#include "presentation/FlyEffectsControl.h"
#include "presentation/TweensPlayer.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"
#include "tests/adventure/DailyQuestsTestSupport.h"

namespace tarnvale {
namespace {

// Stands in for a gold counter on screen and records each refresh it is asked for, so tests can
// check both that it came and when.
class GoldCounterScreen final : public engine::Component, public ICounterControl {
public:
    // The requested types in the order of the calls, repeats included.
    std::vector<CouterValueType> updates;
    // The gold a counter on screen shows after each refresh.
    std::vector<int> shownGold;
    // The balance is read at the moment of the refresh, so shownGold tells what the player would
    // see then. With no players manager the call is still recorded in updates, but shownGold does
    // not grow.
    void UpdateManual(CouterValueType type) override {
        updates.push_back(type);
        if (const PlayersManager* players = PlayersManager::Instance()) shownGold.push_back(players->Gold());
    }
    // The recorder behaves the same in both modes, so the switches do nothing.
    void SetManualUpdateMode() override {}
    void SetAutomaticalUpdateMode() override {}
};

// The screen of three rows, three slots 100 apart and a frame of 600 whose
// layouts are 40, 70 and 100 percent of it, over the fixture's catalogue.
class DailyTasksPanelTest : public test::DailyQuestsFixture {
protected:
    // Plain pointers to the parts of one row that tests look at. The engine objects own the
    // components.
    struct Row {
        DailyTaskItem* item = nullptr;
        ui::Widget* root = nullptr;
        ui::Label* counter = nullptr;
        ui::Label* percent = nullptr;
        ui::Label* awardInfo = nullptr;
        ui::ProgressBar* bar = nullptr;
    };

    // Order matters here: the stored quest state comes before the manager, and the rows, slots and
    // frame come before the panel that receives them in its settings.
    void SetUp() override {
        DailyQuestsFixture::SetUp();
        SetDay("2026-03-10");
        // The list, the done flag and today's mark are stored before the manager starts, so it
        // finds a list already drawn for this day and the tests can count on these three ids in
        // this order.
        DailyQuestsManager::SetCurrentQuestIds({"kill_orcs", "win_bear", "spend_gold"});
        engine::StoredPreferences::SetInt(DailyQuestsManager::kFirstInitQuestListDoneKey, 1);
        engine::StoredPreferences::SetInt(DailyQuestsManager::kLastGetNewQuestDayKey, Mark("2026-03-10"));
        StartManager();

        engine::GameObject& screen = engine::GameObject::Create("DailyTasks");
        screen.AddComponent<ui::Panel>();
        DailyTasksPanelControl::Settings settings;
        settings.hideAtStart = false;
        engine::GameObject& rows = engine::GameObject::Create("Rows", &screen.GetTransform());
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& slot = engine::GameObject::Create("Slot", &rows.GetTransform());
            // The slots stand at heights 200, 100 and 0 from the first to the third. Tests
            // recognise a row's slot by these numbers.
            slot.GetTransform().SetLocalPosition({0, 200.0f - 100.0f * static_cast<float>(i), 0});
            settings.itemPositions.emplace_back(&slot.GetTransform());
            // Rows and slots share one parent, so their local positions can be compared directly.
            rows_.push_back(MakeRow(rows));
            settings.items.emplace_back(rows_.back().item);
        }
        frame_ = &engine::GameObject::Create("Frame", &screen.GetTransform()).AddComponent<ui::Widget>();
        frame_->SetHeight(600);
        // One layout for each number of rows left, smallest first: of a frame of 600 they give
        // 240, 420 and 600.
        for (float percent : {0.4f, 0.7f, 1.0f}) {
            StateData state;
            state.sizeRoot = engine::Ref<ui::Widget>(frame_);
            state.sizeyToPercent = percent;
            settings.itemStates.push_back(state);
        }
        panel_ = &screen.AddComponent<DailyTasksPanelControl>(settings);
        counters_ = &engine::GameObject::Create("Counters").AddComponent<GoldCounterScreen>();
        // Registered for gold only, so it hears of the refreshes that a gold award causes.
        CountersManager::RegistrationCounter(CouterValueType::Gold, counters_);
        Step();
    }

    // Builds one row with its labels, bar and buttons as children, and wires them into the item
    // through its settings. The item is added last because those settings refer to all the others.
    Row MakeRow(engine::GameObject& parent) {
        Row row;
        engine::GameObject& object = engine::GameObject::Create("Row", &parent.GetTransform());
        row.root = &object.AddComponent<ui::Widget>();
        auto child = [&object](const char* name) -> engine::GameObject& {
            return engine::GameObject::Create(name, &object.GetTransform());
        };
        row.counter = &child("Counter").AddComponent<ui::Label>();
        row.percent = &child("Percent").AddComponent<ui::Label>();
        row.awardInfo = &child("AwardInfo").AddComponent<ui::Label>();
        row.bar = &child("Bar").AddComponent<ui::ProgressBar>();
        DailyTaskProgress::Settings indicator;
        indicator.counter = engine::Ref<ui::Label>(row.counter);
        indicator.percent = engine::Ref<ui::Label>(row.percent);
        DailyTaskItem::Settings settings;
        settings.root = engine::Ref<ui::Widget>(row.root);
        settings.indicator =
            engine::Ref<DailyTaskProgress>(&child("Indicator").AddComponent<DailyTaskProgress>(indicator));
        settings.progress = engine::Ref<ui::ProgressBar>(row.bar);
        settings.awardInfoCount = engine::Ref<ui::Label>(row.awardInfo);
        settings.getAward = engine::Ref<ui::Button>(&child("Get").AddComponent<ui::Button>());
        settings.skipTask = engine::Ref<ui::Button>(&child("Skip").AddComponent<ui::Button>());
        settings.awardGetCount = engine::Ref<ui::Label>(&child("AwardGet").AddComponent<ui::Label>());
        // Copied into the row as it is built, so a derived fixture has to set the id before it
        // calls this SetUp.
        settings.flyGoldEffectId = flyGoldEffectId_;
        row.item = &object.AddComponent<DailyTaskItem>(settings);
        return row;
    }

    // A single won bear game is enough to make win_bear collectable. The quest's progress is read
    // once before the game is added, and the result is dropped.
    void WinWithBear() {
        (void)Quest("win_bear").Progress();
        DailyStatisticsManager::StatisticsPerDailyQuest("win_bear")
            .AddPlayedGame(Game(HeroType::Bear, GameResultEnum::Win));
    }

    std::string flyGoldEffectId_;
    std::vector<Row> rows_;
    ui::Widget* frame_ = nullptr;
    DailyTasksPanelControl* panel_ = nullptr;
    GoldCounterScreen* counters_ = nullptr;
};

TEST_F(DailyTasksPanelTest, ShowingFillsARowPerQuestInListOrderWithTheThreeRowFrame) {
    panel_->Show();
    Step();
    // The percentages are taken from this height, so a wrong start value would spoil the later
    // frame heights too.
    ASSERT_EQ(panel_->ItemStates().front().startHeight, 600);
    EXPECT_EQ(frame_->Height(), 600);
    const std::vector<std::string> ids{"kill_orcs", "win_bear", "spend_gold"};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ASSERT_NE(rows_[i].item->MyQuest(), nullptr);
        EXPECT_EQ(rows_[i].item->MyQuest()->Id(), ids[i]);
        EXPECT_FLOAT_EQ(rows_[i].root->Alpha(), 1.0f);
    }
    // The target of 5 comes from the orc condition's kill count, and the 7 runes below from
    // spend_gold's own award.
    EXPECT_EQ(rows_[0].counter->Text(), "0/5");
    EXPECT_EQ(rows_[2].awardInfo->Text(), "(rune)\n7");
}

// The checks fall at 0.2, 0.3 and 0.6 seconds after collecting: first the row is still fading and
// the third has not moved, then the fade is over, and last the slide is over as well.
TEST_F(DailyTasksPanelTest, TheMiddleCollectedFadesOutTheThirdTakesItsSlotAndTheGoldCounterChanges) {
    WinWithBear();
    panel_->Show();
    Step();
    const int gold = Manager().Gold();
    const engine::Vector3 third = rows_[2].root->GetTransform().LocalPosition();
    rows_[1].item->GetAward();
    // The gold is credited inside GetAward, before any time runs, and with no flying coin set up
    // the counter refreshes at once.
    EXPECT_EQ(Manager().Gold(), gold + 50);
    EXPECT_EQ(counters_->updates, (std::vector<CouterValueType>{CouterValueType::Gold}));
    RunFor(0.2f);
    EXPECT_GT(rows_[1].root->Alpha(), 0.0f) << "still fading";
    EXPECT_EQ(rows_[2].root->GetTransform().LocalPosition(), third) << "the slide waits 0.25 s";
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(rows_[1].root->Alpha(), 0.0f);
    RunFor(0.3f);
    // The third row came from height 0 and now stands where the collected one was.
    EXPECT_FLOAT_EQ(rows_[2].root->GetTransform().LocalPosition().y, 100.0f) << "the second slot";
    // Two rows left take the middle layout: 70 percent of 600 is 420.
    EXPECT_EQ(frame_->Height(), 420) << "the two-row frame";
    EXPECT_EQ(DailyQuestsManager::CurrentQuestIds(), (std::vector<std::string>{"kill_orcs", "spend_gold"}));
}

// The day's first skip replaces the quest instead of removing it. The row is empty at 0.3 seconds,
// filled again at 0.6 and fully visible by 0.9.
TEST_F(DailyTasksPanelTest, AFirstSkipRefillsTheSameRowHalfASecondLaterAndKeepsTheFrame) {
    panel_->Show();
    Step();
    rows_[0].item->SkipTask();
    EXPECT_FALSE(rows_[0].item->IsInit());
    RunFor(0.3f);
    EXPECT_FALSE(rows_[0].item->IsInit()) << "not before half a second";
    RunFor(0.3f);
    ASSERT_TRUE(rows_[0].item->IsInit());
    // The wolves are the only other kill quest in the catalogue, so the replacement is certain.
    EXPECT_EQ(rows_[0].item->MyQuest()->Id(), "kill_wolves");
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(rows_[0].root->Alpha(), 1.0f);
    EXPECT_EQ(frame_->Height(), 600);
}

// The first skip uses up the day's replacement, so the second removes the quest and two rows
// remain.
TEST_F(DailyTasksPanelTest, ASecondSkipTheSameDayClosesTheRowAndShrinksTheFrame) {
    panel_->Show();
    Step();
    rows_[0].item->SkipTask();
    // Long enough for the replacement to arrive after half a second; the second skip needs a
    // filled row to act on.
    RunFor(0.6f);
    rows_[0].item->SkipTask();
    RunFor(1.0f);
    EXPECT_FALSE(rows_[0].item->IsInit());
    EXPECT_EQ(frame_->Height(), 420);
    // With the first row gone, the second moves up from 100 to 200.
    EXPECT_FLOAT_EQ(rows_[1].root->GetTransform().LocalPosition().y, 200.0f) << "the first slot";
}

// Two of three is 66.67 percent, and the label cuts it to 66 instead of rounding up, while the bar
// keeps the exact fraction.
TEST_F(DailyTasksPanelTest, TwoOfThreeShowsTheCountAThirdsBarAndSixtySixPercent) {
    PlayGameDailyCondition::Settings games;
    games.count = 3;
    DailyQuest& quest = AddQuest("play", QuestType::Other, AddCondition<PlayGameDailyCondition>("Play", games));
    (void)quest.Progress();
    for (int i = 0; i < 2; ++i) {
        DailyStatisticsManager::StatisticsPerDailyQuest("play").AddPlayedGame(Game(HeroType::Fox, GameResultEnum::Win));
    }
    // The quest is not in the current list, so the row is filled directly, without the panel and
    // with null for the other two arguments.
    rows_[0].item->Init(quest, nullptr, nullptr);
    EXPECT_EQ(rows_[0].counter->Text(), "2/3");
    EXPECT_FLOAT_EQ(rows_[0].bar->Value(), 2.0f / 3.0f);
    EXPECT_EQ(rows_[0].percent->Text(), "66%");
}

// Closing goes through the menu's way back and plays a sound, so this test adds a menu manager and
// a sound library that the fixture leaves out.
TEST_F(DailyTasksPanelTest, TheLastCollectClosesTheScreenThroughBack) {
    engine::GameObject::Create("Sound").AddComponent<sound::SoundLibrary>();
    engine::GameObject::Create("Menu").AddComponent<MenuManager>();
    Step();
    int mapShown = 0;
    const engine::Subscription back = MenuManager::NeedShowGlobalMap.Subscribe([&mapShown] { ++mapShown; });
    // Replaces the fixture's three ids before the panel is shown, so only the first row fills and
    // collecting it empties the list.
    DailyQuestsManager::SetCurrentQuestIds({"win_bear"});
    WinWithBear();
    panel_->Show();
    Step();
    ASSERT_TRUE(rows_[0].item->IsInit());
    ASSERT_FALSE(rows_[1].item->IsInit());

    rows_[0].item->GetAward();
    EXPECT_TRUE(DailyQuestsManager::CurrentQuestIds().empty());
    EXPECT_EQ(mapShown, 1) << "the previous menu state, the map, shows again";
    EXPECT_TRUE(AudioManager::IsPlaying(AudioManager::GetGuiSoundName(GuiSounds::ClickWhoosh)));
}

// The rows send their gold award flying as a coin that lands in half a second.
class DailyTasksFlyTest : public DailyTasksPanelTest {
protected:
    // The effect id is set before the base SetUp because the rows copy it while they are built.
    // The control that plays the effect comes afterwards, under the same id.
    void SetUp() override {
        engine::Template coin;
        coin.name = "Test/DailyCoin";
        // The tween's half second is the coin's whole flight, which the test's waiting times are
        // built around.
        coin.build = [](engine::GameObject& root) {
            TweensPlayer::Settings tween;
            tween.tweenDuration = 0.5f;
            root.AddComponent<TweensPlayer>(tween);
        };
        flyGoldEffectId_ = "coin";
        DailyTasksPanelTest::SetUp();
        engine::Resources::RegisterTemplate("Test/DailyCoin", coin);
        FlyEffectsControl::Settings fly;
        fly.effects = {{"coin", {"Test/DailyCoin"}, {}, {}}};
        flyRoot_ = &engine::GameObject::Create("Fly");
        flyRoot_->AddComponent<FlyEffectsControl>(fly);
        Step();
    }

    // Coins in flight hang under the effect's object, so its children are the coins still on their
    // way.
    std::size_t Flying() const { return flyRoot_->GetTransform().Children().size(); }

    engine::GameObject* flyRoot_ = nullptr;
};

// The balance changes at once but the counter waits for the coin: no refresh at 0.3 seconds,
// exactly one by 0.7, already showing the new balance.
TEST_F(DailyTasksFlyTest, TheGoldCounterChangesWhenTheCoinLands) {
    WinWithBear();
    panel_->Show();
    Step();
    const int gold = Manager().Gold();
    rows_[1].item->GetAward();
    EXPECT_EQ(Manager().Gold(), gold + 50) << "credited at once";
    EXPECT_EQ(Flying(), 1u);
    RunFor(0.3f);
    EXPECT_TRUE(counters_->shownGold.empty()) << "the coin is still on its way";
    RunFor(0.4f);
    EXPECT_EQ(counters_->shownGold, std::vector<int>{gold + 50});
    // One more frame passes before the landed coin is checked to be gone.
    Step();
    EXPECT_EQ(Flying(), 0u) << "the landed coin is gone";
}

// An award amount and the text expected for it; name becomes part of the test's own name.
struct AwardCase {
    const char* name;
    int award;
    const char* text;
};

class DailyTaskAwardTextTest : public ::testing::TestWithParam<AwardCase> {};

// Only the last three digits are split off, so 1500000 reads 1500 000 with a single space. An
// award of zero gives an empty text, not a 0.
TEST_P(DailyTaskAwardTextTest, AwardsGroupTheirLastThreeDigits) {
    EXPECT_EQ(DailyTaskItem::AwardCountText(GetParam().award), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Amounts, DailyTaskAwardTextTest,
                         ::testing::Values(AwardCase{"Thousands", 1500, "1 500"},
                                           AwardCase{"Millions", 1500000, "1500 000"},
                                           AwardCase{"Hundreds", 250, "250"}, AwardCase{"Zero", 0, ""}),
                         [](const ::testing::TestParamInfo<AwardCase>& tested) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the case names must have no spaces.
                             return std::string(tested.param.name);
                         });

// Joins the two parts of the award text: the currency's symbol on the first line, the grouped
// amount on the second.
TEST_F(DailyTasksPanelTest, AGoldAwardOfFifteenHundredShowsTheSymbolAndTheGroupedAmount) {
    UseAbilityDailyCondition::Settings settings;
    settings.useAbilityTimes = 3;
    DailyQuest& quest = AddQuest("big", QuestType::Other, AddCondition<UseAbilityDailyCondition>("Big", settings),
                                 PriceTypeEnum::Gold, 1500);
    rows_[0].item->Init(quest, nullptr, nullptr);
    EXPECT_EQ(rows_[0].awardInfo->Text(), "(gold)\n1 500");
}

// The panel starts inactive and the markers start with the selected sprite, so the checks pass
// only if the control itself shows the one and resets the others.
TEST_F(DailyTasksPanelTest, TheDayMarkersPanelShowsAtTheStartWithPlainMarkersAndItsButtonHidesIt) {
    engine::GameObject& panel = engine::GameObject::Create("DayPanel");
    panel.SetActive(false);
    DailyQuestsPanelControl::Settings settings;
    settings.panel = engine::Ref<engine::GameObject>(&panel);
    settings.normalSpriteName = "Day_Normal";
    std::vector<ui::Sprite*> days;
    for (int i = 0; i < 3; ++i) {
        days.push_back(&engine::GameObject::Create("Day").AddComponent<ui::Sprite>());
        days.back()->SetSpriteName("Day_Select");
        settings.days.emplace_back(days.back());
    }
    ui::Button& close = engine::GameObject::Create("Close").AddComponent<ui::Button>();
    settings.closeButton = engine::Ref<ui::Button>(&close);
    engine::GameObject::Create("DayMarkers").AddComponent<DailyQuestsPanelControl>(settings);
    Step();
    EXPECT_TRUE(panel.ActiveSelf());
    for (const ui::Sprite* day : days) EXPECT_EQ(day->SpriteName(), "Day_Normal");
    close.Click();
    EXPECT_FALSE(panel.ActiveSelf());
}

// The fixture's panel is not hidden at its start, so it is hidden first and given 0.3 seconds to
// go; otherwise the click would prove nothing.
TEST_F(DailyTasksPanelTest, TheMapsButtonOpensTheScreenFilled) {
    panel_->Hide();
    RunFor(0.3f);
    ASSERT_FALSE(panel_->IsVisible());
    engine::GameObject& object = engine::GameObject::Create("TasksButton");
    ui::Button& button = object.AddComponent<ui::Button>();
    DailyTasksButton::Settings settings;
    settings.tasksPanel = engine::Ref<DailyTasksPanelControl>(panel_);
    object.AddComponent<DailyTasksButton>(settings);
    button.Click();
    RunFor(0.3f);
    EXPECT_TRUE(panel_->IsShow());
    ASSERT_TRUE(rows_[0].item->IsInit());
    EXPECT_EQ(rows_[0].item->MyQuest()->Id(), "kill_orcs");
}

// Three compact views that pop from nothing to full size by the transform
// tween on their buttons.
TEST_F(DailyTasksPanelTest, TheMapsButtonAlsoPopsTheCompactViewsInOneAfterAnother) {
    // A second screen of its own with compact views and no rows, built beside the fixture's panel
    // but fed by the same three current quests.
    engine::GameObject& screen = engine::GameObject::Create("TasksWithViews");
    screen.AddComponent<ui::Panel>();
    engine::GameObject& small = engine::GameObject::Create("Small", &screen.GetTransform());
    small.GetTransform().SetLocalScale({0, 0, 1});
    engine::GameObject& full = engine::GameObject::Create("Full", &screen.GetTransform());
    DailyTasksPanelControl::Settings settings;
    std::vector<DailyTaskInfo*> views;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& object = engine::GameObject::Create("Info", &screen.GetTransform());
        object.GetTransform().SetLocalScale({0, 0, 1});
        ui::TransformTween::Settings pop;
        pop.playOnStart = false;
        // Small and Full serve only as the two ends of the tween: scale zero, and the full size a
        // new object starts with.
        pop.from = &small.GetTransform();
        pop.to = &full.GetTransform();
        object.AddComponent<ui::TransformTween>(pop);
        DailyTaskInfo::Settings view;
        view.rootBtn = &object.AddComponent<ui::Button>();
        views.push_back(&object.AddComponent<DailyTaskInfo>(view));
        settings.tasks.emplace_back(views.back());
    }
    DailyTasksPanelControl& panel = screen.AddComponent<DailyTasksPanelControl>(settings);
    engine::GameObject& object = engine::GameObject::Create("TasksButton");
    ui::Button& button = object.AddComponent<ui::Button>();
    DailyTasksButton::Settings opens;
    opens.tasksPanel = engine::Ref<DailyTasksPanelControl>(&panel);
    object.AddComponent<DailyTasksButton>(opens);
    Step();
    // One axis is enough, as x and y start at zero together and grow to the same size.
    const auto scale = [&views](std::size_t i) { return views[i]->GetTransform().LocalScale().x; };

    // The quests are assigned within the click, while the views still have no visible size; only
    // the pop takes time.
    button.Click();
    const std::vector<std::string> ids{"kill_orcs", "win_bear", "spend_gold"};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        ASSERT_NE(views[i]->CurrentQuest(), nullptr) << i;
        EXPECT_EQ(views[i]->CurrentQuest()->Id(), ids[i]);
        EXPECT_TRUE(views[i]->IsShow()) << "its hint is due from the click on";
    }
    // At 0.7 seconds the first view is full and the third has not begun; 0.5 seconds later all
    // three are full. A longer delay between the views would break the last check.
    RunFor(0.7f);
    EXPECT_FLOAT_EQ(scale(0), 1.0f) << "the first pops in after half a second";
    EXPECT_FLOAT_EQ(scale(2), 0.0f) << "the third waits its turn";
    RunFor(0.5f);
    for (std::size_t i = 0; i < views.size(); ++i) EXPECT_FLOAT_EQ(scale(i), 1.0f) << i;
}

}  // namespace
}  // namespace tarnvale
