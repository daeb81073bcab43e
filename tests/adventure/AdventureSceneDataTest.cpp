#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureModeManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GameScenes.h"
#include "levels/DialogWindow.h"
#include "levels/DialogWindowManager.h"
#include "levels/WavesManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Random.h"
#include "profile/PlayersManager.h"
#include "profile/TXTStorageData.h"
#include "screens/MenuManager.h"
#include "tests/adventure/FirstStageLessonSupport.h"
#include "tests/foundation/flow/SceneSwitchFixture.h"
#include "tests/levels/DialogTestSupport.h"

namespace tarnvale::test {
namespace {

// The menu and stage 1-1 as the game ships them: the bundled stage table,
// the menu scene and the first level's scene file.
class AdventureSceneDataTest : public SceneSwitchFixture {
protected:
    void SetUp() override {
        SceneSwitchFixture::SetUp();
        GameScenes::Register();
    }

    // Frames until `done`, at most `seconds` of game time.
    bool RunFor(float seconds, const std::function<bool()>& done) {
        const int frames = static_cast<int>(seconds / kFrame);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
};

TEST_F(AdventureSceneDataTest, TheFirstStagePlaysFromTheMenuToItsEndPanelAndItsStarsAreKept) {
    ASSERT_NE(engine::SceneManager::LoadSceneAsync(GameScenes::FirstScene()), nullptr);
    ASSERT_TRUE(RunUntilSwitchedTo(Scenes::Menu));
    AdventureModeManager* menuAdventure = AdventureModeManager::Instance();
    ASSERT_NE(menuAdventure, nullptr) << "the menu holds the adventure";
    const std::optional<StageSettings> first = menuAdventure->GetStageSettings(1, 1, StageType::Normal);
    ASSERT_TRUE(first);
    AdventureModeManager::SetSelectedStage(*first);
    // The stage draws its waves from here on, whatever the menu drew before:
    // a seed on which the lion holds 1-1.
    engine::Random::Seed(7);
    MenuManager::Instance()->StartAdventureGame();
    ASSERT_TRUE(RunUntilSwitchedTo(Scenes::AdventureLevel1_summer));

    // The fly-over, then the start dialog's two pages.
    ASSERT_TRUE(RunFor(20, [] {
        const DialogWindowManager* windows = DialogWindowManager::ExistingInstance();
        return windows != nullptr && windows->Current() != nullptr && windows->Current()->IsOkEnabled();
    }));
    ASSERT_NE(WavesManager::Instance(), nullptr);
    EXPECT_GT(WavesManager::Instance()->WavesCount(), 0) << "the waves are built after the fly-over";
    EXPECT_NE(GameManager::CurrentState(), GameStateEnum::Game) << "the dialog holds the game";
    for (int page = 0; page < 4 && GameManager::CurrentState() != GameStateEnum::Game; ++page) {
        const DialogWindow* window = DialogWindowManager::Instance()->Current();
        if (window != nullptr && window->IsOkEnabled()) DialogRig::PressOk(*window);
        RunFor(1, [] { return false; });
    }
    // A new profile's first stage: the lesson holds the game until the Lion's first point is spent.
    ASSERT_EQ(GameManager::CurrentState(), GameStateEnum::Pause) << "the lesson holds the game";
    ASSERT_TRUE(LearnTheFirstStagesShield());
    ASSERT_TRUE(RunFor(5, [] { return ConfirmShownDialog(); })) << "the lesson's dialog";
    ASSERT_TRUE(RunFor(2, [] { return GameManager::CurrentState() == GameStateEnum::Game; }))
        << "the lesson's OK starts the game";

    const int goldBefore = PlayersManager::Instance()->Gold();
    // The tutorial's dialogs between its waves take their OKs.
    ASSERT_TRUE(RunFor(400, [this] {
        (void)ConfirmShownDialog();
        return LogCapture().Contains("the end panel shows");
    }));
    EXPECT_EQ(GameManager::ResultGame(), GameResultEnum::Win);
    EXPECT_TRUE(LogCapture().Contains("AdventureModeManager+GameOverReasonChange," + std::to_string(goldBefore)));
    EXPECT_TRUE(LogCapture().Contains("the first pass of 1_1 gives the chest chest_wood"));
    EXPECT_TRUE(PlayersManager::Instance()->IsStagePassedFirstTime("1_1"));
    EXPECT_TRUE(LogCapture().Contains("the profile is saved"));
    const std::vector<bool> stars = PlayersManager::Instance()->GetAdventureStars("E1_S1_N");
    ASSERT_TRUE(std::find(stars.begin(), stars.end(), true) != stars.end()) << "the stage won a star";
    TXTStorageData onDisk(engine::Application::DeviceId());
    EXPECT_NE(onDisk.GetString("adventureProgress").value_or("").find("E1_S1_N:"), std::string::npos);
}

}  // namespace
}  // namespace tarnvale::test
