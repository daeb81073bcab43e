// The pause, respawn and end panels and the damage overlay as the level's
// phone and tablet layouts ship them: each builds without a warning and its
// panel finds every widget it names.
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "levels/DamagePanelControl.h"
#include "levels/EndGamePanel.h"
#include "levels/EndGamePanelControl.h"
#include "levels/PausePanelControl.h"
#include "levels/RespawnHeroPanelConttrol.h"
#include "levels/RespawnPanelControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/ui/AtlasCatalogue.h"
#include "platform/ui/Sprite.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

struct PanelTemplateCase {
    std::string path;
    std::function<void(engine::GameObject&)> check;
};

void PrintTo(const PanelTemplateCase& testCase, std::ostream* out) { *out << testCase.path; }

void PanelsContentPause(engine::GameObject& root) {
    const PausePanelControl* pause = root.GetComponent<PausePanelControl>();
    ASSERT_NE(pause, nullptr);
    const PausePanelControl::Settings& fields = pause->Fields();
    ASSERT_EQ(fields.star.size(), 3u);
    for (const PausePanelControl::StarControl& star : fields.star) {
        EXPECT_TRUE(star.icon && star.label && star.title);
        EXPECT_NE(star.doneFormat.find("{0}"), std::string::npos);
    }
    EXPECT_TRUE(fields.starBonus.icon && fields.starBonus.title);
    EXPECT_TRUE(fields.normalStageStars && fields.bonusStageStars && fields.stageLbl && fields.episodName);
    EXPECT_TRUE(fields.volumeBtn && fields.volumeOnSprt && fields.volumeOffSprt);
    EXPECT_TRUE(fields.returnBtn && fields.restartBtn && fields.giveUpBtn);
}

void PanelsContentEnd(engine::GameObject& root) {
    const EndGamePanelControl* end = root.GetComponent<EndGamePanelControl>();
    ASSERT_NE(end, nullptr);
    ASSERT_NE(end->WinPanel(), nullptr);
    ASSERT_NE(end->LosePanel(), nullptr);
    const EndGamePanel::Settings& win = end->WinPanel()->Fields();
    ASSERT_EQ(win.star.size(), 3u);
    ASSERT_EQ(win.destinations.size(), 4u);
    for (const EndGamePanel::StarControl& star : win.star) {
        EXPECT_TRUE(star.icon && star.title && star.flyEffect && star.textEffect && star.textColorEffect);
    }
    EXPECT_TRUE(win.bonusStar.icon && win.bonusStar.flyEffect);
    for (const EndGamePanel::FlyStarDestination& destination : win.destinations) {
        EXPECT_TRUE(destination.icon && destination.to);
    }
    EXPECT_TRUE(win.runeLbl && win.experienceLbl && win.chestLbl && win.restartBtn && win.continueBtn);
    EXPECT_TRUE(end->LosePanel()->Fields().restartBtn);
}

void PanelsContentRespawn(engine::GameObject& root) {
    EXPECT_NE(root.GetComponent<RespawnHeroPanelConttrol>(), nullptr);
    const RespawnPanelControl* respawn = root.GetComponent<RespawnPanelControl>();
    ASSERT_NE(respawn, nullptr);
    EXPECT_TRUE(respawn->Fields().runeBtn && respawn->Fields().timer && respawn->Fields().cost);
    EXPECT_EQ(respawn->Fields().costFormat, "GS_Respawn_cost");
}

void PanelsContentDamage(engine::GameObject& root) {
    const DamagePanelControl* damage = root.GetComponent<DamagePanelControl>();
    ASSERT_NE(damage, nullptr);
    ASSERT_NE(damage->DamageSprite(), nullptr);
    EXPECT_FLOAT_EQ(damage->DamageSprite()->Alpha(), 0.0f);
}

class LevelPanelsContentTest : public SceneFixture, public ::testing::WithParamInterface<PanelTemplateCase> {};

TEST_P(LevelPanelsContentTest, TheTemplateBuildsCleanAndItsPanelFindsItsWidgets) {
    // A level has its sounds: the pause panel gives them their stored volumes back when it hides.
    engine::GameObject::Create("Sound").AddComponent<sound::SoundLibrary>();
    const std::shared_ptr<const engine::Template> templ = engine::Resources::Load(GetParam().path);
    ASSERT_NE(templ, nullptr);
    engine::GameObject& made = engine::Instantiate(*templ);
    Step();
    for (const engine::CaptureLogSink::Line& line : LogCapture().Lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Message) << line.text;
    }
    GetParam().check(made);
    for (ui::Sprite* sprite : made.GetComponentsInChildren<ui::Sprite>(true)) {
        EXPECT_NE(ui::AtlasCatalogue::FindSprite(sprite->Atlas(), sprite->SpriteName()), nullptr)
            << sprite->GetGameObject().Name() << " names " << sprite->SpriteName();
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, LevelPanelsContentTest,
                         ::testing::Values(PanelTemplateCase{"UI/Level/Phone/PausePanel", PanelsContentPause},
                                           PanelTemplateCase{"UI/Level/Tablet/PausePanel", PanelsContentPause},
                                           PanelTemplateCase{"UI/Level/Phone/RespawnPanel", PanelsContentRespawn},
                                           PanelTemplateCase{"UI/Level/Tablet/RespawnPanel", PanelsContentRespawn},
                                           PanelTemplateCase{"UI/Level/Phone/EndGamePanel", PanelsContentEnd},
                                           PanelTemplateCase{"UI/Level/Tablet/EndGamePanel", PanelsContentEnd},
                                           PanelTemplateCase{"UI/Level/Phone/DamagePanel", PanelsContentDamage},
                                           PanelTemplateCase{"UI/Level/Tablet/DamagePanel", PanelsContentDamage}),
                         [](const auto& layout) {
                             std::string name = layout.param.path.substr(std::string("UI/Level/").size());
                             std::erase(name, '/');
                             return name;
                         });

}  // namespace
}  // namespace tarnvale::test
