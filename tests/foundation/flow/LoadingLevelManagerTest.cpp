/*
 * Drives LoadingLevelManager through switches between small scenes built in code, and checks their
 * timing, the state they report, the tips they show and how they end. A test usually starts in one
 * scene with StartIn, calls LoadLevel on the manager found there and runs frames until the loading
 * scene or the target is reached. The state read through static calls, such as TargetScene,
 * PreviousScene and LoadingProcess, carries over from one scene to the next. While a switch is
 * under way a further request is refused, so tests wait for its end before asking again. The last
 * tests check the table between scenes and their names in both directions.
 */
#include "foundation/flow/LoadingLevelManager.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/GameManager.h"
#include "platform/engine/Time.h"
#include "platform/nav/NavGrid.h"
#include "tests/foundation/flow/SceneSwitchFixture.h"

namespace tarnvale::test {
namespace {

class LoadingLevelManagerTest : public SceneSwitchFixture {
protected:
    void SetUp() override {
        SceneSwitchFixture::SetUp();
        RegisterScene(Scenes::Loading);
        RegisterScene(Scenes::Menu);
        // The level gets a GameManager because the restart test calls Restart on it.
        RegisterScene(Scenes::AdventureLevel1_summer,
                      [] { engine::GameObject::Create("Game").AddComponent<GameManager>(); });
    }

    // Looked up on each call, since every scene registered here builds a manager of its own and a
    // reference kept across a switch could outlive its object.
    LoadingLevelManager& Manager() {
        LoadingLevelManager* manager = LoadingLevelManager::Instance();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }

