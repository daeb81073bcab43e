/*
 * Checks that the bundled scenes really hold the screens and components that cooperative play
 * looks up. The menu test first reads the scene file as JSON, to compare the component lists of
 * both panel sets, and then loads the scene to see what the running menu made of it. The
 * cooperative test works on the loaded scene alone, going from the mode, UI and game panel
 * singletons to the objects behind them. Both load by name through one helper, after the scenes
 * have been registered in the set-up, and both fail if an error line was logged on the way.
 */
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "screens/MenuPanels.h"
#include "screens/UIMenuManager.h"
#include "tests/foundation/flow/SceneSwitchFixture.h"
#include "tests/online/ActiveSceneLookup.h"
#include "units/ai/Route.h"

namespace tarnvale::test {
namespace {

// The bundled menu and cooperative scene as the game registers them, with no
// game server about.
class CooperativeSceneContentTest : public SceneSwitchFixture {
protected:
    void SetUp() override {
        SceneSwitchFixture::SetUp();
        GameScenes::Register();
    }

    // An ASSERT in a helper ends only the helper, so the calling test goes on after a failed load
    // until an assertion of its own stops it.
    void Open(const char* scene) {
        ASSERT_NE(engine::SceneManager::LoadSceneAsync(scene), nullptr);
        ASSERT_TRUE(RunUntil([scene] { return engine::SceneManager::ActiveSceneName() == scene; }));
        // The wait ends as soon as the scene is active; three more frames then run before a test
        // looks at its objects.
        Step(3);
    }

    // Keeps the log's order, so front() gives the first error. Warnings and plain lines do not
    // count.
    std::vector<std::string> ErrorLines() {
        std::vector<std::string> out;
        for (const auto& line : LogCapture().Lines()) {
            if (line.level == engine::LogLevel::Error) out.push_back(line.text);
        }
        return out;
    }
};

// The component types of the object under `path` in a scene file, or none when it is absent.
std::vector<std::string> TypesInSceneFile(const nlohmann::json& scene, const std::vector<std::string>& path) {
    const nlohmann::json* level = &scene["objects"];
    const nlohmann::json* found = nullptr;
    // Goes down one level for each name: for UIRoot, PhonePanels, Cooperative it searches the
    // scene's objects, then UIRoot's children, then those of PhonePanels.
    for (const std::string& name : path) {
        // Cleared at each level, or the parent's match would stand in for a child that is absent.
        found = nullptr;
        for (const nlohmann::json& object : *level) {
            if (object.value("name", "") == name) found = &object;
        }
        if (found == nullptr) return {};
        level = &(*found)["children"];
    }
    std::vector<std::string> types;
    // File order is kept and a component without a type gives an empty string, so an extra,
    // missing or reordered component breaks the comparison.
    for (const nlohmann::json& component : (*found)["components"]) types.push_back(component.value("type", ""));
    return types;
}

TEST_F(CooperativeSceneContentTest, BothMenuPanelSetsHoldTheCooperativeScreens) {
    std::ifstream file(std::string(TARNVALE_TEST_DATA_ROOT) + "/scenes/MenuScene.json");
    // With exceptions switched off, a file that is absent or malformed gives a discarded value,
    // which the next assertion reports.
    const nlohmann::json scene = nlohmann::json::parse(file, nullptr, false);
    ASSERT_FALSE(scene.is_discarded());
    // The running menu offers only its current set, so the file is the place where both sets can
    // be compared.
    for (const char* set : {"PhonePanels", "TabletPanels"}) {
        EXPECT_EQ(TypesInSceneFile(scene, {"UIRoot", set, "Cooperative"}),
                  (std::vector<std::string>{"Panel", "CooperativeMainInfoPanelControl"}))
            << set;
        EXPECT_EQ(TypesInSceneFile(scene, {"UIRoot", set, "FindCooperativeTimer"}),
                  (std::vector<std::string>{"Panel", "CooperativeTimerPanelControl"}))
            << set;
    }

    // The set in use, as the menu built it: its buttons and labels found.
    Open("MenuScene");
    const UIMenuManager* menu = UIMenuManager::Instance();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->CurrentPanels(), nullptr);
    EXPECT_NE(dynamic_cast<CooperativeMainInfoPanelControl*>(menu->CurrentPanels()->CooperativePanel()), nullptr);
    auto* search = dynamic_cast<CooperativeTimerPanelControl*>(menu->CurrentPanels()->FindCooperativeTimerPanel());
    ASSERT_NE(search, nullptr);
    EXPECT_NE(search->Lights(), nullptr);
    // The streamed part runs only when the expectation fails, so front() is not reached on an
    // empty list.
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
    GamePanelControl* game = GamePanelControl::Current();
    ASSERT_NE(game, nullptr);
    // A cast from null gives null again, so this one check covers both an absent panel and one of
    // the wrong type.
    EXPECT_NE(dynamic_cast<CooperativeHUDPanelControl*>(game->HudPanel()), nullptr)
        << "the cooperative HUD takes the adventure HUD's place";
    auto* hud = dynamic_cast<CooperativeHUDPanelControl*>(game->HudPanel());
    ASSERT_NE(hud, nullptr);
    EXPECT_NE(hud->MyAltarHeroesHealthPrg(), nullptr);
    EXPECT_NE(hud->OpponentAltarHeroesHealthPrg(), nullptr);
    EXPECT_NE(hud->SwitchMapBtn(), nullptr);
    EXPECT_NE(hud->MapIconSprt(), nullptr);
    EXPECT_NE(hud->GetTransform().Find("QuickChatSpot"), nullptr) << "the quick chat joins the HUD here";
    EXPECT_TRUE(ErrorLines().empty()) << ErrorLines().front();

    // Comes after the error check, so whatever the countdown logs is not held against the scene.
    // The helper gets RunFor as a callable and so can advance the time itself.
    ExpectTheNetworkMessageAfterTheCountdown("Cooperative/CancelGame", [this](float seconds) { RunFor(seconds); });
}

}  // namespace
}  // namespace tarnvale::test
