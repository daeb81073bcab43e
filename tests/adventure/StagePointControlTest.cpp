/*
 * Checks the map's stage points, with their bonus and border variants, and the star row of a stage
 * button. A test writes a stage table, adds the manager that serves it, lays out a point's child
 * widgets and then adds the point control. Stars stored through the players manager change what a
 * point should show, but the tests call UpdateControl after each change before they look at the
 * widgets. Unlocking, star rows, the one-time opening effect, taps, chests and bridges are all
 * read back through the pointers in PointParts.
 */
#include "adventure/StagePointControl.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureModeManager.h"
#include "adventure/BonusStagePointControl.h"
#include "adventure/BorderStaegPointControl.h"
#include "adventure/MapChestsManager.h"
#include "adventure/StageButton.h"
#include "adventure/StarsControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "presentation/TweensPlayer.h"
#include "profile/PlayersManager.h"
#include "tests/profile/PlayersManagerTestSupport.h"
#include "tests/support/StageRows.h"

namespace tarnvale {
namespace {

using test::StageRow;

// The parts of a point as scene data lays them out.
struct PointParts {
    // Marker of a stage that is unlocked but has no star; once a star is won the passed marker
    // takes its place.
    engine::GameObject* opened = nullptr;
    engine::GameObject* passed = nullptr;
    // Runs parallel to the empty list: equal indexes are the two pictures of one place in the row.
    std::vector<engine::GameObject*> full;
    std::vector<engine::GameObject*> empty;
    // The bonus pair lives in the same row as the ordinary stars, and a normal stage shows neither
    // of the two.
    engine::GameObject* fullBonus = nullptr;
    engine::GameObject* emptyBonus = nullptr;
    ui::Label* number = nullptr;
    TweensPlayer* effect = nullptr;
    ui::Button* body = nullptr;
};

// Holds the parts of the point laid out last, so a test with two points must copy the parts of the
// first before making the second.
class StagePointTest : public test::PlayersManagerFixture {
protected:
    // Has to run before a point is updated, since the point finds its stage by episode, stage and
    // type in this catalogue.
    void Catalogue(const std::vector<StageRow>& rows) {
        test::PlaceStageTable(DataDir(), rows);
        adventure_ = &engine::GameObject::Create("Adventure").AddComponent<AdventureModeManager>();
    }
    // The flags are given by star place, first to third, and are stored under the stage id and not
    // under the point.
    void Star(const std::string& id, std::vector<bool> stars) { Manager().SetStarsForStage(id, stars); }

    // Fills the base settings of a point on `object`, keeping its parts in `parts`.
    static void Lay(engine::GameObject& object, StagePointControl::Settings& s, PointParts& parts, int episode,
                    int stage, StageType type) {
        // Parents each part to the point's own object, so hiding the point hides them all with it.
        const auto child = [&object](const std::string& name) -> engine::GameObject& {
            return engine::GameObject::Create(name, &object.GetTransform());
        };
        // These three values are the key to the stage; if no row carries the same combination, the
        // point hides itself.
        s.episode = episode;
        s.stage = stage;
        s.type = type;
        parts.opened = &child("Opened");
        parts.passed = &child("Passed");
        engine::GameObject& row = child("Stars");
        StarsControl::Settings stars;
        for (int i = 0; i < 3; ++i) {
            // The star lists are appended to, while the single pointers are overwritten. Laying
            // out a second point into the same parts would therefore leave the first point's stars
            // at indexes 0 to 2.
            parts.full.push_back(&engine::GameObject::Create("Full", &row.GetTransform()));
            parts.empty.push_back(&engine::GameObject::Create("Empty", &row.GetTransform()));
            stars.fullStars.emplace_back(parts.full.back());
            stars.emptyStars.emplace_back(parts.empty.back());
        }
        parts.fullBonus = &engine::GameObject::Create("FullBonus", &row.GetTransform());
        parts.emptyBonus = &engine::GameObject::Create("EmptyBonus", &row.GetTransform());
        stars.fullStarBonus = parts.fullBonus;
        stars.emptyStarBonus = parts.emptyBonus;
        // The row control is added only after its settings hold all the stars, and its pointer
        // then goes into the point's settings.
        s.starsControl = &row.AddComponent<StarsControl>(stars);
        s.openedPointSprt = parts.opened;
        s.passedPointSprt = parts.passed;
        parts.number = &child("Number").AddComponent<ui::Label>();
        s.numberLbl = parts.number;
        parts.effect = &child("Effect").AddComponent<TweensPlayer>();
        s.firstOpenEffect = parts.effect;
        parts.body = &child("Body").AddComponent<ui::Button>();
        s.bodyBtn = parts.body;
    }

