/*
 * Raises kills and gold changes by hand and checks the stored counters, an achievement's rank and
 * value, the row that shows it, and when a confirmation is asked for. The helpers sit in a fixture
 * template over two bases: a plain scene, and a session logged in against a loopback server. The
 * order matters: first the profile, then any stored counter or flag a test starts from, then the
 * manager, then the achievements, which are added to the manager's own object. Kills go straight
 * through the static event.
 */
#include "adventure/Achievements.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AchievementItem.h"
#include "adventure/AchievementsManager.h"
#include "foundation/tools/ActionExtension.h"
#include "net/RequestManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "profile/CheatsReasonChange.h"
#include "profile/PlayersManager.h"
#include "tests/net/OnlineFixture.h"
#include "units/Enemy.h"
#include "units/EnemyManager.h"

namespace tarnvale {
namespace {

// An enemy as far as the kill count needs one.
class CountedEnemy final : public Enemy {
public:
    std::string Type() const override { return "Skeleton"; }
};

template <class Base>
class AchievementsFixture : public Base {
protected:
    // Kept out of a shared SetUp because the online fixture may only go on to it after checking
    // that its own base came up.
    void AddProfile() { engine::GameObject::Create("Players").AddComponent<PlayersManager>(); }

    // Must run before AddAchievement, which puts its component on the object remembered here and
    // would otherwise go through a null pointer.
    AchievementsManager& StartManager() {
        object_ = &engine::GameObject::Create("Achievements");
        return object_->template AddComponent<AchievementsManager>();
    }

    // The id given here is the one later passed to IsRequested and to the profile's achievement
    // flag. A target of 0 is allowed.
    template <class Kind>
    Kind& AddAchievement(const std::string& id, int target) {
        typename Kind::Settings settings;
        settings.id = id;
        settings.targetValue = target;
        return object_->template AddComponent<Kind>(settings);
    }

    // An enemy's death as the enemy manager announces it; the enemy itself
    // is never woken, the count does not look at it.
    void Kill() {
        // The enemy is made on the first call and reused, so a hundred kills are a hundred raises
        // of the event with one and the same enemy.
        if (enemy_ == nullptr) {
            engine::GameObject& object = engine::GameObject::Create("Enemy");
            // Switched off before the component is added; on an active object the enemy would be
            // woken as soon as it is attached.
            object.SetActive(false);
            enemy_ = &object.AddComponent<CountedEnemy>();
        }
        ActionExtension::SafeInvoke(EnemyManager::OnEnemyKilled, *enemy_);
    }

    // Dereferences the instance without a check, so AddProfile must have run.
    static PlayersManager& Players() { return *PlayersManager::Instance(); }

