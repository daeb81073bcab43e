// The pause, respawn and end panels, the damage overlay and the HUD's rows as
// the level's phone and tablet sets ship them: each builds without a warning
// and finds every widget it names.
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/GameManager.h"
#include "levels/DamagePanelControl.h"
#include "levels/DisplayedAltarsHUDs.h"
#include "levels/EndGamePanel.h"
#include "levels/EndGamePanelControl.h"
#include "levels/HeroIconHUDcontrol.h"
#include "levels/HudDisplayedEffectsPanelItem.h"
#include "levels/PausePanelControl.h"
#include "levels/RespawnHeroPanelConttrol.h"
#include "levels/RespawnPanelControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/ui/AtlasCatalogue.h"
#include "platform/ui/Sprite.h"
#include "profile/PlayersManager.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// Expects the object that carries the pause control itself, since GetComponent looks there. A
// failed ASSERT leaves only this helper; the calling test goes on to the other panels, so one run
// reports the faults of several.
void PanelsContentPause(engine::GameObject& root) {
    const PausePanelControl* pause = root.GetComponent<PausePanelControl>();
    ASSERT_NE(pause, nullptr);
    const PausePanelControl::Settings& fields = pause->Fields();
    // The size is asserted first because a loop over an empty list would pass without checking a
    // star.
    ASSERT_EQ(fields.star.size(), 3u);
    for (const PausePanelControl::StarControl& star : fields.star) {
        EXPECT_TRUE(star.icon && star.label && star.title);
        // The text needs its {0} slot, or a value formatted into it would not show.
        EXPECT_NE(star.doneFormat.find("{0}"), std::string::npos);
    }
    EXPECT_TRUE(fields.starBonus.icon && fields.starBonus.title);
    EXPECT_TRUE(fields.normalStageStars && fields.bonusStageStars && fields.stageLbl && fields.episodName);
    EXPECT_TRUE(fields.volumeBtn && fields.volumeOnSprt && fields.volumeOffSprt);
    EXPECT_TRUE(fields.returnBtn && fields.restartBtn && fields.giveUpBtn);
}

// Reaches the win and lose panels through the control's own references, so a panel that is present
// but not wired to the control fails here. Both are asserted before they are dereferenced below.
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

// The caller finds the object by its RespawnPanelControl; the first check demands that the hero
// panel's component sits on that same object.
void PanelsContentRespawn(engine::GameObject& root) {
    EXPECT_NE(root.GetComponent<RespawnHeroPanelConttrol>(), nullptr);
    const RespawnPanelControl* respawn = root.GetComponent<RespawnPanelControl>();
    ASSERT_NE(respawn, nullptr);
    EXPECT_TRUE(respawn->Fields().runeBtn && respawn->Fields().timer && respawn->Fields().cost);
    EXPECT_EQ(respawn->Fields().costFormat, "GS_Respawn_cost");
}

// The overlay must be fully transparent after the first frame, or the level would start with the
// damage picture showing over it.
void PanelsContentDamage(engine::GameObject& root) {
    const DamagePanelControl* damage = root.GetComponent<DamagePanelControl>();
    ASSERT_NE(damage, nullptr);
    ASSERT_NE(damage->DamageSprite(), nullptr);
    EXPECT_FLOAT_EQ(damage->DamageSprite()->Alpha(), 0.0f);
}

// The name becomes the end of the test's name, so it may hold only letters, digits and underscores
// and must differ between cases.
struct PanelSetCase {
    std::string name;
    bool phone;
};

// The level's panel sets with the managers a level has around them.
class PanelTemplatesContentTest : public SceneFixture, public ::testing::WithParamInterface<PanelSetCase> {};

