/*
 * Covers the two jobs of DifficultyManager: scaling heroes by a CSV table and tracking the current
 * difficulty mode and range. Coefficient tests bundle a small table first, then create the manager
 * and ask for a level and hero. Mode tests go through static calls that read and write the numbers
 * kept by PlayersManager, with an optional override on top, and count the change events.
 * Preference tests hang records under the manager's object and look up the one matching the
 * current mode. The last test runs against the table the game ships.
 */
#include "profile/DifficultyManager.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "combat/HeroType.h"
#include "platform/engine/GameObject.h"
#include "profile/DifficultyEnum.h"
#include "profile/DifficultyPreferences.h"
#include "profile/PlayersManager.h"
#include "tests/profile/ConfigTablesFixture.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// Eight heroes, three levels; every value tells its column and row apart.
constexpr const char* kTable =
    "Lion,Salamander,Hawk,Fox,Bear,Snake,Crow,Spider\n"
    "1.1,1.2,1.3,1.4,1.5,1.6,1.7,1.8\n"
    "2.1,2.2,2.3,2.4,2.5,2.6,2.7,2.8\n"
    "3.1,3.2,3.3,3.4,3.5,3.6,3.7,3.8\n";

class DifficultyManagerTest : public ConfigTablesFixture {
protected:
    // A scene with the profile and the difficulty manager, started.
    DifficultyManager& MakeScene(bool withProfile = true) {
        // The profile is created ahead of the manager. With withProfile false, players_ stays
        // null, so such a test must not touch it.
        if (withProfile) players_ = &engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        manager_ = &engine::GameObject::Create("Difficulty").AddComponent<DifficultyManager>();
        Step();
        return *manager_;
    }
    // Needs MakeScene first, since the record's object is parented to manager_. The manager has
    // already started by then, so CurrentPreference must find children added after its start.
    DifficultyPreferences& AddPreferences(DifficultyEnum mode, float damage) {
        engine::GameObject& child = engine::GameObject::Create("Mode", &manager_->GetTransform());
        DifficultyPreferences::Settings settings;
        settings.difficultyMode = mode;
        settings.enemyDamageCoef = damage;
        return child.AddComponent<DifficultyPreferences>(settings);
    }

    PlayersManager* players_ = nullptr;
    DifficultyManager* manager_ = nullptr;
};

// ---- hero coefficients ----

struct CoefCase {
    // Counts from 1; numbers outside the table are legal input and are clamped to it.
    int level;
    HeroType hero;
    float expected;
};
// GoogleTest finds this by argument-dependent lookup and prints it for a failing case in place of
// the raw bytes of the struct.
void PrintTo(const CoefCase& c, std::ostream* os) { *os << ToString(c.hero) << " level " << c.level; }

class HeroCoefficientTest : public DifficultyManagerTest, public ::testing::WithParamInterface<CoefCase> {};

// The table is bundled before the manager exists, so it is in place whenever the manager reads it.
TEST_P(HeroCoefficientTest, LevelPicksTheRowClampedToTheTable) {
    Bundle("hero_coefficients", kTable);
    EXPECT_FLOAT_EQ(MakeScene().GetHeroDifficultCoef(GetParam().level, GetParam().hero), GetParam().expected);
}

// Fox is the fourth column, so level 2 gives 2.4. Level 5 is clamped to the third row and gives
// 3.4, while 0 and -7 fall back to the first and give 1.4. The smallest int guards the order of
// steps: subtracting 1 for the row index before clamping would overflow. It is written as a
// subtraction because 2147483648 does not fit an int literal.
INSTANTIATE_TEST_SUITE_P(Levels, HeroCoefficientTest,
                         ::testing::Values(CoefCase{1, HeroType::Fox, 1.4f}, CoefCase{2, HeroType::Fox, 2.4f},
                                           CoefCase{3, HeroType::Fox, 3.4f}, CoefCase{5, HeroType::Fox, 3.4f},
                                           CoefCase{0, HeroType::Fox, 1.4f}, CoefCase{-7, HeroType::Fox, 1.4f},
                                           CoefCase{2, HeroType::Lion, 2.1f}, CoefCase{2, HeroType::Spider, 2.8f},
                                           CoefCase{3, HeroType::Salamander, 3.2f}, CoefCase{1, HeroType::Crow, 1.7f},
                                           CoefCase{2147483647, HeroType::Bear, 3.5f},
                                           CoefCase{-2147483647 - 1, HeroType::Bear, 1.5f}));

// The quotes keep 1,25 together as one cell; without them the comma would split it and shift the
// bear's value.
TEST_F(DifficultyManagerTest, CommaOrPointReadsAsTheDecimalSeparator) {
    Bundle("hero_coefficients", "Fox,Bear\n\"1,25\",0.75\n");
    DifficultyManager& manager = MakeScene();
    EXPECT_FLOAT_EQ(manager.GetHeroDifficultCoef(1, HeroType::Fox), 1.25f);
    EXPECT_FLOAT_EQ(manager.GetHeroDifficultCoef(1, HeroType::Bear), 0.75f);
}