    // Game seconds from a LoadLevel in the menu until "LoadScene" is active.
    float SecondsToReachLoadScene() {
        const float start = engine::Time::TimeSinceStart();
        // Returns with the switch only half done: the loading scene is active, but the target has
        // still to load. The caller has to wait for the end before it measures again.
        EXPECT_TRUE(Manager().LoadLevel(Scenes::AdventureLevel1_summer, LoadingScreenType::Default));
        EXPECT_TRUE(RunUntil([&] { return InScene(Scenes::Loading); }));
        return engine::Time::TimeSinceStart() - start;
    }
};

TEST_F(LoadingLevelManagerTest, AStartInTheLoadingSceneEndsInTheMenu) {
    StartIn(Scenes::Loading);
    // Nobody has called LoadLevel, so there is no target; the loading scene then goes on to the
    // menu.
    EXPECT_EQ(LoadingLevelManager::TargetScene(), Scenes::None);

    ASSERT_TRUE(RunUntilSwitchedTo(Scenes::Menu));
    EXPECT_TRUE(LogCapture().Contains("LoadScene -> MenuScene")) << "the runner's log shows the switch";
}

TEST_F(LoadingLevelManagerTest, ASecondLoadLevelInTheSameFrameIsRefusedWithoutAnyEffect) {
    StartIn(Scenes::Menu);
    std::vector<Scenes> started;
    // The subscription lasts as long as the token, so it has to stay in a variable until the
    // checks are done.
    engine::Subscription token =
        LoadingLevelManager::OnStartLoadLevel.Subscribe([&](Scenes s) { started.push_back(s); });

    EXPECT_TRUE(Manager().LoadLevel(Scenes::AdventureLevel1_summer, LoadingScreenType::Default));
    EXPECT_FALSE(Manager().LoadLevel(Scenes::Multiplayer, LoadingScreenType::Multiplayer));

    // One entry shows that the refused call raised no event. The next lines show that it did not
    // replace the target or the screen type either: both still belong to the first call.
    EXPECT_EQ(started, std::vector<Scenes>{Scenes::AdventureLevel1_summer});
    EXPECT_EQ(LoadingLevelManager::TargetScene(), Scenes::AdventureLevel1_summer);
    EXPECT_EQ(LoadingLevelManager::CurrentScreenType(), LoadingScreenType::Default);
    EXPECT_EQ(LoadingLevelManager::PreviousScene(), Scenes::Menu);
    ASSERT_TRUE(RunUntilSwitchedTo(Scenes::AdventureLevel1_summer));
    EXPECT_TRUE(Manager().LoadLevel(Scenes::Menu, LoadingScreenType::Default)) << "accepted again once it ended";
}

TEST_F(LoadingLevelManagerTest, ThePrepareWaitOfOneSecondIsOnlyTakenWithSubscribers) {
    StartIn(Scenes::Menu);
    const float withoutSubscriber = SecondsToReachLoadScene();
    // The first switch has to end here, or the LoadLevel of the second measurement would be
    // refused.
    ASSERT_TRUE(RunUntilSwitchedTo(Scenes::AdventureLevel1_summer));

    int prepared = 0;
    // Subscribed only after the first measurement, so the two runs differ in having a listener.
    engine::Subscription token = LevelLoader::OnNeedPrepareToRelease.Subscribe([&] { ++prepared; });
    const float withSubscriber = SecondsToReachLoadScene();

    EXPECT_GE(withoutSubscriber, 0.3f + 1.0f) << "the settle wait and the memory release";
    // Each measurement ends on a whole frame and may be off by one, hence a tolerance of two
    // frames, 2/64 = 0.03125 s.
    EXPECT_NEAR(withSubscriber - withoutSubscriber, 1.0f, 2 * kFrame);
    EXPECT_EQ(prepared, 2) << "once in the menu, and at once again for the loading scene's own leg";
}

TEST_F(LoadingLevelManagerTest, TheMemoryReleaseTakesTheScenesGridsOutOfService) {
    StartIn(Scenes::Menu);
    auto& navGrid = engine::GameObject::Create("Grid").AddComponent<nav::NavGrid>(nav::NavGrid::Settings{"nav/Arena"});
    // The grid is held by a plain pointer and read again below, which works because the menu scene
    // that owns it is still active at that point.
    nav::Grid* grid = navGrid.GetGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(grid->IsEnabled());
    ASSERT_TRUE(Manager().LoadLevel(Scenes::AdventureLevel1_summer, LoadingScreenType::Default));

    RunFor(0.25f);
    EXPECT_TRUE(grid->IsEnabled()) << "not before the settle wait";
    // Now 0.55 s have passed: the settle wait of 0.3 s is over, while the release of 1 s still has
    // about 0.75 s to run. The menu is therefore still the active scene, and the grid was switched
    // off by the release and not by the end of its scene.
    RunFor(0.3f);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "MenuScene");
    EXPECT_FALSE(grid->IsEnabled());
}

TEST_F(LoadingLevelManagerTest, TheLoadingSceneShowsTheTargetLoadProgress) {
    StartIn(Scenes::Menu);
    ASSERT_TRUE(Manager().LoadLevel(Scenes::AdventureLevel1_summer, LoadingScreenType::Default));
    ASSERT_TRUE(RunUntil([&] { return InScene(Scenes::Loading); }));
    float highest = 0.0f;
    ASSERT_TRUE(RunUntil([&] {
        // Compares the name directly instead of using InScene, which is false as long as a load is
        // running, and that is just when the progress moves.
        if (engine::SceneManager::ActiveSceneName() == "LoadScene") {
            // There may be no current screen in a given frame, so the pointer is tested before it
            // is read.
            if (LoadingScreen* screen = Manager().CurrentScreen()) highest = std::max(highest, screen->Progress());
        }
        return InScene(Scenes::AdventureLevel1_summer);
    }));
    EXPECT_GT(highest, 0.0f);
}

TEST_F(LoadingLevelManagerTest, RestartReloadsTheLevelThroughTheLoadingScene) {
    StartIn(Scenes::AdventureLevel1_summer);
    // StartIn returns as soon as the level is active; this also waits until no switch is in
    // progress, so that the restart is not refused.
    ASSERT_TRUE(RunUntilSwitchedTo(Scenes::AdventureLevel1_summer));
    bool passedLoading = false;
    GameManager::Instance()->Restart();

    ASSERT_TRUE(RunUntil([&] {
        // Start and target are the same scene, so being in the level proves nothing by itself. The
        // flag remembers that the loading scene was seen, and only then does the level count as
        // reloaded.
        passedLoading = passedLoading || InScene(Scenes::Loading);
        return passedLoading && InScene(Scenes::AdventureLevel1_summer) && !LoadingLevelManager::LoadingProcess();
    }));
    EXPECT_EQ(LoadingLevelManager::PreviousScene(), Scenes::AdventureLevel1_summer);
}

TEST_F(LoadingLevelManagerTest, FiveSwitchesOverThreeTipsNeverShowATipTwiceInARow) {
    StartIn(Scenes::Menu);
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        // Even rounds go to the level and odd ones back to the menu, so each round starts where
        // the last one ended.
        const Scenes target = i % 2 == 0 ? Scenes::AdventureLevel1_summer : Scenes::Menu;
        ASSERT_TRUE(Manager().LoadLevel(target, LoadingScreenType::Default));
        // Read straight after LoadLevel, when the tip belongs to the screen of the starting scene;
        // the loading scene has a screen object of its own and must repeat that tip.
        const std::string inStartingScene = DefaultLoadingScreen::LastTipId();
        ASSERT_TRUE(RunUntil([&] { return InScene(Scenes::Loading); }));
        EXPECT_EQ(DefaultLoadingScreen::LastTipId(), inStartingScene) << "both screens show the same tip";
        shown.push_back(inStartingScene);
        ASSERT_TRUE(RunUntilSwitchedTo(target));
    }
    const std::set<std::string> tips{"tip_a", "tip_b", "tip_c"};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(tips.contains(shown[i])) << shown[i];
        if (i > 0) {
            // Only neighbours are compared: tip_a, tip_b, tip_a is allowed, tip_a, tip_a is not.
            EXPECT_NE(shown[i], shown[i - 1]) << "switch " << i;
        }
    }
}