// Goes from the outside in: build the whole set, read the log, find each panel by its type, then
// check the panel's fields. The log comes first because a warning there often explains a widget
// that is missing later.
TEST_P(PanelTemplatesContentTest, TheSetsPanelsAndOverlayBuildCleanAndFindTheirWidgets) {
    engine::GameObject::Create("Game").AddComponent<GameManager>();
    engine::GameObject::Create("Players").AddComponent<PlayersManager>();
    // A level has its sounds: the pause panel gives them their stored volumes back when it hides.
    engine::GameObject::Create("Sound").AddComponent<sound::SoundLibrary>();
    const std::string path = GetParam().phone ? "UI/Level/PhonePanels" : "UI/Level/TabletPanels";
    const std::shared_ptr<const engine::Template> templ = engine::Resources::Load(path);
    // Stops the test for a path that is not registered, as the template is dereferenced next.
    ASSERT_NE(templ, nullptr);
    engine::GameObject& made = engine::Instantiate(*templ);
    // A frame has to pass before the log is read, so that what the panels report while they start
    // is in it.
    Step();
    // Anything above or beside a plain message fails, with its own text as the explanation. The
    // capture is not emptied after the managers are made, so their warnings would count too.
    for (const engine::CaptureLogSink::Line& line : LogCapture().Lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Message) << line.text;
    }
    // Finds the one component of a type below the set. The argument is a typed null pointer that
    // is never dereferenced; it only lets the compiler deduce T. An ASSERT cannot stand in a
    // function that returns a value, hence EXPECT here and a null check at each call. With two
    // matches the count fails, yet the first is still returned and checked.
    const auto only = [&made](auto* none) {
        using T = std::remove_pointer_t<decltype(none)>;
        const std::vector<T*> found = made.GetComponentsInChildren<T>(true);
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : found.front();
    };
    PausePanelControl* pause = only(static_cast<PausePanelControl*>(nullptr));
    ASSERT_NE(pause, nullptr);
    // Passes on the object the control was found on, not the root of the set, because the helpers
    // do not search children.
    PanelsContentPause(pause->GetGameObject());
    RespawnPanelControl* respawn = only(static_cast<RespawnPanelControl*>(nullptr));
    ASSERT_NE(respawn, nullptr);
    PanelsContentRespawn(respawn->GetGameObject());
    EndGamePanelControl* end = only(static_cast<EndGamePanelControl*>(nullptr));
    ASSERT_NE(end, nullptr);
    PanelsContentEnd(end->GetGameObject());
    DamagePanelControl* damage = only(static_cast<DamagePanelControl*>(nullptr));
    ASSERT_NE(damage, nullptr);
    PanelsContentDamage(damage->GetGameObject());
    HeroIconHUDcontrol* portrait = only(static_cast<HeroIconHUDcontrol*>(nullptr));
    ASSERT_NE(portrait, nullptr);
    EXPECT_TRUE(portrait->Fields().iconBtn) << "a tap on the portrait opens the talent tree";
    for (ui::Sprite* sprite : made.GetComponentsInChildren<ui::Sprite>(true)) {
        // A sprite without a name asks nothing of an atlas, so there is nothing to look up.
        if (sprite->SpriteName().empty()) continue;
        // EXPECT keeps the loop going, so one run lists each sprite its atlas does not know, along
        // with the object that names it.
        EXPECT_NE(ui::AtlasCatalogue::FindSprite(sprite->Atlas(), sprite->SpriteName()), nullptr)
            << sprite->GetGameObject().Name() << " names " << sprite->SpriteName();
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, PanelTemplatesContentTest,
                         ::testing::Values(PanelSetCase{"Phone", true}, PanelSetCase{"Tablet", false}),
                         [](const auto& layout) { return layout.param.name; });

// The check is stored as a function so that a single test body can serve rows whose components
// have unrelated types.
struct RowTemplateCase {
    std::string path;
    std::function<bool(const engine::GameObject&)> complete;
};

// GoogleTest uses this to print the parameter; a std::function has no readable form. It is found
// by argument-dependent lookup and so must stay in the namespace of RowTemplateCase.
void PrintTo(const RowTemplateCase& testCase, std::ostream* out) { *out << testCase.path; }

class HudRowTemplatesTest : public SceneFixture, public ::testing::WithParamInterface<RowTemplateCase> {};

TEST_P(HudRowTemplatesTest, TheRowTemplateBuildsCleanWithItsRow) {
    const std::shared_ptr<const engine::Template> templ = engine::Resources::Load(GetParam().path);
    ASSERT_NE(templ, nullptr);
    engine::GameObject& made = engine::Instantiate(*templ);
    Step();
    // Same rule as for the panels: one line that is not a plain message fails the row.
    for (const engine::CaptureLogSink::Line& line : LogCapture().Lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Message) << line.text;
    }
    // Runs after the frame, so it sees the row as it stands once started.
    EXPECT_TRUE(GetParam().complete(made));
}

// A slash is not allowed in a test's name, so the generator cuts the common folder off the path:
// "UI/Level/HUD/AltarItem" becomes "AltarItem". A row from another folder would need a different
// cut.
INSTANTIATE_TEST_SUITE_P(Rows, HudRowTemplatesTest,
                         ::testing::Values(RowTemplateCase{"UI/Level/HUD/EffectItem",
                                                           [](const engine::GameObject& root) {
                                                               const auto* row =
                                                                   root.GetComponent<HudDisplayedEffectsPanelItem>();
                                                               // The null test comes first, so a row without its
                                                               // component gives false instead of a crash.
                                                               return row != nullptr && row->IconSprite() != nullptr;
                                                           }},
                                           RowTemplateCase{"UI/Level/HUD/AltarItem",
                                                           [](const engine::GameObject& root) {
                                                               const auto* bar =
                                                                   root.GetComponent<DisplayedAltarsHUDs>();
                                                               return bar != nullptr && bar->HealthSlider() != nullptr;
                                                           }}),
                         [](const auto& row) { return row.param.path.substr(std::string("UI/Level/HUD/").size()); });

}  // namespace
}  // namespace tarnvale::test