// A coefficient of 1.0 leaves a hero unscaled. The level does not matter when a hero has no
// values: there is no row to clamp to.
TEST_F(DifficultyManagerTest, HeroWithoutAColumnOrWithoutRowsIsNotScaled) {
    Bundle("hero_coefficients", "Fox,Bear\n1.5\n");  // the bear's column has no cell
    DifficultyManager& manager = MakeScene();
    EXPECT_FLOAT_EQ(manager.GetHeroDifficultCoef(1, HeroType::Fox), 1.5f);
    EXPECT_FLOAT_EQ(manager.GetHeroDifficultCoef(1, HeroType::Bear), 1.0f);
    EXPECT_FLOAT_EQ(manager.GetHeroDifficultCoef(3, HeroType::Snake), 1.0f);
    EXPECT_FLOAT_EQ(manager.GetHeroDifficultCoef(3, HeroType::None), 1.0f);
}

// No table is bundled here, so every hero must get the neutral value and the lookup must not fail.
TEST_F(DifficultyManagerTest, MissingTableScalesNobody) {
    DifficultyManager& manager = MakeScene();
    for (HeroType hero : kAllHeroTypes) EXPECT_FLOAT_EQ(manager.GetHeroDifficultCoef(1, hero), 1.0f);
}

// Cells are read row by row and appended to the list of their column's hero. The lion's four
// columns give 1, 2, 3, 4 from the first row and 5, 6, 7, 0.5 from the second, so level 5 is the
// first cell of row two. The fox has one column, so its level 2 is simply 8.
TEST_F(DifficultyManagerTest, UnknownHeaderCellsFeedTheLionAndSameHeroColumnsAlternate) {
    // "lion" (case), "None" and "Wolf" are not hero names: all three are the lion's.
    Bundle("hero_coefficients", "Lion,lion,Fox,None,Wolf\n1,2,9,3,4\n5,6,8,7,0.5\n");
    DifficultyManager& manager = MakeScene();
    const float expected[] = {1, 2, 3, 4, 5, 6, 7, 0.5f};
    for (int level = 1; level <= 8; ++level) {
        EXPECT_FLOAT_EQ(manager.GetHeroDifficultCoef(level, HeroType::Lion), expected[level - 1]) << level;
    }
    EXPECT_FLOAT_EQ(manager.GetHeroDifficultCoef(2, HeroType::Fox), 8.0f);
}

// A skipped cell leaves no gap, so later values move up: x is dropped and 2.5 becomes the fox's
// level 1. The bear's empty cell adds nothing, so its level 2 is clamped back to 1.5. Logged
// positions are row then column, counted from 1 with the header as row 1, hence 2 1 for x and 3 3
// for the 7.
TEST_F(DifficultyManagerTest, BadCellsAreLoggedAndLeftOut) {
    Bundle("hero_coefficients", "Fox,Bear\nx,1.5\n2.5,,7\n");
    DifficultyManager& manager = MakeScene();
    EXPECT_FLOAT_EQ(manager.GetHeroDifficultCoef(1, HeroType::Fox), 2.5f);
    EXPECT_FLOAT_EQ(manager.GetHeroDifficultCoef(1, HeroType::Bear), 1.5f);
    EXPECT_FLOAT_EQ(manager.GetHeroDifficultCoef(2, HeroType::Bear), 1.5f);
    EXPECT_TRUE(LogCapture().Contains("Not a number: hero_coefficients 2 1 x"));
    EXPECT_TRUE(LogCapture().Contains("Cell without a hero column: hero_coefficients 3 3 7"));
}

TEST_F(DifficultyManagerTest, CoefficientsAreReadOnceAndSharedByLaterScenes) {
    Bundle("hero_coefficients", kTable);
    EXPECT_FLOAT_EQ(MakeScene().GetHeroDifficultCoef(1, HeroType::Fox), 1.4f);
    // Replaces the file on disk with a value that would show up as 9 if the second manager read
    // the table again.
    Bundle("hero_coefficients", "Fox\n9\n");
    engine::Destroy(&manager_->GetGameObject());
    // Destroy is deferred, so a frame has to pass before the old manager is gone and the next one
    // is created.
    Step();
    DifficultyManager& next = engine::GameObject::Create("Difficulty").AddComponent<DifficultyManager>();
    EXPECT_FLOAT_EQ(next.GetHeroDifficultCoef(1, HeroType::Fox), 1.4f);
}

// ---- mode and range ----

