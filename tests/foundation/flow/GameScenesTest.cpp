/*
 * Runs the game's own scenes in the engine: a boot into the menu, a level loaded directly, and a
 * round trip from the menu into each of five levels or modes. GameScenesTest adds the scene
 * registration to the shared switch fixture, and Boot takes the loading scene through to the menu.
 * From there the tests ask LoadingLevelManager for a switch and run frames until it has ended. The
 * captured log is part of the verdict: where Errors() is compared with zero, one error line from a
 * scene, a manager or an effect is enough to fail the test.
 */
#include "foundation/flow/GameScenes.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "foundation/flow/FirstStartManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GameModeManager.h"
#include "foundation/flow/LevelLoader.h"
#include "foundation/flow/MemoryManager.h"
#include "foundation/flow/TimerManager.h"
#include "net/RequestManager.h"
#include "platform/engine/Log.h"
#include "presentation/AudioManager.h"
#include "presentation/GamePlayEffectsManager.h"
#include "screens/MenuManager.h"
#include "screens/UIMenuManager.h"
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

    // A failed ASSERT here returns from Boot alone; the calling test is marked as failed but
    // carries on.
    void Boot() {
        ASSERT_NE(engine::SceneManager::LoadSceneAsync(GameScenes::FirstScene()), nullptr);
        ASSERT_TRUE(RunUntilSwitchedTo(Scenes::Menu));
    }

    // Counts over the whole captured log, so a check covers what was logged before it and nothing
    // after. Tests therefore call it last, or after the part they want to cover.
    int Errors() {
        int errors = 0;
        for (const auto& line : LogCapture().Lines()) {
            if (line.level == engine::LogLevel::Error) ++errors;
        }
        return errors;
    }
    // The error lines, for the failure message.
    std::string ErrorText() {
        std::string text;
        for (const auto& line : LogCapture().Lines()) {
            if (line.level == engine::LogLevel::Error) text += line.text + "\n";
        }
        return text;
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
    // The menu is active before its panels have settled, so the two state checks wait 0.2 s, about
    // 13 frames of 1/64 s.
    RunFor(0.2f);
    EXPECT_EQ(ui->CurrentPanels()->GlobalMapPanel()->State(), PanelControl::VisualState::Show);
    EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::GlobalMap);
}

TEST_F(GameScenesTest, TheMultiplayerLoadingScreenShowsTheOpponentOfTheMatchmakingAnswer) {
    InProtoRunMultiplayerGame match;
    match.opponentInfo = MakeProto<ProtoUserInfo>();
    match.opponentInfo->userName = "Rival";
    match.opponentInfo->heroLevel = 7;
    match.opponentInfo->winnedGameCount = 3;
    match.opponentInfo->rank = 12;
    // The answer goes in before the switch, because the opponent's labels are read while the
    // loading scene is still up.
    RequestManager::MultiplayerSettings().Init(match);
    Boot();

    ASSERT_TRUE(LoadingLevelManager::Instance()->LoadLevel(Scenes::Multiplayer, LoadingScreenType::Multiplayer));
    // Stops at the loading scene on purpose. Waiting for the whole switch would end in the
    // multiplayer scene, where these labels are no longer the ones to look at.
    ASSERT_TRUE(RunUntil([&] { return InScene(Scenes::Loading); }));
    std::map<std::string, std::string> card;
    for (ui::Label* label : engine::FindActiveComponents<ui::Label>()) {
        const engine::GameObject* parent = label->GetGameObject().Parent();
        // Labels are filed under their own object name, and only direct children of an object
        // called "Opponent" count, so a "Name" label elsewhere cannot overwrite the entry. A label
        // that was not found reads as an empty string below and fails its comparison.
        if (parent != nullptr && parent->Name() == "Opponent") card[label->GetGameObject().Name()] = label->Text();
    }
    EXPECT_EQ(card["Name"], "Rival");
    EXPECT_EQ(card["Level"], "7");
    EXPECT_EQ(card["Won"], "3");
    EXPECT_EQ(card["Rank"], "12");
    // The settings are reached through a static call, so an empty answer replaces "Rival" before
    // the test ends.
    RequestManager::MultiplayerSettings().Init(InProtoRunMultiplayerGame{});
}

TEST_F(GameScenesTest, ALevelStartedOnItsOwnHasItsSoundAndEveryCommonEffect) {
    // The level is loaded directly, without LoadScene or the menu before it, so no earlier scene
    // can have made the managers checked below.
    const std::string level = LevelLoader::GetNameScene(Scenes::AdventureLevel1_summer);
    ASSERT_NE(engine::SceneManager::LoadSceneAsync(level), nullptr);
    ASSERT_TRUE(RunUntil([&] { return InScene(Scenes::AdventureLevel1_summer); }));
    EXPECT_TRUE(AudioManager::IsInstanceExist()) << "made by the level's start-up";
    GamePlayEffectsManager* effects = GamePlayEffectsManager::ExistingInstance();
    ASSERT_NE(effects, nullptr);
    // Walks the numeric values from 0 up to Stun. An effect type added after Stun would not be
    // visited, so the bound has to move with the last enumerator.
    for (int type = 0; type <= static_cast<int>(GamePlayEffectType::Stun); ++type) {
        const auto kind = static_cast<GamePlayEffectType>(type);
        GamePlayEffect* played = effects->PlayEffect(engine::Vector3(1, 0, 2), kind);
        // The one type for which no effect is expected; each other type has to return one.
        if (kind == GamePlayEffectType::BackStabEnemy) {
            EXPECT_EQ(played, nullptr);
        } else {
            EXPECT_NE(played, nullptr) << "type " << type;
        }
    }
    // Gives the started effects time to run, so that errors logged while they play are counted
    // too.
    RunFor(3.0f);
    EXPECT_EQ(Errors(), 0);
}

// One target of the round trip. The name becomes the end of the test's name, so it must be unique
// in the list and made of letters and digits.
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
    EXPECT_TRUE(GamePlayEffectsManager::IsInstanceExist());
    EXPECT_EQ(engine::FindActiveComponents<AudioManager>().size(), 1u) << "the menu's one is kept, none added";

    // A game starts once the scene's own start has run, as after a countdown.
    Step(1);
    // GiveUp needs a running game, hence StartGame first; giving up is what sends the player back
    // to the menu.
    GameManager::Instance()->StartGame();
    GameManager::Instance()->GiveUp();
    EXPECT_TRUE(RunUntilSwitchedTo(Scenes::Menu));
    EXPECT_EQ(Errors(), 0) << ErrorText();
}

// The screen type is passed along with the scene, as the two are separate arguments of LoadLevel.
// The second case runs as
// Scenes/GameScenesSwitchTest.ASwitchFromTheMenuLoadsTheSceneAndBack/Winter.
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