    // Adds the control last, when every widget its settings refer to exists. It does not update
    // the point, so each test chooses when that happens.
    StagePointControl& Point(int episode, int stage, StageType type = StageType::Normal) {
        engine::GameObject& object = engine::GameObject::Create("Point");
        StagePointControl::Settings s;
        Lay(object, s, parts_, episode, stage, type);
        return object.AddComponent<StagePointControl>(s);
    }

    // Reads each object's own flag and ignores its parents, so a star counts as active even inside
    // a hidden row.
    static std::vector<bool> Active(const std::vector<engine::GameObject*>& objects) {
        std::vector<bool> active;
        for (const engine::GameObject* each : objects) active.push_back(each->ActiveSelf());
        return active;
    }

    AdventureModeManager* adventure_ = nullptr;
    PointParts parts_;
};

// Goes through one point's life: locked, newly opened with its effect, then updated again without
// a replay.
TEST_F(StagePointTest, WinningTheFirstStageOpensTheSecondWhoseEffectPlaysOnceAndIsStored) {
    Catalogue({{.id = "E1_S1_N"},
               test::StageRow{.id = "E1_S2_N",
                              .stage = "2",
                              .conditionValue1 = "1",
                              .conditionValue2 = "1",
                              .conditionValue3 = "Normal",
                              .conditionValue4 = "1"}});
    StagePointControl& point = Point(1, 2);
    point.UpdateControl();
    EXPECT_FALSE(point.IsUnlocked());
    EXPECT_FALSE(parts_.opened->ActiveSelf());
    EXPECT_FALSE(parts_.number->GetGameObject().ActiveSelf());
    // The key is made of "openEffect", episode 1, stage 2 and the type name. A locked point must
    // not write it, or the effect would count as played before the stage ever opened.
    EXPECT_FALSE(engine::StoredPreferences::HasKey("openEffect12Normal"));

    Star("E1_S1_N", {true, false, false});
    point.UpdateControl();
    EXPECT_TRUE(point.IsUnlocked());
    EXPECT_TRUE(parts_.opened->ActiveSelf());
    // Opened is not passed: the star belongs to the first stage, and this one has none yet.
    EXPECT_FALSE(parts_.passed->ActiveSelf());
    EXPECT_EQ(parts_.number->Text(), "2");
    EXPECT_EQ(engine::StoredPreferences::GetInt("openEffect12Normal", 0), 1);
    // The tween moves only when a frame runs, so its factor is read after a step.
    Step();
    EXPECT_GT(parts_.effect->TweenFactor(), 0.0f) << "the effect plays";

    // Played again it would start from the beginning; it is left alone.
    RunFor(2.0f);
    // After two seconds the tween has come to rest, which makes the exact comparison below
    // meaningful: a restart would change the factor.
    const float settled = parts_.effect->TweenFactor();
    point.UpdateControl();
    Step();
    EXPECT_EQ(parts_.effect->TweenFactor(), settled);
}

TEST_F(StagePointTest, AStarredStageNeverPlaysTheEffectAndShowsItsStarsOnItsPlaces) {
    Catalogue({{.id = "E1_S1_N"}});
    // Stars one and three are won, leaving a gap, to show that the row goes by number.
    Star("E1_S1_N", {true, false, true});
    StagePointControl& point = Point(1, 1);
    point.UpdateControl();
    // A stage that already has stars is past its first opening, so nothing is played and no key is
    // stored.
    EXPECT_FALSE(engine::StoredPreferences::HasKey("openEffect11Normal"));
    EXPECT_TRUE(parts_.passed->ActiveSelf());
    EXPECT_FALSE(parts_.opened->ActiveSelf());
    // Two stars fill the first two places, whichever two were won, and the empty pictures are the
    // exact complement.
    EXPECT_EQ(Active(parts_.full), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Active(parts_.empty), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(parts_.fullBonus->ActiveSelf());
    EXPECT_FALSE(parts_.emptyBonus->ActiveSelf());
}

TEST_F(StagePointTest, APointWithoutItsStageLogsOnceAndStaysHidden) {
    Catalogue({{.id = "E1_S1_N"}});
    // The catalogue has only episode 1, stage 1, so the lookup for episode 6, stage 3 must fail.
    StagePointControl& point = Point(6, 3);
    point.UpdateControl();
    // The second update is what tests the logging: it meets the same missing stage and must add no
    // further line.
    point.UpdateControl();
    EXPECT_FALSE(point.GetGameObject().ActiveSelf());
    EXPECT_FALSE(point.IsUnlocked());
    int lines = 0;
    // Adds one for each log line that contains the text, because a true comparison converts to 1.
    for (const auto& line : LogCapture().Lines()) lines += line.text.find("no stage 6 3") != std::string::npos;
    EXPECT_EQ(lines, 1);
    int taps = 0;
    auto sub = point.OnClick.Subscribe([&taps](StagePointControl&) { ++taps; });
    // Calls the handler directly and not through the button, so the refusal must come from the
    // point itself.
    point.ClickPoint();
    EXPECT_EQ(taps, 0) << "a hidden point takes no tap";
}

TEST_F(StagePointTest, ALockedPointTakesNoTapAndAnOpenOneReportsItself) {
    Catalogue({{.id = "E1_S1_N"},
               {.id = "E1_S2_N",
                .stage = "2",
                .conditionValue1 = "1",
                .conditionValue2 = "1",
                .conditionValue3 = "Normal",
                .conditionValue4 = "1"}});
    StagePointControl& locked = Point(1, 2);
    // A copy is needed here because the next call to Point replaces the body pointer in parts_.
    PointParts lockedParts = parts_;
    StagePointControl& open = Point(1, 1);
    Step();
    std::vector<StagePointControl*> tapped;
    auto a = locked.OnClick.Subscribe([&tapped](StagePointControl& p) { tapped.push_back(&p); });
    auto b = open.OnClick.Subscribe([&tapped](StagePointControl& p) { tapped.push_back(&p); });
    locked.UpdateControl();
    open.UpdateControl();
    lockedParts.body->Click();
    parts_.body->Click();
    // Both bodies were clicked, so a single entry shows that the locked point stayed silent and
    // that the open one passed itself to the subscriber.
    EXPECT_EQ(tapped, std::vector<StagePointControl*>{&open});
}

TEST_F(StagePointTest, ABonusPointShowsOnlyItsBonusStarAndOpensItsMapChestOnce) {
    Catalogue({{.id = "E1_S1_N"}, {.id = "E1_S1_B", .type = "Bonus"}});
    MapChestsManager::Settings chests;
    // Ties the chest to the bonus stage of episode 1, stage 1 and asks for one star. The id must
    // equal the chestId given to the point below.
    chests.chests.push_back(Chest{
        .id = "map_chest_1", .targetEpisode = 1, .targetStage = 1, .targetType = StageType::Bonus, .amountStars = 1});
    engine::GameObject::Create("MapChests").AddComponent<MapChestsManager>(chests);
    engine::GameObject& object = engine::GameObject::Create("BonusPoint");
    BonusStagePointControl::Settings s;
    // The bonus settings extend the base ones, so the shared layout fills the common part and only
    // the chest fields remain to be set.
    Lay(object, s, parts_, 1, 1, StageType::Bonus);
    s.chestId = "map_chest_1";
    engine::GameObject& icon = engine::GameObject::Create("ChestIcon", &object.GetTransform());
    s.chestIcon = &icon;
    ui::Button& chestBtn = engine::GameObject::Create("ChestBtn", &object.GetTransform()).AddComponent<ui::Button>();
    s.chestBtn = &chestBtn;
    BonusStagePointControl& point = object.AddComponent<BonusStagePointControl>(s);
    Step();

    point.UpdateControl();
    EXPECT_TRUE(parts_.emptyBonus->ActiveSelf());
    EXPECT_FALSE(parts_.fullBonus->ActiveSelf());
    // The ordinary full stars stay hidden on a bonus point, whose result is shown by the bonus
    // pair alone.
    EXPECT_EQ(Active(parts_.full), (std::vector<bool>{false, false, false}));
    // The icon is visible before the chest can be opened; the missing star blocks the click, not
    // the display.
    EXPECT_TRUE(icon.ActiveSelf());
    chestBtn.Click();
    EXPECT_EQ(Manager().HowManyChestsIHave("map_chest_1"), 0) << "the stage has no star yet";

    Star("E1_S1_B", {true, false, false});
    point.UpdateControl();
    EXPECT_TRUE(parts_.fullBonus->ActiveSelf());
    EXPECT_TRUE(point.ChestUnlocked());
    // The two clicks come with no update between them, so the second must be refused because the
    // chest is already opened, and not because the point was refreshed.
    chestBtn.Click();
    chestBtn.Click();
    EXPECT_EQ(Manager().HowManyChestsIHave("map_chest_1"), 1) << "opened once";
    EXPECT_FALSE(icon.ActiveSelf());
    point.UpdateControl();
    EXPECT_FALSE(icon.ActiveSelf()) << "an opened chest stays hidden";
    // The profile keeps opened map chests as text, so the id is searched for in it.
    EXPECT_NE(Manager().MapChests().find("map_chest_1"), std::string::npos) << "saved with the profile";
}

// Episode 2 asks for 5 stars from episode 1. Three stars on the first stage give "3/5" with 2
// still needed; two more on the second stage give 3 + 2 = 5, which opens the bridge.
TEST_F(StagePointTest, ABorderPointCountsThePreviousEpisodesStarsAndOpensItsBridge) {
    Catalogue({{.id = "E1_S1_N"},
               {.id = "E1_S2_N", .stage = "2"},
               {.id = "E2_S1_N",
                .episode = "2",
                .condition = "Episodes",
                .conditionValue1 = "5",
                .conditionValue2 = "1",
                .conditionValue3 = "2",
                .conditionValue4 = "1"}});
    engine::GameObject& object = engine::GameObject::Create("BorderPoint");
    BorderStaegPointControl::Settings s;
    Lay(object, s, parts_, 2, 1, StageType::Normal);
    ui::Sprite& root = engine::GameObject::Create("Counter", &object.GetTransform()).AddComponent<ui::Sprite>();
    ui::Label& label =
        engine::GameObject::Create("Amount", &root.GetGameObject().GetTransform()).AddComponent<ui::Label>();
    engine::GameObject& locked = engine::GameObject::Create("Locked", &object.GetTransform());
    engine::GameObject& unlocked = engine::GameObject::Create("Unlocked", &object.GetTransform());
    s.amountPreviousEpisodeStarsRoot = &root;
    s.amountPreviousEpisodeStarsLbl = &label;
    s.starsCounter = &root.GetGameObject();
    s.lockedBridge = &locked;
    s.unlockedBridge = &unlocked;
    BorderStaegPointControl& point = object.AddComponent<BorderStaegPointControl>(s);

    Star("E1_S1_N", {true, true, true});
    point.UpdateControl();
    EXPECT_EQ(label.Text(), "3/5");
    // The counter is shown and hidden through its alpha, while the bridges are switched as whole
    // objects.
    EXPECT_EQ(root.Alpha(), 1.0f);
    EXPECT_EQ(point.NeedStars(), 2);
    EXPECT_TRUE(locked.ActiveSelf());
    EXPECT_FALSE(unlocked.ActiveSelf());

    Star("E1_S2_N", {true, true, false});
    point.UpdateControl();
    // The label still gets its final text, though the counter is now fully transparent.
    EXPECT_EQ(label.Text(), "5/5");
    EXPECT_EQ(root.Alpha(), 0.0f);
    EXPECT_FALSE(locked.ActiveSelf());
    EXPECT_TRUE(unlocked.ActiveSelf());
}

struct UnlockStarsCase {
    const char* name;
    int number;
    // Expected state of the lit stars; the unlit ones must show the opposite at every place.
    std::vector<bool> active;
};

// Combines the profile fixture with a parameter, which is what lets TEST_P use a fixture that has
// no parameter of its own.
class StageButtonTest : public test::PlayersManagerFixture, public ::testing::WithParamInterface<UnlockStarsCase> {};

// With a row of three, 5 behaves like 3 and -1 like 0, so a number outside the row never reaches
// past the lists.
TEST_P(StageButtonTest, UnlockStarsClampsTheNumberToTheRow) {
    engine::GameObject& object = engine::GameObject::Create("StageButton");
    StageButton::Settings s;
    std::vector<engine::GameObject*> inactive;
    std::vector<engine::GameObject*> active;
    for (int i = 0; i < 3; ++i) {
        inactive.push_back(&engine::GameObject::Create("Off", &object.GetTransform()));
        active.push_back(&engine::GameObject::Create("On", &object.GetTransform()));
        s.inactiveStars.emplace_back(inactive.back());
        s.activeStars.emplace_back(active.back());
    }
    StageButton& button = object.AddComponent<StageButton>(s);
    button.UnlockStars(GetParam().number);
    std::vector<bool> on;
    std::vector<bool> off;
    for (int i = 0; i < 3; ++i) {
        on.push_back(active[static_cast<std::size_t>(i)]->ActiveSelf());
        // Stored inverted, so that both vectors can be compared with the same expected row. For 2
        // the unlit flags are false, false, true and become true, true, false.
        off.push_back(!inactive[static_cast<std::size_t>(i)]->ActiveSelf());
    }
    EXPECT_EQ(on, GetParam().active);
    EXPECT_EQ(off, GetParam().active) << "each place shows exactly one of its two stars";
}

// One number above the row, one below zero and one inside it, which covers both clamps and the
// plain case.
INSTANTIATE_TEST_SUITE_P(Numbers, StageButtonTest,
                         ::testing::Values(UnlockStarsCase{"AboveTheRow", 5, {true, true, true}},
                                           UnlockStarsCase{"Negative", -1, {false, false, false}},
                                           UnlockStarsCase{"Two", 2, {true, true, false}}),
                         [](const ::testing::TestParamInfo<UnlockStarsCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace tarnvale