TEST_F(DifficultyManagerTest, FreshProfileGivesHardAndSelectedOnly) {
    MakeScene();
    EXPECT_EQ(DifficultyManager::CurrentMode(), DifficultyEnum::Hard);
    EXPECT_EQ(DifficultyManager::CurrentRange(), DifficultyRangeEnum::SelectedOnly);
}

// The numbers go straight into the profile, past the setters of DifficultyManager, as an old or
// damaged save might hold them. Zero is no valid range, so it is not taken as the first entry.
// Each fallback is logged with the number it replaced.
TEST_F(DifficultyManagerTest, StoredNumbersOutsideTheEnumerationsReadAsTheDefaults) {
    MakeScene();
    players_->SetLastDifficulty(7);
    players_->SetLastDifficultyRange(0);
    EXPECT_EQ(DifficultyManager::CurrentMode(), DifficultyEnum::Hard);
    EXPECT_EQ(DifficultyManager::CurrentRange(), DifficultyRangeEnum::SelectedOnly);
    EXPECT_TRUE(LogCapture().Contains("lastDifficultyMode 7 is out of range"));
    EXPECT_TRUE(LogCapture().Contains("lastDifficultyRange 0 is out of range"));
}

TEST_F(DifficultyManagerTest, SettingTheModeStoresItAndRaisesOnlyOnAChange) {
    MakeScene();
    int raised = 0;
    engine::Subscription token = DifficultyManager::OnCurrentModeChanged.Subscribe([&] { ++raised; });

    DifficultyManager::SetCurrentMode(DifficultyEnum::Hard);  // already stored
    EXPECT_EQ(raised, 0);
    DifficultyManager::SetCurrentMode(DifficultyEnum::Impossible);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(players_->LastDifficulty(), static_cast<int>(DifficultyEnum::Impossible));
    EXPECT_EQ(DifficultyManager::CurrentMode(), DifficultyEnum::Impossible);
}

// The override only covers the stored mode: the profile keeps Hard throughout, so resetting brings
// it back with nothing to restore.
TEST_F(DifficultyManagerTest, OverrideHidesTheProfileModeWithoutAnEvent) {
    MakeScene();
    int raised = 0;
    engine::Subscription token = DifficultyManager::OnCurrentModeChanged.Subscribe([&] { ++raised; });

    DifficultyManager::SetOverrideCurrentMode(DifficultyEnum::Normal);
    EXPECT_EQ(DifficultyManager::CurrentMode(), DifficultyEnum::Normal);
    EXPECT_EQ(players_->LastDifficulty(), static_cast<int>(DifficultyEnum::Hard));
    DifficultyManager::ResetOverrideCurrentMode();
    EXPECT_EQ(DifficultyManager::CurrentMode(), DifficultyEnum::Hard);
    EXPECT_EQ(raised, 0);
}

// The event follows the stored mode, not the visible one. Going from an Impossible override to the
// stored Hard changes what CurrentMode shows but raises nothing. Setting Normal under a Normal
// override changes nothing visible, yet raises once because the stored Hard is replaced.
TEST_F(DifficultyManagerTest, SettingTheModeUnderAnOverrideClearsItAndComparesWithTheStoredMode) {
    MakeScene();
    int raised = 0;
    engine::Subscription token = DifficultyManager::OnCurrentModeChanged.Subscribe([&] { ++raised; });

    DifficultyManager::SetOverrideCurrentMode(DifficultyEnum::Impossible);
    DifficultyManager::SetCurrentMode(DifficultyEnum::Hard);  // the stored mode: no change
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(DifficultyManager::CurrentMode(), DifficultyEnum::Hard);

    DifficultyManager::SetOverrideCurrentMode(DifficultyEnum::Normal);
    DifficultyManager::SetCurrentMode(DifficultyEnum::Normal);  // stored Hard becomes Normal
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(DifficultyManager::CurrentMode(), DifficultyEnum::Normal);
}

TEST_F(DifficultyManagerTest, RangeIsStoredInTheProfileWithoutAnEvent) {
    MakeScene();
    int raised = 0;
    engine::Subscription token = DifficultyManager::OnCurrentModeChanged.Subscribe([&] { ++raised; });
    DifficultyManager::SetCurrentRange(DifficultyRangeEnum::Any);
    EXPECT_EQ(DifficultyManager::CurrentRange(), DifficultyRangeEnum::Any);
    EXPECT_EQ(players_->LastDifficultyRange(), static_cast<int>(DifficultyRangeEnum::Any));
    EXPECT_EQ(raised, 0);
}

