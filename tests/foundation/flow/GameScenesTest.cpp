#include "foundation/flow/GameScenes.h"

#include <string>

#include <gtest/gtest.h>

#include "foundation/flow/FirstStartManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GameModeManager.h"
#include "foundation/flow/MemoryManager.h"
#include "foundation/flow/MenuManager.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/ui/UIMenuManager.h"
#include "platform/engine/Log.h"
#include "presentation/AudioManager.h"
#include "tests/foundation/flow/SceneSwitchFixture.h"

namespace tarnvale::test {
namespace {

// The game's own scenes, read from the bundled data.
class GameScenesTest : public SceneSwitchFixture {
protected:
    void SetUp() override {
        SceneSwitchFixture::SetUp();
        GameScenes::Register();
    }

    void Boot() {
        ASSERT_NE(engine::SceneManager::LoadSceneAsync(GameScenes::FirstScene()), nullptr);
        ASSERT_TRUE(RunUntilSwitchedTo(Scenes::Menu));
    }

    int Errors() {
        int errors = 0;
        for (const auto& line : LogCapture().Lines()) {
            if (line.level == engine::LogLevel::Error) ++errors;
        }
        return errors;
    }
};

TEST_F(GameScenesTest, TheDeviceBootsThroughTheLoadingSceneIntoTheMenu) {
    EXPECT_EQ(GameScenes::FirstScene(), "LoadScene");
    Boot();

    EXPECT_TRUE(LogCapture().Contains("LoadScene -> MenuScene"));
    EXPECT_EQ(Errors(), 0) << "the scene data reads cleanly";
    EXPECT_TRUE(FirstStartManager::IsFirstRun());
    EXPECT_TRUE(MemoryManager::IsInstanceExist()) << "made by the loading scene's start-up, kept since";
    EXPECT_TRUE(AudioManager::IsInstanceExist());
    EXPECT_TRUE(GameModeManager::IsInstanceExist());
    UIMenuManager* ui = UIMenuManager::Instance();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->CurrentPanels(), nullptr);
    EXPECT_EQ(ui->CurrentPanels()->GetGameObject().Name(), "PhonePanels") << "the default device is a phone";
    RunFor(0.2f);
    EXPECT_EQ(ui->CurrentPanels()->GlobalMapPanel()->State(), PanelControl::VisualState::Show);
    EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::GlobalMap);
}

struct LevelCase {
    const char* name;
    Scenes scene;
    LoadingScreenType screen;
};

class GameScenesSwitchTest : public GameScenesTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(GameScenesSwitchTest, ASwitchFromTheMenuLoadsTheSceneAndBack) {
    Boot();
    ASSERT_TRUE(LoadingLevelManager::Instance()->LoadLevel(GetParam().scene, GetParam().screen));
    ASSERT_TRUE(RunUntilSwitchedTo(GetParam().scene));
    EXPECT_TRUE(GameManager::IsInstanceExist());
    EXPECT_TRUE(TimerManager::IsInstanceExist());

    GameManager::Instance()->StartGame();
    GameManager::Instance()->GiveUp();
    EXPECT_TRUE(RunUntilSwitchedTo(Scenes::Menu));
    EXPECT_EQ(Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, GameScenesSwitchTest,
    ::testing::Values(LevelCase{"Adventure", Scenes::AdventureLevel1_summer, LoadingScreenType::Default},
                      LevelCase{"Winter", Scenes::AdventureLevel11_winter, LoadingScreenType::Default},
                      LevelCase{"Bonus", Scenes::AdventureBonusLevel3, LoadingScreenType::Default},
                      LevelCase{"Multiplayer", Scenes::Multiplayer, LoadingScreenType::Multiplayer},
                      LevelCase{"Cooperative", Scenes::Cooperative, LoadingScreenType::Cooperative}),
    [](const ::testing::TestParamInfo<LevelCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace tarnvale::test
