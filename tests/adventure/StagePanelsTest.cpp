/*
 * Checks the panels around a stage: start panel, bonus start panel, comics page, description
 * caption and continuation bubble. Each fixture test builds its own small scene, hands the widget
 * pointers to the control through its Settings, calls Show, and then reads the same widgets back.
 * The two start panels take no stage argument, so the stage must be chosen with
 * AdventureModeManager::SetSelectedStage, and any stars stored, before Show. Timed behaviour is
 * driven with RunFor and Step, so those expectations depend on the durations set in the test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureModeManager.h"
#include "adventure/ChooseStageDescriptionPanelControl.h"
#include "adventure/ComicsPanelControl.h"
#include "adventure/ContinuationPanelControl.h"
#include "adventure/StartBonusStagePanelControl.h"
#include "adventure/StartStagePanelControl.h"
#include "adventure/StartStagePanelPrefereces.h"
#include "foundation/ui/ColorToggle.h"
#include "levels/StarQuest.h"
#include "levels/StarQuestConditions.h"
#include "levels/StarQuestsContainer.h"
#include "levels/StarQuestsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "presentation/AudioManager.h"
#include "presentation/TweensPlayer.h"
#include "tests/profile/PlayersManagerTestSupport.h"
#include "tests/support/StageRows.h"

namespace tarnvale {
namespace {

using test::StageRow;

struct PreviewCase {
    // Becomes the suffix of the generated test name, so it must be unique in the list and hold
    // only letters, digits or underscores.
    const char* name;
    Scenes level;
    // Expected sprite name; an empty string stands for a scene that has no preview.
    const char* sprite;
};

class PreviewNameTest : public ::testing::TestWithParam<PreviewCase> {};

// Needs no fixture state, because the name is looked up by a static call from the scene value
// alone.
TEST_P(PreviewNameTest, EachLevelSceneHasItsPreviewAndOtherScenesNone) {
    EXPECT_EQ(StartStagePanelPrefereces::GetMapIconName(GetParam().level), GetParam().sprite);
}

// Winter and summer stages of the same number share one picture, so the third winter stage expects
// Level_003 just as the third summer stage would. Bonus levels have their own Bonus_Level names,
// and the menu and multiplayer scenes yield an empty name.
INSTANTIATE_TEST_SUITE_P(
    Scenes, PreviewNameTest,
    ::testing::Values(PreviewCase{"Summer1", Scenes::AdventureLevel1_summer, "Level_001_start_panel"},
                      PreviewCase{"Summer16", Scenes::AdventureLevel16_summer, "Level_016_start_panel"},
                      PreviewCase{"Winter3SharesSummer3", Scenes::AdventureLevel3_winter, "Level_003_start_panel"},
                      PreviewCase{"Winter11", Scenes::AdventureLevel11_winter, "Level_011_start_panel"},
                      PreviewCase{"Bonus1", Scenes::AdventureBonusLevel1, "Bonus_Level_001_start_panel"},
                      PreviewCase{"Bonus7", Scenes::AdventureBonusLevel7, "Bonus_Level_007_start_panel"},
                      PreviewCase{"Menu", Scenes::Menu, ""}, PreviewCase{"Multiplayer", Scenes::Multiplayer, ""}),
    [](const ::testing::TestParamInfo<PreviewCase>& p) { return std::string(p.param.name); });

// One star line's widgets.
struct LineParts {
    // Shown or hidden as a whole object, so tests read it with ActiveSelf and not through a
    // toggle.
    engine::GameObject* titleIcon = nullptr;
    ColorToggle* icon = nullptr;
    ColorToggle* label = nullptr;
    // Sits on the same object as the label toggle, so one object carries both the text and its
    // colour state.
    ui::Label* title = nullptr;
};

// Builds scenes piece by piece. The raw pointers kept here and in the tests only observe objects
// created through the engine.
class StagePanelTest : public test::PlayersManagerFixture {
protected:
    void TearDown() override {
        subs_.clear();
        PlayersManagerFixture::TearDown();
    }

    // A stage with a quest whose second condition counts ability uses.
    void StageWithQuest(StageRow row) {
        // Overwrites whatever quest the caller gave, so that the row matches the id of the quest
        // built below. A test that needs an unmatched quest must place its own table.
        row.questID = "quest";
        // The table has to be in place before the stage is looked up, which happens right after
        // the manager is added, with no frame in between.
        test::PlaceStageTable(DataDir(), {row});
        adventure_ = &engine::GameObject::Create("Adventure").AddComponent<AdventureModeManager>();
        // The lookup is fixed to episode 1, stage 1 and its result is dereferenced, so a row
        // passed in must keep those two values. Only the type comes from the row, and value()
        // throws if the type text cannot be parsed.
        AdventureModeManager::SetSelectedStage(*adventure_->FindStage(1, 1, ParseStageType(row.type).value()));
        engine::GameObject& quests = engine::GameObject::Create("Quests");
        StarQuest::Settings quest;
        quest.id = "quest";
        StarQuestConditionBase::Settings win;
        win.description = "star_win";
        // The scene is built from the bottom up, conditions first, then the quest, container and
        // manager, because each Settings takes pointers to components that must already exist.
        quest.firstStarCondition = &Child(quests, "Win").AddComponent<WinGameStarCondition>(win);
        UseAbilityStarCondition::Settings use;
        // The placeholder is filled with the count set on the next line, so the displayed text
        // reads "Use abilities 5 times".
        use.description = "Use abilities {0} times";
        use.useAbilityTimes = 5;
        quest.secondStarCondition = &Child(quests, "Use").AddComponent<UseAbilityStarCondition>(use);
        StarQuestConditionBase::Settings third;
        third.description = "star_do_not_die";
        quest.thirdStarCondition = &Child(quests, "Third").AddComponent<DoNotDieStarCondition>(third);
        StarQuestsContainer::Settings container;
        container.quests.emplace_back(&Child(quests, "Quest").AddComponent<StarQuest>(quest));
        StarQuestsManager::Settings manager;
        manager.questsContainer = &quests.AddComponent<StarQuestsContainer>(container);
        quests.AddComponent<StarQuestsManager>(manager);
        // Keeps the text the condition itself reports, not the "star_win" key, so comparisons hold
        // whether or not the key is translated.
        texts_ = quest.firstStarCondition->Description();
    }

    static engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
        return engine::GameObject::Create(name, &parent.GetTransform());
    }

    // Returns the settings for one star line and leaves the same pointers in parts, which lets a
    // test inspect the widgets after the control has taken its settings.
    StarControl Line(engine::GameObject& panel, LineParts& parts) {
        engine::GameObject& line = Child(panel, "Line");
        StarControl star;
        parts.titleIcon = &Child(line, "TitleIcon");
        parts.icon = &Child(line, "Icon").AddComponent<ColorToggle>();
        parts.label = &Child(line, "Text").AddComponent<ColorToggle>();
        parts.title = &parts.label->GetGameObject().AddComponent<ui::Label>();
        star.titleIcon = parts.titleIcon;
        star.icon = parts.icon;
        star.label = parts.label;
        star.title = parts.title;
        // Wraps the text of a won star in colour tags: a description "Win" would become
        // "[00FF00]Win[-]".
        star.doneFormat = "[00FF00]{0}[-]";
        return star;
    }

    // The panel starts fully transparent, as before its first opening. A test that needs it
    // visible without a Show must raise the alpha itself.
    engine::GameObject& PanelObject(const std::string& name) {
        engine::GameObject& object = engine::GameObject::Create(name);
        ui::Panel::Settings panel;
        panel.alpha = 0;
        object.AddComponent<ui::Panel>(panel);
        return object;
    }

    // Leaves the sprite name unset, so a name found later was put there by the control under test.
    ui::Sprite& Preview(engine::GameObject& panel) {
        ui::Sprite::Settings s;
        s.atlas = "Atlases/GlobalMap/GlobalMap_2048";
        return Child(panel, "Preview").AddComponent<ui::Sprite>(s);
    }

    AdventureModeManager* adventure_ = nullptr;
    std::string texts_;
    std::vector<engine::Subscription> subs_;
};

TEST_F(StagePanelTest, StarsOneAndThreeWonShowTheirDoneLinesAndTheFirstTwoTitleIcons) {
    StageWithQuest({.id = "E1_S1_N", .level = "Level_003_winter"});
    // The gap in the middle is deliberate input: it separates behaviour that follows the place of
    // a star from behaviour that follows the number won.
    Manager().SetStarsForStage("E1_S1_N", {true, false, true});
    engine::GameObject& object = PanelObject("StartStage");
    StartStagePanelControl::Settings s;
    std::vector<LineParts> lines(3);
    for (LineParts& parts : lines) s.star.push_back(Line(object, parts));
    ui::Sprite& preview = Preview(object);
    s.mapSprt = &preview;
    s.stageTitleLbl = &Child(object, "Title").AddComponent<ui::Label>();
    StartStagePanelControl& panel = object.AddComponent<StartStagePanelControl>(s);
    panel.Show();

    EXPECT_EQ(lines[0].title->Text(), "[00FF00]" + texts_ + "[-]");
    EXPECT_NE(lines[1].title->Text().find("Use abilities 5 times"), std::string::npos) << "the count fills {0}";
    EXPECT_EQ(lines[1].title->Text().find("{0}"), std::string::npos);
    EXPECT_NE(lines[2].title->Text().find("[00FF00]"), std::string::npos);
    // Two stars are won, so title icons one and two are lit even though the second star itself is
    // missing. The text lines, by contrast, follow the individual stars.
    const std::vector<bool> titleIcons{lines[0].titleIcon->ActiveSelf(), lines[1].titleIcon->ActiveSelf(),
                                       lines[2].titleIcon->ActiveSelf()};
    EXPECT_EQ(titleIcons, (std::vector<bool>{true, true, false})) << "the first n lines, n = stars won";
    // The two toggles work in opposite senses: a won line has its icon toggle off and its label
    // toggle on, and an unwon line has the reverse.
    EXPECT_FALSE(lines[0].icon->IsToggle());
    EXPECT_TRUE(lines[0].label->IsToggle());
    EXPECT_TRUE(lines[1].icon->IsToggle());
    EXPECT_FALSE(lines[1].label->IsToggle());
    EXPECT_EQ(preview.SpriteName(), "Level_003_start_panel") << "winter 3 shares summer 3's picture";
    // The cast cuts off the fraction: 350 * 1.143 is 400.05 and gives 400, and 210 * 1.143 is
    // 240.03 and gives 240.
    EXPECT_EQ(preview.Width(), static_cast<int>(350 * 1.143f)) << "a phone's preview is larger";
    EXPECT_EQ(preview.Height(), static_cast<int>(210 * 1.143f));
}

TEST_F(StagePanelTest, TheBonusPanelShowsItsFirstConditionAndTheHeroIconLarger) {
    // The level is called Level_Bonus_001 while its picture is Bonus_Level_001_start_panel, so the
    // name is mapped and not merely given a suffix.
    StageWithQuest({.id = "E1_S1_B", .type = "Bonus", .level = "Level_Bonus_001", .bonusStageHero = "Spider"});
    engine::GameObject& object = PanelObject("StartBonusStage");
    StartBonusStagePanelControl::Settings s;
    LineParts line;
    s.star = Line(object, line);
    ui::Sprite::Settings hero;
    hero.width = 100;
    hero.height = 60;
    ui::Sprite& icon = Child(object, "Hero").AddComponent<ui::Sprite>(hero);
    s.heroIcon = &icon;
    s.mapSprt = &Preview(object);
    StartBonusStagePanelControl& panel = object.AddComponent<StartBonusStagePanelControl>(s);
    panel.Show();
    EXPECT_EQ(line.title->Text(), texts_) << "no star yet: the bare description";
    EXPECT_FALSE(line.titleIcon->ActiveSelf());
    EXPECT_EQ(icon.SpriteName(), "Spider") << "the stage's hero";
    // Without an atlas holding the sprite it keeps its own size, then grows 1.4 times.
    EXPECT_EQ(icon.Width(), static_cast<int>(100 * 1.4f));
    // The size goes from 100 by 60 to 140 by 84. The expectation repeats the same float product
    // and cast, so both sides round alike.
    EXPECT_EQ(icon.Height(), static_cast<int>(60 * 1.4f));
    EXPECT_EQ(s.mapSprt->SpriteName(), "Bonus_Level_001_start_panel");
}

TEST_F(StagePanelTest, AStageWithoutItsQuestShowsEmptyLinesAndSaysSo) {
    // Places the table directly because StageWithQuest would replace the quest id and build a
    // matching quest.
    test::PlaceStageTable(DataDir(), {{.id = "E1_S1_N", .questID = "missing"}});
    adventure_ = &engine::GameObject::Create("Adventure").AddComponent<AdventureModeManager>();
    AdventureModeManager::SetSelectedStage(*adventure_->FindStage(1, 1, StageType::Normal));
    engine::GameObject& object = PanelObject("StartStage");
    StartStagePanelControl::Settings s;
    std::vector<LineParts> lines(3);
    for (LineParts& parts : lines) s.star.push_back(Line(object, parts));
    StartStagePanelControl& panel = object.AddComponent<StartStagePanelControl>(s);
    // Without old text in the label, an empty result would prove nothing. The text is set after
    // the control is added, so it must be Show that clears it.
    lines[0].title->SetText("stale");
    panel.Show();
    EXPECT_EQ(lines[0].title->Text(), "");
    EXPECT_TRUE(LogCapture().Contains("has no star quest"));
    // Read with no frame run since Show, so the opening is still in progress and the state is
    // Showing, not yet Show.
    EXPECT_EQ(panel.State(), PanelControl::VisualState::Showing) << "the panel still opens";
}

// Timeline in seconds, counted from Show: the click at 0.5 ends the first wait, and that picture
// finishes near 1.0. The second waits until about 2.0 and finishes near 2.5, and the third waits
// until 3.5 and finishes near 4.0. The page then stays for 2.0 more and closes near 6.0. The
// checks fall between these moments, so changing a duration means moving them too.
TEST_F(StagePanelTest, ComicsPicturesPlayInOrderAClickStartsAWaitingOneAndThePageClosesAfterTheLast) {
    engine::GameObject& object = PanelObject("Comics");
    ComicsPanelControl::Settings s;
    s.hideAtStart = false;
    s.showImageDuration = 1.0f;
    s.animateDuration = 0.5f;
    s.showAllImagesDuration = 2.0f;
    std::vector<TweensPlayer*> images;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& picture = Child(object, "Picture" + std::to_string(i));
        ui::Sprite::Settings area;
        area.collider = true;
        picture.AddComponent<ui::Sprite>(area);
        images.push_back(&picture.AddComponent<TweensPlayer>());
        // Every picture starts inactive, so the checks after Show prove that it activates the
        // first one alone.
        picture.SetActive(false);
        s.images.emplace_back(images.back());
    }
    s.background = &Child(object, "Background");
    ComicsPanelControl& comics = object.AddComponent<ComicsPanelControl>(s);
    comics.Show();
    EXPECT_TRUE(images[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(images[1]->GetGameObject().ActiveSelf());
    RunFor(0.5f);
    EXPECT_EQ(images[0]->TweenFactor(), 0.0f) << "still waiting for its delay";
    ui::EventListener::Get(images[0]->GetGameObject()).OnPointerClick();
    RunFor(0.6f);
    EXPECT_EQ(comics.CurrentIndexImage(), 1) << "clicked, the first did not wait out its delay";
    RunFor(0.5f);
    EXPECT_EQ(images[1]->TweenFactor(), 0.0f) << "the next keeps its normal delay";
    // Now at about 3.8, when the third picture is current but has not finished its 0.5 animation.
    RunFor(2.2f);
    EXPECT_EQ(comics.CurrentIndexImage(), 2);
    RunFor(1.0f);
    EXPECT_EQ(comics.State(), PanelControl::VisualState::Show) << "the page stays a while after the last";
    // Ends at about 6.3, just past the closing time near 6.0.
    RunFor(1.5f);
    EXPECT_EQ(comics.State(), PanelControl::VisualState::Hide);
}

TEST_F(StagePanelTest, TheDescriptionCaptionShowsTheEpisodeAndStageAndFadesInAndOut) {
    engine::GameObject& object = engine::GameObject::Create("Description");
    ui::Sprite::Settings back;
    // Starts at alpha 0, so the 1 measured later must come from the fade.
    back.color = {1, 1, 1, 0};
    object.AddComponent<ui::Sprite>(back);
    ChooseStageDescriptionPanelControl::Settings s;
    s.episodeLbl = &Child(object, "Episode").AddComponent<ui::Label>();
    s.stageLbl = &Child(object, "Stage").AddComponent<ui::Label>();
    ChooseStageDescriptionPanelControl& caption = object.AddComponent<ChooseStageDescriptionPanelControl>(s);
    // The stage is passed in directly, so this control needs neither a stage table nor a selected
    // stage.
    caption.Show(test::MakeStage({.id = "E4_S3_N", .episode = "4", .stage = "3"}));
    RunFor(0.3f);
    EXPECT_EQ(s.episodeLbl->Text(), "4");
    EXPECT_EQ(s.stageLbl->Text(), "3");
    EXPECT_FLOAT_EQ(object.GetComponent<ui::Sprite>()->Alpha(), 1.0f);
    caption.Cancel();
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(object.GetComponent<ui::Sprite>()->Alpha(), 0.0f);
}

TEST_F(StagePanelTest, TheContinuationBubbleAnswersThroughItsLastLiveInstanceOnly) {
    EXPECT_FALSE(ContinuationPanelControl::IsVisible());
    engine::GameObject& panel = PanelObject("Continuation");
    panel.GetComponent<ui::Panel>()->SetAlpha(1);
    ContinuationPanelControl::Settings s;
    engine::GameObject& bubble = Child(panel, "Bubble");
    s.showTween = &bubble.AddComponent<TweensPlayer>();
    s.message = &Child(bubble, "Message").AddComponent<ui::Label>();
    s.messageTransform = &bubble.GetTransform();
    s.messageTextKey = "MS_Continuation_message";
    // The control has an object of its own beside the bubble, so destroying it later leaves the
    // bubble and its label alive.
    engine::GameObject& object = Child(panel, "Control");
    object.AddComponent<ContinuationPanelControl>(s);
    engine::GameObject& anchor = engine::GameObject::Create("Anchor");
    anchor.GetTransform().SetPosition({3, 4, 0});
    ContinuationPanelControl::Show(anchor.GetTransform());
    EXPECT_EQ(s.message->Text(), ContinuationPanelControl::Instance()->MessageKey());
    // Guards the comparison above, which would also hold if both texts were empty.
    EXPECT_FALSE(s.message->Text().empty());
    EXPECT_EQ(bubble.GetTransform().Position(), engine::Vector3(3, 4, 0)) << "the bubble opens at the point";
    EXPECT_TRUE(ContinuationPanelControl::IsVisible());
    engine::Destroy(&object);
    // The instance is checked only after a frame has run on the destroyed object.
    Step();
    EXPECT_EQ(ContinuationPanelControl::Instance(), nullptr);
    EXPECT_FALSE(ContinuationPanelControl::IsVisible());
    // With no live instance these static calls must simply return. There is nothing to assert: the
    // test passes by getting through them.
    ContinuationPanelControl::Show(anchor.GetTransform());
    ContinuationPanelControl::HideHint();
    ContinuationPanelControl::Relese();
}

}  // namespace
}  // namespace tarnvale