// Without a profile there is nowhere to store the mode, so the setter must neither raise the event
// nor remember Normal; the getter goes on reporting Hard.
TEST_F(DifficultyManagerTest, WithoutAProfileManagerTheDefaultsShowAndNothingIsSet) {
    MakeScene(/*withProfile=*/false);
    int raised = 0;
    engine::Subscription token = DifficultyManager::OnCurrentModeChanged.Subscribe([&] { ++raised; });
    DifficultyManager::SetCurrentMode(DifficultyEnum::Normal);
    EXPECT_EQ(DifficultyManager::CurrentMode(), DifficultyEnum::Hard);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(LogCapture().Contains("No singleton component PlayersManager found in the scene."));
}

// The event is static and outlives the manager, so listeners left on it would carry over into the
// next scene. The token is still in scope at the check, which shows that the manager dropped the
// listener.
TEST_F(DifficultyManagerTest, DestroyingTheManagerDropsTheModeListeners) {
    MakeScene();
    engine::Subscription token = DifficultyManager::OnCurrentModeChanged.Subscribe([] {});
    engine::Destroy(&manager_->GetGameObject());
    Step();
    EXPECT_EQ(DifficultyManager::OnCurrentModeChanged.SubscriberCount(), 0);
}

// ---- preferences of the modes ----

TEST_F(DifficultyManagerTest, CurrentPreferenceIsTheChildRecordOfTheCurrentMode) {
    // The lookup follows CurrentMode on each call, overrides included. It returns null for a mode
    // without a record, so callers have to check the result.
    DifficultyManager& manager = MakeScene();
    DifficultyPreferences& normal = AddPreferences(DifficultyEnum::Normal, 0.5f);
    DifficultyPreferences& hard = AddPreferences(DifficultyEnum::Hard, 1.5f);
    EXPECT_EQ(manager.CurrentPreference(), &hard);
    DifficultyManager::SetCurrentMode(DifficultyEnum::Normal);
    EXPECT_EQ(manager.CurrentPreference(), &normal);
    DifficultyManager::SetOverrideCurrentMode(DifficultyEnum::Impossible);
    EXPECT_EQ(manager.CurrentPreference(), nullptr);  // the scene has none for it
}

// Both records claim Hard; the child added first wins and the 9.0 is ignored, so the order of the
// children decides.
TEST_F(DifficultyManagerTest, DuplicateRecordOfAModeIsReportedAndTheFirstKept) {
    DifficultyManager& manager = MakeScene();
    DifficultyPreferences& first = AddPreferences(DifficultyEnum::Hard, 1.5f);
    AddPreferences(DifficultyEnum::Hard, 9.0f);
    EXPECT_EQ(manager.CurrentPreference(), &first);
    EXPECT_FLOAT_EQ(manager.CurrentPreference()->EnemyDamageCoef(), 1.5f);
    EXPECT_TRUE(LogCapture().Contains("Difficulty Find duplicate!"));
}

TEST_F(DifficultyManagerTest, RecordsDeeperThanTheDirectChildrenDoNotCount) {
    DifficultyManager& manager = MakeScene();
    engine::GameObject& group = engine::GameObject::Create("Group", &manager_->GetTransform());
    engine::GameObject& grandchild = engine::GameObject::Create("Deep", &group.GetTransform());
    DifficultyPreferences::Settings settings;
    settings.difficultyMode = DifficultyEnum::Hard;
    grandchild.AddComponent<DifficultyPreferences>(settings);
    EXPECT_EQ(manager.CurrentPreference(), nullptr);
}

// ---- the table the game ships ----

class BundledHeroCoefficientsTest : public test::SceneFixture {};

// Derives from SceneFixture, not ConfigTablesFixture, whose own resource folder would hide the
// shipped table. Levels 1 to 10 must stay within 0.5 to 3.0 and never fall; equal neighbours pass,
// as happens when high levels are clamped to the last row. No profile is created, because
// coefficients do not depend on one.
TEST_F(BundledHeroCoefficientsTest, EveryHeroHasSmallPlausibleCoefficients) {
    DifficultyManager& manager = engine::GameObject::Create("Difficulty").AddComponent<DifficultyManager>();
    for (HeroType hero : kAllHeroTypes) {
        // Reset for each hero, because the rising order holds within one hero's levels and not
        // between heroes.
        float previous = 0.0f;
        for (int level = 1; level <= 10; ++level) {
            const float coef = manager.GetHeroDifficultCoef(level, hero);
            EXPECT_GE(coef, 0.5f) << ToString(hero) << " " << level;
            EXPECT_LE(coef, 3.0f) << ToString(hero) << " " << level;
            EXPECT_GE(coef, previous) << ToString(hero) << " " << level;
            previous = coef;
        }
        // Read from the table, not the unscaled fallback.
        EXPECT_GT(manager.GetHeroDifficultCoef(10, hero), manager.GetHeroDifficultCoef(1, hero)) << ToString(hero);
    }
    EXPECT_FALSE(LogCapture().Contains("LoadCoef"));
}

}  // namespace
}  // namespace tarnvale::test