// The switch ends even when nothing in the target scene ends it.
struct UnendedSwitch {
    const char* name;
    bool registerTarget;  // false: the load itself fails
};

class LoadingLevelManagerUnendedTest : public LoadingLevelManagerTest,
                                       public ::testing::WithParamInterface<UnendedSwitch> {};

TEST_P(LoadingLevelManagerUnendedTest, LaterSwitchesAreStillAccepted) {
    if (GetParam().registerTarget) {
        // Registered directly and not through RegisterScene, so the scene holds a single empty
        // object, with no loading manager and no screen.
        engine::SceneManager::Register(LevelLoader::GetNameScene(Scenes::AdventureLevel2_summer),
                                       [](engine::Scene&) { engine::GameObject::Create("Empty"); });
    }
    StartIn(Scenes::Menu);
    ASSERT_TRUE(Manager().LoadLevel(Scenes::AdventureLevel2_summer, LoadingScreenType::Default));

    ASSERT_TRUE(RunUntil([] { return !LoadingLevelManager::LoadingProcess(); }));
    // The loader's object may outlast the flag by some frames, so its end is awaited separately.
    ASSERT_TRUE(RunUntil([] { return engine::FindActiveComponent<LevelLoader>() == nullptr; }));
    EXPECT_TRUE(LogCapture().Contains("LevelLoader")) << "the unended switch is logged";

    RegisterScene(Scenes::AdventureLevel3_summer);
    LoadingLevelManager* here = LoadingLevelManager::ExistingInstance();
    // The bare target brings no manager with it, so one is added by hand where none is found.
    if (here == nullptr) {
        engine::GameObject::Create("Manager").AddComponent<LoadingLevelManager>();
        here = LoadingLevelManager::ExistingInstance();
    }
    ASSERT_NE(here, nullptr);
    EXPECT_TRUE(here->LoadLevel(Scenes::AdventureLevel3_summer, LoadingScreenType::Default));
    EXPECT_TRUE(RunUntilSwitchedTo(Scenes::AdventureLevel3_summer));
}

INSTANTIATE_TEST_SUITE_P(Targets, LoadingLevelManagerUnendedTest,
                         ::testing::Values(UnendedSwitch{"TargetWithoutManager", true},
                                           UnendedSwitch{"TargetThatFailsToLoad", false}),
                         [](const ::testing::TestParamInfo<UnendedSwitch>& param) {
                             return std::string(param.param.name);
                         });

struct NameCase {
    const char* name;
    const char* sceneName;
    Scenes scene;
};

// Only names are looked up here, so the plain scene fixture is enough and no scene is registered.
class LevelLoaderNamesTest : public SceneFixture, public ::testing::WithParamInterface<NameCase> {};

TEST_P(LevelLoaderNamesTest, NamesMapToScenes) {
    EXPECT_EQ(LevelLoader::GetSceneByName(GetParam().sceneName), GetParam().scene);
}

// The cases cover different name patterns as well as a name outside the table: "Level_099" belongs
// to no scene and gives the menu.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelLoaderNamesTest,
    ::testing::Values(NameCase{"BonusThree", "Level_Bonus_003", Scenes::AdventureBonusLevel3},
                      NameCase{"WinterEleven", "Level_011_winter", Scenes::AdventureLevel11_winter},
                      NameCase{"Cooperative", "CooperativeScene", Scenes::Cooperative},
                      NameCase{"Loading", "LoadScene", Scenes::Loading}, NameCase{"Unknown", "Level_099", Scenes::Menu},
                      NameCase{"CaseMatters", "menuscene", Scenes::Menu}),
    [](const ::testing::TestParamInfo<NameCase>& param) { return std::string(param.param.name); });

TEST(LevelLoaderNameSceneTest, ScenesWithoutANameLoadTheMenu) {
    EXPECT_EQ(LevelLoader::GetNameScene(Scenes::None), "MenuScene");
    EXPECT_EQ(LevelLoader::GetNameScene(Scenes::Demostration), "MenuScene");
    // A number without an entry in the name table takes the same way to the menu as None does.
    EXPECT_EQ(LevelLoader::GetNameScene(static_cast<Scenes>(77)), "MenuScene");
    EXPECT_EQ(LevelLoader::GetNameScene(Scenes::AdventureLevel16_summer), "Level_016");
    // The round trip over the whole table also requires the names to be unique: if two scenes
    // shared one, the lookup could return only one of them and the other would fail.
    for (const auto& [scene, name] : kSceneNames) EXPECT_EQ(LevelLoader::GetSceneByName(name), scene) << name;
}

}  // namespace
}  // namespace tarnvale::test