    engine::GameObject* object_ = nullptr;
    CountedEnemy* enemy_ = nullptr;
};

class AchievementsTest : public AchievementsFixture<test::SceneFixture> {
protected:
    void SetUp() override {
        AchievementsFixture::SetUp();
        AddProfile();
    }
};

// The store is read right after each kill with no frame in between, so the count has to be written
// while the event is being raised: 10 stored, then 11, 12 and 13.
TEST_F(AchievementsTest, KillsCountOnFromTheStoredCounterAndAreWrittenAndRaised) {
    Players().SetPropertyAchievements(AchievementsManager::ENEMIES_COUNTER_KEY, 10);
    StartManager();
    std::vector<int> raised;
    auto onKill = AchievementsManager::OnEnemyWasKilled.Subscribe([&raised](int value) { raised.push_back(value); });
    std::vector<int> written;
    for (int i = 0; i < 3; ++i) {
        Kill();
        written.push_back(Players().GetPropertyAchievements(AchievementsManager::ENEMIES_COUNTER_KEY));
    }
    EXPECT_EQ(raised, (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(written, (std::vector<int>{11, 12, 13}));
}

// The total follows gains and ignores spending: 500 in gives 500, 50 out leaves 500, 30 more gives
// 530. The static getter has to agree with the stored property.
TEST_F(AchievementsTest, OnlyGoldGainsAddToTheAllTimeGold) {
    StartManager();
    Players().CreditGold(500, CheatsReasonChange(Players().Gold(), 500, "t"));
    const int afterGain = Players().GetPropertyAchievements(AchievementsManager::GOLD_FOR_ALL_TIME_KEY);
    EXPECT_EQ(afterGain, 500);
    // Asserted, because a refused debit would let the next check pass without any gold having been
    // spent.
    ASSERT_TRUE(Players().TryDebitGold(50, CheatsReasonChange(Players().Gold(), -50, "t")));
    EXPECT_EQ(Players().GetPropertyAchievements(AchievementsManager::GOLD_FOR_ALL_TIME_KEY), afterGain);
    Players().CreditGold(30, CheatsReasonChange(Players().Gold(), 30, "t"));
    EXPECT_EQ(Players().GetPropertyAchievements(AchievementsManager::GOLD_FOR_ALL_TIME_KEY), afterGain + 30);
    EXPECT_EQ(AchievementsManager::GoldForAllTime(), afterGain + 30);
}

// From 40 the first kill makes 41 and the reset makes 0. A count kept in memory past the reset
// would show up here as 42 instead of 1.
TEST_F(AchievementsTest, AResetZeroesTheCountersWithTheProfileSoTheNextKillStartsFromOne) {
    Players().SetPropertyAchievements(AchievementsManager::ENEMIES_COUNTER_KEY, 40);
    StartManager();
    Kill();
    AchievementsManager::ResetAllCounters();
    EXPECT_EQ(Players().GetPropertyAchievements(AchievementsManager::ENEMIES_COUNTER_KEY), 0);
    Kill();
    EXPECT_EQ(Players().GetPropertyAchievements(AchievementsManager::ENEMIES_COUNTER_KEY), 1);
    EXPECT_EQ(AchievementsManager::EnemiesKilled(), 1);
}

TEST_F(AchievementsTest, WhileLoggedOutNoConfirmationIsAskedFor) {
    StartManager();
    AddAchievement<AchievementKills>("kills_100", 100);
    // The tests that look at requests let one frame pass between adding the achievement and the
    // first kill; those that only read values or ranks do not.
    Step();
    ASSERT_FALSE(RequestManager::IsLoggedIn());
    // The kills reach the target exactly, so the missing login is what holds the request back. The
    // online fixture shows the same target asking.
    for (int i = 0; i < 100; ++i) Kill();
    EXPECT_FALSE(AchievementsManager::IsRequested("kills_100"));
}

// The two "before" values set the scene, then one setter is called with the value, and the last
// two fields are the ranks expected after it.
struct RankCase {
    const char* name;
    int maxBefore;
    bool setCurrent;  // else the maximum is set
    int value;
    int currentBefore;
    int current;
    int max;
};

class AchievementRankTest : public AchievementsTest, public ::testing::WithParamInterface<RankCase> {};

TEST_P(AchievementRankTest, TheRankReachedStaysWithinTheRanks) {
    const RankCase& c = GetParam();
    StartManager();
    AchievementKills& achievement = AddAchievement<AchievementKills>("k", 1);
    // The maximum goes in before the current rank: while the maximum is 0, setting a current rank
    // moves the maximum as well, as the first case shows.
    achievement.SetMaxRank(c.maxBefore);
    achievement.SetCurrentRank(c.currentBefore);
    if (c.setCurrent) {
        achievement.SetCurrentRank(c.value);
    } else {
        achievement.SetMaxRank(c.value);
    }
    EXPECT_EQ(achievement.CurrentRank(), c.current);
    EXPECT_EQ(achievement.MaxRank(), c.max);
}

// The current rank never ends above the maximum. A maximum of 0 counts as not set, so a current of
// 3 raises both to 3. With a maximum of 4 a current of 5 is cut to 4, and lowering the maximum to
// 2 pulls a current of 3 down with it.
INSTANTIATE_TEST_SUITE_P(Ranks, AchievementRankTest,
                         ::testing::Values(RankCase{"CurrentWithoutMaximumSetsBoth", 0, true, 3, 0, 3, 3},
                                           RankCase{"CurrentOverTheMaximumKeepsIt", 4, true, 5, 0, 4, 4},
                                           RankCase{"MaximumUnderTheCurrentLowersIt", 3, false, 2, 3, 2, 2},
                                           RankCase{"MaximumOverTheCurrentKeepsIt", 3, false, 5, 2, 2, 5}),
                         [](const ::testing::TestParamInfo<RankCase>& tested) {
                             // GoogleTest builds the test's name from this, so case names must be
                             // unique and hold only letters, digits or underscores.
                             return std::string(tested.param.name);
                         });

// With 250 kills stored and a target of 100 the kills read 100. The levels get a target of 0, so a
// cap there would give 0 rather than the user's level.
TEST_F(AchievementsTest, CurrentValuesAreCappedForKillsAndNotForLevels) {
    Players().SetPropertyAchievements(AchievementsManager::ENEMIES_COUNTER_KEY, 250);
    StartManager();
    EXPECT_EQ(AddAchievement<AchievementKills>("kills", 100).CurrentValue(), 100);
    EXPECT_EQ(AddAchievement<AchievementLevels>("levels", 0).CurrentValue(), PlayersManager::UserLevel());
}

// A row with five star sprites, a bar and labels.
class AchievementItemTest : public AchievementsTest {
protected:
    void SetUp() override {
        AchievementsTest::SetUp();
        engine::GameObject& row = engine::GameObject::Create("Row");
        AchievementItem::Settings settings;
        for (int i = 0; i < 5; ++i) {
            // The same sprites go into the row's settings and into the fixture's list, in the same
            // order, so index 0 in a test is the star of rank one.
            stars_.push_back(&engine::GameObject::Create("Star", &row.GetTransform()).AddComponent<ui::Sprite>());
            settings.stars.emplace_back(stars_.back());
        }
        bar_ = &engine::GameObject::Create("Bar", &row.GetTransform()).AddComponent<ui::ProgressBar>();
        value_ = &engine::GameObject::Create("Value", &row.GetTransform()).AddComponent<ui::Label>();
        settings.progress = engine::Ref<ui::ProgressBar>(bar_);
        settings.progressValueLbl = engine::Ref<ui::Label>(value_);
        // Added last, since the settings are handed over here and must already name the stars, the
        // bar and the label.
        item_ = &row.AddComponent<AchievementItem>(settings);
    }

    std::vector<ui::Sprite*> stars_;
    ui::ProgressBar* bar_ = nullptr;
    ui::Label* value_ = nullptr;
    AchievementItem* item_ = nullptr;
};

TEST_F(AchievementItemTest, RankOneOfThreeShowsOneFullTwoClearAndHidesTheRest) {
    StartManager();
    AchievementKills& achievement = AddAchievement<AchievementKills>("k", 20);
    achievement.SetMaxRank(3);
    achievement.SetCurrentRank(1);
    item_->Init(achievement);
    std::vector<std::string> names;
    std::vector<bool> shown;
    for (ui::Sprite* star : stars_) {
        shown.push_back(star->GetGameObject().ActiveSelf());
        // Names are gathered from visible stars only; which sprite a hidden star carries is left
        // open.
        if (star->GetGameObject().ActiveSelf()) names.push_back(star->SpriteName());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(names, (std::vector<std::string>{"Star_Full", "Star_Clear", "Star_Clear"}));
}

// 7 divided by 20 is 0.35, and the label shows the same two numbers unreduced.
TEST_F(AchievementItemTest, SevenOfTwentyShowsTheCountAndABarOfThirtyFiveHundredths) {
    Players().SetPropertyAchievements(AchievementsManager::ENEMIES_COUNTER_KEY, 7);
    StartManager();
    item_->Init(AddAchievement<AchievementKills>("k", 20));
    EXPECT_EQ(value_->Text(), "7/20");
    EXPECT_FLOAT_EQ(bar_->Value(), 0.35f);
}

// Zero divided by zero gives no usable fraction, so this target is a case of its own and counts as
// complete.
TEST_F(AchievementItemTest, ATargetOfZeroShowsAFullBar) {
    StartManager();
    item_->Init(AddAchievement<AchievementKills>("k", 0));
    EXPECT_EQ(value_->Text(), "0/0");
    EXPECT_FLOAT_EQ(bar_->Value(), 1.0f);
}

// Logged in against the loopback game server.
class AchievementsOnlineTest : public AchievementsFixture<test::OnlineFixture> {
protected:
    void SetUp() override {
        AchievementsFixture::SetUp();
        // A fatal failure in the base's SetUp only leaves that function, so it has to be looked
        // for here before the profile and the connection are used.
        if (HasFatalFailure()) return;
        AddProfile();
        StartOnline();
        ASSERT_TRUE(StepUntilOpen());
        // Logging in takes two halves: the client sends its activation, then the server is told to
        // answer with result 1 and a token. The wait below lasts until no activation is
        // outstanding.
        requests_->ActivateUserRequest("earlier-token");
        ASSERT_TRUE(
            ServerSends("activateUserResult", "InProtoActivateUserResult", Json{{"result", 1}, {"token", "t"}}));
        ASSERT_TRUE(StepUntil([] { return RequestManager::ActivationsOutstanding() == 0; }));
        ASSERT_TRUE(RequestManager::IsLoggedIn());
    }
};

// Starts two short of the target, so the first kill checks 99, just below the limit, and the
// second checks 100 itself.
TEST_F(AchievementsOnlineTest, AKillsTargetOfOneHundredAsksAtOneHundredAndNotBefore) {
    Players().SetPropertyAchievements(AchievementsManager::ENEMIES_COUNTER_KEY, 98);
    StartManager();
    AddAchievement<AchievementKills>("kills_100", 100);
    Step();
    Kill();
    EXPECT_FALSE(AchievementsManager::IsRequested("kills_100"));
    Kill();
    EXPECT_TRUE(AchievementsManager::IsRequested("kills_100"));
    // Nothing confirms: the achievement is not reached.
    EXPECT_FALSE(Players().GetAchievementFlag("kills_100"));
}

TEST_F(AchievementsOnlineTest, AReachedAchievementIgnoresItsEvent) {
    // Set before the achievement exists. Without the flag the single kill would meet the target of
    // 1, and the fixture is logged in, so neither of those can explain the missing request.
    Players().SetAchievementFlag("kills_1", true);
    StartManager();
    AddAchievement<AchievementKills>("kills_1", 1);
    Step();
    Kill();
    EXPECT_FALSE(AchievementsManager::IsRequested("kills_1"));
}

}  // namespace
}  // namespace tarnvale
