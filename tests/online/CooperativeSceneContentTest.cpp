#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/GameScenes.h"
#include "foundation/ui/GamePanels.h"
#include "foundation/ui/UIGameManager.h"
#include "levels/GamePanelControl.h"
#include "online/CancelGameControl.h"
#include "online/CooperativeHUDPanelControl.h"
#include "online/CooperativeMainInfoPanelControl.h"
#include "online/CooperativeModeManager.h"
#include "online/CooperativePausePanelControl.h"
#include "online/CooperativeTimerPanelControl.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "tests/foundation/flow/SceneSwitchFixture.h"
#include "units/ai/Route.h"

namespace tarnvale::test {
namespace {

engine::GameObject* FindInActiveScene(std::string_view path) {
    for (engine::GameObject* root : engine::SceneManager::ActiveScene().RootObjects()) {
        const std::string_view name = root->Name();
        if (path == name) return root;
        if (path.substr(0, name.size()) != name || path.size() <= name.size() || path[name.size()] != '/') continue;
        if (engine::Transform* found = root->GetTransform().Find(path.substr(name.size() + 1))) {
            return &found->GetGameObject();
        }
    }
    return nullptr;
}

// The bundled menu and cooperative scene as the game registers them, with no
// game server about.
class CooperativeSceneContentTest : public SceneSwitchFixture {
protected:
    void SetUp() override {
        SceneSwitchFixture::SetUp();
        GameScenes::Register();
    }

    void Open(const char* scene) {
        ASSERT_NE(engine::SceneManager::LoadSceneAsync(scene), nullptr);
        ASSERT_TRUE(RunUntil([scene] { return engine::SceneManager::ActiveSceneName() == scene; }));
        Step(3);
    }

    std::vector<std::string> ErrorLines() {
        std::vector<std::string> out;
        for (const auto& line : LogCapture().Lines()) {
            if (line.level == engine::LogLevel::Error) out.push_back(line.text);
        }
        return out;
    }
};

TEST_F(CooperativeSceneContentTest, BothMenuPanelSetsHoldTheCooperativeScreens) {
    Open("MenuScene");
    for (const char* set : {"UIRoot/PhonePanels", "UIRoot/TabletPanels"}) {
        const std::string prefix = set;
        engine::GameObject* entry = FindInActiveScene(prefix + "/Cooperative");
        engine::GameObject* search = FindInActiveScene(prefix + "/FindCooperativeTimer");
        ASSERT_NE(entry, nullptr) << set;
        ASSERT_NE(search, nullptr) << set;
        EXPECT_NE(entry->GetComponent<CooperativeMainInfoPanelControl>(), nullptr) << set;
        EXPECT_NE(search->GetComponent<CooperativeTimerPanelControl>(), nullptr) << set;
        EXPECT_NE(FindInActiveScene(prefix + "/Cooperative/Battle"), nullptr) << set;
        EXPECT_NE(FindInActiveScene(prefix + "/FindCooperativeTimer/Cancel"), nullptr) << set;
    }
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front();
}

TEST_F(CooperativeSceneContentTest, TheSceneHoldsTheModeItsRouteHUDPauseAndStartScreens) {
    Open("CooperativeScene");
    CooperativeModeManager* mode = CooperativeModeManager::Instance();
    ASSERT_NE(mode, nullptr);
    ASSERT_NE(mode->GetRoute(), nullptr) << "the enemies the server sends walk the level's route";
    EXPECT_EQ(mode->GetRoute()->GetGameObject().Name(), "Route1");
    EXPECT_FLOAT_EQ(mode->SendPositionInterval(), 0.25f);

    const UIGameManager* ui = UIGameManager::ExistingInstance();
    ASSERT_NE(ui, nullptr);
    GamePanels* panels = ui->CurrentPanels();
    ASSERT_NE(panels, nullptr);
    EXPECT_NE(dynamic_cast<CooperativePausePanelControl*>(panels->PausePanel()), nullptr);
    const engine::ComponentRegistry::Entry* pause = engine::ComponentRegistry::Find("CooperativePausePanelControl");
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->type, std::type_index(typeid(MultiplayerPausePanelControl)));
    GamePanelControl* game = GamePanelControl::Current();
    ASSERT_NE(game, nullptr);
    EXPECT_NE(dynamic_cast<CooperativeHUDPanelControl*>(game->HudPanel()), nullptr)
        << "the cooperative HUD takes the adventure HUD's place";
    auto* hud = dynamic_cast<CooperativeHUDPanelControl*>(game->HudPanel());
    ASSERT_NE(hud, nullptr);
    EXPECT_NE(hud->MyAltarHeroesHealthPrg(), nullptr);
    EXPECT_NE(hud->OpponentAltarHeroesHealthPrg(), nullptr);
    EXPECT_NE(hud->SwitchMapBtn(), nullptr);
    EXPECT_NE(hud->MapIconSprt(), nullptr);
    EXPECT_NE(FindInActiveScene("CooperativeHUD/QuickChatSpot"), nullptr);
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front();

    engine::GameObject* cancel = FindInActiveScene("Cooperative/CancelGame");
    ASSERT_NE(cancel, nullptr);
    EXPECT_FALSE(cancel->ActiveSelf());
    RunFor(4.0f);
    EXPECT_TRUE(cancel->ActiveSelf()) << "no server: the network message after the countdown";
    const CancelGameControl* message = cancel->GetComponent<CancelGameControl>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->MessageText(), "The game server cannot be reached");
}

}  // namespace
}  // namespace tarnvale::test
