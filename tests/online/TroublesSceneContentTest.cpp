/*
 * Loads the bundled multiplayer scene and checks that its troubles and its trouble panel fit
 * together. The fixture registers the scene data, starts the load and steps until it is done; the
 * test then counts the troubles through the manager, opens the panel and looks each button's
 * caption up as a trouble id. Last it raises the server's event by hand and reads the panel's
 * message.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "foundation/flow/GameLayers.h"
#include "net/RequestManager.h"
#include "online/HeroTroubles.h"
#include "online/TroublesManager.h"
#include "online/UseProblemPanel.h"
#include "online/WaveTroubles.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// The bundled multiplayer scene's troubles and trouble panel, with no game server about.
class TroublesSceneContentTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        GameLayers::Register();
        engine::SceneManager::RegisterFromData("MultiplayerScene");
        // This call only starts the load; the scene's objects can be asked for once the frames
        // stepped below have passed.
        ASSERT_NE(engine::SceneManager::LoadSceneAsync("MultiplayerScene"), nullptr);
        Step(engine::SceneManager::kLoadFrames + 2);
    }

    static engine::GameObject* Root(const std::string& name) {
        for (engine::GameObject* root : engine::SceneManager::ActiveScene().RootObjects()) {
            if (root->Name() == name) return root;
        }
        return nullptr;
    }
};

TEST_F(TroublesSceneContentTest, HoldsOneTroubleOfEachKindAndAPanelWhoseButtonsNameThem) {
    TroublesManager* troubles = TroublesManager::Instance();
    ASSERT_NE(troubles, nullptr);
    EXPECT_EQ(troubles->GetTroublesByType<HeroGeneralTrouble>().size(), 1u);
    EXPECT_EQ(troubles->GetTroublesByType<HeroMoveSpeedTrouble>().size(), 1u);
    EXPECT_EQ(troubles->GetTroublesByType<HeroPhysicsResistTrouble>().size(), 1u);
    EXPECT_EQ(troubles->GetTroublesByType<HeroDamageTrouble>().size(), 1u);
    EXPECT_EQ(troubles->GetTroublesByType<WaveSpawnTimeTrouble>().size(), 1u);
    EXPECT_EQ(troubles->GetTroublesByType<WaveAttackSpeedTrouble>().size(), 1u);
    EXPECT_EQ(troubles->GetTroublesByType<WaveHealthTrouble>().size(), 1u);
    EXPECT_EQ(troubles->GetTroublesByType<WaveDamageTrouble>().size(), 1u);
    for (TroubleBase* trouble : troubles->GetTroublesByGroup("hero")) {
        // The group is a plain setting, apart from the class, so the cast proves that what the
        // data puts under "hero" is also built on HeroTroubleBase.
        auto* hero = dynamic_cast<HeroTroubleBase*>(trouble);
        ASSERT_NE(hero, nullptr) << trouble->Id();
        EXPECT_GT(hero->ActivityTime(), 0.0f) << trouble->Id();
        EXPECT_GT(hero->MaxUseTimes(), 0) << trouble->Id();
    }
    for (TroubleBase* trouble : troubles->GetTroublesByGroup("wave")) {
        auto* wave = dynamic_cast<WaveTroubleBase*>(trouble);
        ASSERT_NE(wave, nullptr) << trouble->Id();
        EXPECT_GT(wave->RechargeTime(), 0.0f) << trouble->Id();
    }

    // The panel sits in the multiplayer HUD, whose troubles button opens it.
    UseProblemPanel* panel = nullptr;
    for (engine::GameObject* root : engine::SceneManager::ActiveScene().RootObjects()) {
        // The first panel found is kept, and later roots are no longer searched.
        if (panel == nullptr) panel = root->GetComponentInChildren<UseProblemPanel>(true);
    }
    ASSERT_NE(panel, nullptr);
    engine::GameObject* panelObject = &panel->GetGameObject();
    EXPECT_FALSE(panel->IsVisible()) << "it starts hidden";
    // Show writes the captions, so they can be read only after it.
    panel->Show();
    std::set<std::string> captions;
    for (ui::Button* button : panelObject->GetComponentsInChildren<ui::Button>()) {
        const auto* caption = button->GetGameObject().GetComponentInChildren<ui::Label>();
        ASSERT_NE(caption, nullptr);
        EXPECT_NE(troubles->GetTroubleById(caption->Text()), nullptr) << caption->Text();
        captions.insert(caption->Text());
    }
    // The set drops repeats, so two buttons naming the same trouble would leave it one short of
    // kButtonCount.
    EXPECT_EQ(captions.size(), UseProblemPanel::kButtonCount) << "eight distinct troubles";

    (void)RequestManager::OnActivateTrouble.Raise(std::string("trouble_hero_damage"));
    EXPECT_EQ(panel->MessageText(), "trouble_hero_damage activated");
    // Checked last, so errors logged while loading, showing and activating all count.
    for (const engine::CaptureLogSink::Line& line : LogCapture().Lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

}  // namespace
}  // namespace tarnvale::test
