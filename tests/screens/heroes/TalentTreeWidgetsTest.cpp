// The node widgets shared by both talent trees, the menu tree and its node
// description, on nodes of the test's own and on the fox's kit.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/AbilitiesManager.h"
#include "abilities/AbilityBase.h"
#include "foundation/ui/UIManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "profile/AtlasesManager.h"
#include "profile/PlayersManager.h"
#include "screens/heroes/ChooseHeroTalentTreePanelControl.h"
#include "screens/heroes/DescriptionAbilityParameters.h"
#include "screens/heroes/TalentTreeAbilityParameterButton.h"
#include "screens/heroes/TalentTreeAbilityParameterIcon.h"
#include "tests/screens/heroes/HeroScreensFixture.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

using Icon = TalentTreeAbilityParameterIcon;

// Base of the fixtures below. It sets up the profile and the atlases but no abilities, so icons
// and buttons can be tested on nodes whose level, maximum and availability the test sets itself.
// FoxTreeTest adds the real kit on top, and MenuTreeTest adds the whole menu tree.
class TalentTreeWidgetsTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Set before any widget is built. The tests of the description's placement rely on the
        // tablet layout, and the phone test overrides this with its own screen size and density.
        engine::Application::SetDpi(0);  // a tablet
        engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        engine::GameObject::Create("Atlases").AddComponent<AtlasesManager>();
        Players().SetLastSelectHero(HeroType::Fox);
        Step();
    }

    static PlayersManager& Players() { return *PlayersManager::Instance(); }

    // An icon with every widget, its connector conditions given.
    Icon& MakeIcon(const std::string& name, std::vector<Icon::ConditionOfConnector> conditions = {}) {
        engine::GameObject& object = engine::GameObject::Create(name);
        Icon::Settings settings;
        settings.iconSprt = &HeroTestSprite(object, "Icon");
        settings.frameSprt = &HeroTestSprite(object, "Frame");
        settings.levelBar = &HeroTestChild(object, "LevelBar").AddComponent<ui::Widget>();
        settings.doneBar = &HeroTestChild(object, "DoneBar").AddComponent<ui::Widget>();
        settings.currentLevelLbl = &HeroTestChild(object, "Current").AddComponent<ui::Label>();
        settings.maxLevelLbl = &HeroTestChild(object, "Max").AddComponent<ui::Label>();
        settings.connectorParts.emplace_back(&HeroTestSprite(object, "Part"));
        // The conditions come in by value and are moved on, so a caller can pass a braced list.
        // They point at other icons, which must therefore be made first.
        settings.conditions = std::move(conditions);
        // Two clearly different sizes let a test tell which one was applied: 90 for an ordinary
        // frame, 130 for the frame of an active skill.
        settings.inactiveFrameSize = 90;
        settings.activeFrameSize = 130;
        return object.AddComponent<Icon>(settings);
    }

    // The node is a component on an object of its own, separate from the icon that shows it. It
    // can thus be destroyed while the icon lives on, which the test of the gone node depends on.
    TestTalentNode& MakeNode(TestTalentNode::Settings settings) {
        return engine::GameObject::Create(settings.name).AddComponent<TestTalentNode>(settings);
    }

    // Describes a line from the parent's icon to a child. With a target above 0 it lights once the
    // parent's level reaches the target; with 0 it follows whether the parent may be raised. The
    // parent's level is read through its icon, so that icon must be bound to a node before the
    // child is drawn.
    static Icon::ConditionOfConnector Connector(Icon& parent, int targetLevel) {
        Icon::ConditionOfConnector condition;
        condition.connector = &HeroTestSprite(parent.GetGameObject(), "Connector");
        condition.paramaterIcon = &parent;
        condition.targetLevel = targetLevel;
        return condition;
    }
};

// ---- the icon ------------------------------------------------------------------------

struct IconCase {
    const char* name;
    int level;
    int maxLevel;
    // False means the node may not be raised, which turns its icon, frame and connector parts to
    // the grey atlas.
    bool available;
    // Affects the frame's sprite and size but not the atlas or the bars.
    bool skillActive;
    const char* levelBarAndDone;  // "10": level bar shown; "01": done bar shown
    // From here on the values are what the drawn icon must show; frameSize is checked for both
    // width and height.
    const char* frame;
    int frameSize;
    const char* atlas;
};

// GoogleTest prints parameters through this operator, so a failure names the case instead of
// dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const IconCase& c) { return out << c.name; }

class IconDrawingTest : public TalentTreeWidgetsTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(IconDrawingTest, LevelsBarsFrameAndAtlasFollowTheNode) {
    const IconCase& c = GetParam();
    Icon& icon = MakeIcon("Drawn");
    TestTalentNode& node = MakeNode({c.level, c.maxLevel, c.available, "Dash", "talent_icon_fox_jerk_dash"});
    // One test node fills both parameters, so the sprite name and the levels come from the same
    // object.
    icon.UpdateIcon(node, node, HeroType::Fox, c.skillActive);
    const Icon::Settings& s = icon.IconSettings();
    EXPECT_EQ(s.currentLevelLbl->Text(), std::to_string(c.level));
    EXPECT_EQ(s.maxLevelLbl->Text(), "/" + std::to_string(c.maxLevel));
    // The bars are switched through their alpha, not by deactivating their objects, so a check of
    // ActiveSelf would not tell them apart. In every case listed one bar is at 1 and the other at
    // 0.
    EXPECT_EQ(s.levelBar->Alpha(), c.levelBarAndDone[0] == '1' ? 1.0f : 0.0f);
    EXPECT_EQ(s.doneBar->Alpha(), c.levelBarAndDone[1] == '1' ? 1.0f : 0.0f);
    EXPECT_EQ(s.frameSprt->SpriteName(), c.frame);
    EXPECT_EQ(s.frameSprt->Width(), c.frameSize);
    EXPECT_EQ(s.frameSprt->Height(), c.frameSize);
    EXPECT_EQ(s.iconSprt->SpriteName(), "talent_icon_fox_jerk_dash");
    EXPECT_EQ(s.iconSprt->Atlas(), c.atlas);
    EXPECT_EQ(s.frameSprt->Atlas(), c.atlas);
    EXPECT_EQ(s.connectorParts[0]->Atlas(), c.atlas);
    // Drawing also binds: Init was never called here, yet the icon now knows its node, so
    // connectors that lead from it can read the level.
    EXPECT_EQ(icon.CurrentLevel(), &node);
}

// A node at 1 of 3 shows its level bar, and one at 2 of 2 swaps it for the done bar. The locked
// node keeps the level bar and the plain frame but goes grey. The active skill, at 0 of 1, stays
// in colour and gets the gold frame at 130 instead of 90.
INSTANTIATE_TEST_SUITE_P(
    Nodes, IconDrawingTest,
    ::testing::Values(IconCase{"rising", 1, 3, true, false, "10", "icon_base", 90, ColourAtlas()},
                      IconCase{"atItsMaximum", 2, 2, true, false, "01", "icon_base", 90, ColourAtlas()},
                      IconCase{"locked", 0, 2, false, false, "10", "icon_base", 90, GreyAtlas()},
                      IconCase{"activeSkill", 0, 1, true, true, "10", "icon_base_gold_2", 130, ColourAtlas()}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(TalentTreeWidgetsTest, AConnectorWithATargetLevelLightsAtThatLevelNotBefore) {
    Icon& parentIcon = MakeIcon("Parent");
    TestTalentNode& parent = MakeNode({1, 3, true, "Parent"});
    // Binds the parent's node without drawing the icon, which is enough for a child's connector to
    // read its level.
    parentIcon.Init(&parent);
    // The parent stands at 1 of 3. The first connector needs level 2 and starts grey; the second
    // has target 0 and lights at once, because the parent may be raised.
    Icon& childIcon = MakeIcon("Child", {Connector(parentIcon, 2), Connector(parentIcon, 0)});
    TestTalentNode& child = MakeNode({0, 2, true, "Child"});
    const auto& conditions = childIcon.IconSettings().conditions;

    childIcon.UpdateIcon(child, child, HeroType::Fox);
    EXPECT_EQ(conditions[0].connector->Atlas(), GreyAtlas());
    EXPECT_EQ(conditions[1].connector->Atlas(), ColourAtlas());  // follows whether the parent may rise

    // Level 2 now meets the first connector's target. The child is drawn again because its
    // connector colours are worked out in UpdateIcon, and a change to the parent's node does not
    // call that here.
    parent.SetLevel(2);
    childIcon.UpdateIcon(child, child, HeroType::Fox);
    EXPECT_EQ(conditions[0].connector->Atlas(), ColourAtlas());

    // A node that may not be raised greys every connector, whatever holds.
    child.SetAvailable(false);
    childIcon.UpdateIcon(child, child, HeroType::Fox);
    EXPECT_EQ(conditions[0].connector->Atlas(), GreyAtlas());
    EXPECT_EQ(conditions[1].connector->Atlas(), GreyAtlas());
    EXPECT_EQ(childIcon.IconSettings().iconSprt->Atlas(), GreyAtlas());
}

TEST_F(TalentTreeWidgetsTest, AConnectorOfAGoneNodeStaysGrey) {
    Icon& parentIcon = MakeIcon("Parent");
    // At 3 of 3 the parent would easily meet the connector's target of 1, so a grey connector can
    // come from nothing but the missing node.
    TestTalentNode& parent = MakeNode({3, 3, true, "Parent"});
    parentIcon.Init(&parent);
    // Destroys the node at once, while the icon that was bound to it stays. CurrentLevel must then
    // give null and not the address of the dead node, and drawing a child must cope with that
    // null.
    engine::DestroyNow(&parent.GetGameObject());
    EXPECT_EQ(parentIcon.CurrentLevel(), nullptr);
    Icon& childIcon = MakeIcon("Child", {Connector(parentIcon, 1)});
    TestTalentNode& child = MakeNode({0, 2, true, "Child"});
    childIcon.UpdateIcon(child, child, HeroType::Fox);
    EXPECT_EQ(childIcon.IconSettings().conditions[0].connector->Atlas(), GreyAtlas());
}

// ---- the button ----------------------------------------------------------------------

TEST_F(TalentTreeWidgetsTest, OnlyABoundButtonAnswersTapsAndItFindsItsOwnIcon) {
    // The button goes through three stages: without a node, bound by InitLevel, and drawn by
    // UpdateInfo. Taps are raised in the last one alone, so a handler of OnClick can count on a
    // button that has been filled in.
    Icon& icon = MakeIcon("Button");
    TalentTreeAbilityParameterButton::Settings settings;
    settings.nodeId = "dash";
    settings.nameLbl = &HeroTestChild(icon.GetGameObject(), "Name").AddComponent<ui::Label>();
    auto& button = icon.GetGameObject().AddComponent<TalentTreeAbilityParameterButton>(settings);
    int taps = 0;
    engine::Subscription tapped = button.OnClick.Subscribe([&taps](TalentTreeAbilityParameterButton&) { ++taps; });
    button.OnPointerClick();
    EXPECT_EQ(taps, 0);

    TestTalentNode& node = MakeNode({1, 2, true, "Dash"});
    // Passes the node on to the icon beside the button. This early binding exists so that the
    // connectors of other buttons can read the level before this one is drawn.
    button.InitLevel(node);
    EXPECT_EQ(icon.CurrentLevel(), &node);
    button.OnPointerClick();
    EXPECT_EQ(taps, 0) << "bound for the connectors only, not yet drawn";
    button.UpdateInfo(node, node, HeroType::Fox, false);
    button.OnPointerClick();
    EXPECT_EQ(taps, 1);
    // The settings named no icon, so the button must have found the one on its own object.
    EXPECT_EQ(button.Icon(), &icon);
    EXPECT_EQ(settings.nameLbl->Text(), "Dash");
    EXPECT_EQ(button.LevelInfo(), &node);
}

// ---- the fox's kit in a tree ---------------------------------------------------------

class FoxTreeTest : public TalentTreeWidgetsTest {
protected:
    // The base set-up has to run first, since it creates the profile that Fox() reads. The manager
    // then gets a Step before a test asks it for the kit.
    void SetUp() override {
        TalentTreeWidgetsTest::SetUp();
        abilities_ = &engine::GameObject::Create("Abilities").AddComponent<AbilitiesManager>();
        Step();
    }

    // Puts the button on the icon's own object, where it can find it. The id is not checked here,
    // so a test may ask for a node that the kit does not have.
    TalentTreeAbilityParameterButton& MakeButton(const std::string& nodeId,
                                                 std::vector<Icon::ConditionOfConnector> conditions = {}) {
        Icon& icon = MakeIcon(nodeId, std::move(conditions));
        TalentTreeAbilityParameterButton::Settings settings;
        settings.nodeId = nodeId;
        return icon.GetGameObject().AddComponent<TalentTreeAbilityParameterButton>(settings);
    }

    // Loads each ability of the kit from the text the profile holds for it at the time of the
    // call. Tests raise levels directly on the returned abilities without saving them, so a test
    // should keep one kit for both its changes and its checks instead of calling this again.
    std::vector<AbilityBase*> Fox() {
        std::vector<AbilityBase*> kit = abilities_->GetTemplatesAbilities("FoxAbilities");
        for (AbilityBase* ability : kit) ability->InitForMenu(Players().GetHeroAbility(HeroType::Fox, ability->Id()));
        return kit;
    }

    // Gives null when the kit has no such ability. Most callers use the result straight away, so
    // the id must be one of the fox's.
    static AbilityBase* Find(const std::vector<AbilityBase*>& kit, const std::string& id) {
        for (AbilityBase* ability : kit) {
            if (ability->Id() == id) return ability;
        }
        return nullptr;
    }

    AbilitiesManager* abilities_ = nullptr;
};

TEST_F(FoxTreeTest, AllButtonsAreBoundBeforeAnyIsDrawnAndAnActiveSkillGetsTheGoldFrame) {
    // The child's button comes first: its connector reads the ability's icon,
    // which must already be bound when the child is drawn.
    TalentTreeAbilityParameterButton& jerk = MakeButton("foxJerkNode");
    // The jerk button has to be built first because the connector needs its icon, although the
    // list below puts the dash button in front.
    TalentTreeAbilityParameterButton& dash = MakeButton("foxJerkDash", {Connector(*jerk.Icon(), 1)});
    TalentTreeAbilityParameterButton& stranger = MakeButton("notInTheKit");
    // This order is the point of the test. If RefreshButtons bound and drew the buttons in one
    // pass, dash would be drawn while the icon of jerk still had no node, and its connector would
    // stay grey.
    const std::vector<engine::Ref<TalentTreeAbilityParameterButton>> buttons{&dash, &jerk, &stranger};
    const std::vector<AbilityBase*> kit = Fox();
    TalentTreeAbilityParameterButton::RefreshButtons(buttons, kit, HeroType::Fox);

    EXPECT_EQ(dash.Icon()->IconSettings().conditions[0].connector->Atlas(), ColourAtlas());
    AbilityBase* jerkAbility = Find(kit, "foxJerk");
    ASSERT_NE(jerkAbility, nullptr);
    EXPECT_EQ(jerk.LevelInfo(), jerkAbility);
    // Compared with what the ability itself reports, so the test holds whether or not the fox's
    // first skill counts as usable in the menu.
    EXPECT_EQ(jerk.Icon()->IsSkillActive(), jerkAbility->Usable("foxJerkNode"));
    EXPECT_EQ(jerk.Icon()->IconSettings().frameSprt->SpriteName(),
              jerkAbility->Usable("foxJerkNode") ? "icon_base_gold_2" : "icon_base");
    EXPECT_FALSE(dash.Icon()->IsSkillActive());
    EXPECT_EQ(dash.Icon()->IconSettings().frameSprt->SpriteName(), "icon_base");
    // No node of that id: unbound, switched off.
    EXPECT_EQ(stranger.LevelInfo(), nullptr);
    // A button without a node in the kit is hidden instead of causing a failure, so a tree may
    // carry ids that a hero lacks.
    EXPECT_FALSE(stranger.GetGameObject().ActiveSelf());
    EXPECT_TRUE(dash.GetGameObject().ActiveSelf());
}

// The ability's own node leads to vengeance through a connector with target 1. While the ability
// is unlearned, both the icon and the connector of vengeance are grey.
TEST_F(FoxTreeTest, ALockedNodeTurnsColourOnceItsAbilityIsLearned) {
    TalentTreeAbilityParameterButton& backstab = MakeButton("foxBackstabNode");
    TalentTreeAbilityParameterButton& vengeance = MakeButton("foxBackstabVengeance", {Connector(*backstab.Icon(), 1)});
    const std::vector<engine::Ref<TalentTreeAbilityParameterButton>> buttons{&backstab, &vengeance};
    const std::vector<AbilityBase*> kit = Fox();
    TalentTreeAbilityParameterButton::RefreshButtons(buttons, kit, HeroType::Fox);
    // A reference into the icon's settings, so the checks after the second refresh read the same
    // sprites without fetching them again.
    const Icon::Settings& drawn = vengeance.Icon()->IconSettings();
    EXPECT_EQ(drawn.iconSprt->Atlas(), GreyAtlas());
    EXPECT_EQ(drawn.conditions[0].connector->Atlas(), GreyAtlas());

    // Raises the ability itself, not one of its nodes, which unlocks vengeance and meets the
    // connector's target in one go. The buttons need a second refresh to show it.
    Find(kit, "foxBackstab")->LevelUp();
    TalentTreeAbilityParameterButton::RefreshButtons(buttons, kit, HeroType::Fox);
    EXPECT_EQ(drawn.iconSprt->Atlas(), ColourAtlas());
    EXPECT_EQ(drawn.conditions[0].connector->Atlas(), ColourAtlas());
}

// ---- the menu tree -------------------------------------------------------------------

class MenuTreeTest : public FoxTreeTest {
protected:
    // Builds the tree with one button for each id given, so a test can choose between the full set
    // of nodes and a single one. As the tree's settings point at the description and the buttons,
    // the tree component comes last.
    ChooseHeroTalentTreePanelControl& MakeTree(const std::vector<std::string>& nodeIds) {
        engine::GameObject& object = engine::GameObject::Create("Tree");
        object.AddComponent<ui::Panel>();
        engine::GameObject& descriptionObject = HeroTestChild(object, "Description");
        descriptionObject.AddComponent<ui::Panel>();
        DescriptionAbilityParameters::Settings d;
        d.descriptionPanel = &HeroTestChild(descriptionObject, "Panel").AddComponent<ui::Widget>();
        d.iconTitle = &HeroTestChild(descriptionObject, "Title");
        d.shadowBar = &HeroTestChild(descriptionObject, "Shadow");
        upgrade_ = &HeroTestChild(descriptionObject, "Upgrade").AddComponent<ui::Button>();
        d.upgradeBtn = upgrade_;
        d.backBtn = &HeroTestChild(descriptionObject, "Back").AddComponent<ui::Button>();
        d.nameLbl = &HeroTestChild(descriptionObject, "Name").AddComponent<ui::Label>();
        d.titleLbl = &HeroTestChild(descriptionObject, "TitleName").AddComponent<ui::Label>();
        d.descriptionLbl = &HeroTestChild(descriptionObject, "Text").AddComponent<ui::Label>();
        d.shortInfoLbl = &HeroTestChild(descriptionObject, "Info").AddComponent<ui::Label>();
        // This icon becomes an object of its own at the root of the scene, unlike the other parts
        // of the description, because MakeIcon takes no parent.
        d.icon = &MakeIcon("DescriptionIcon");
        d.descriptionBody = &HeroTestChild(descriptionObject, "Body").GetTransform();
        d.cursorBody = &HeroTestChild(descriptionObject, "Cursor").GetTransform();
        description_ = &descriptionObject.AddComponent<DescriptionAbilityParameters>(d);
        ChooseHeroTalentTreePanelControl::Settings t;
        t.closeButton = &ui::EventListener::Get(HeroTestChild(object, "Close"));
        t.description = description_;
        t.pointsLbl = &HeroTestChild(object, "Points").AddComponent<ui::Label>();
        for (const std::string& id : nodeIds) {
            TalentTreeAbilityParameterButton& button = MakeButton(id);
            // The placement tests set a button's local position, which must be measured from the
            // tree, so the button is moved under the tree's object.
            button.GetGameObject().GetTransform().SetParent(&object.GetTransform());
            buttons_.push_back(&button);
            t.parametrButtons.emplace_back(&button);
        }
        tree_ = &object.AddComponent<ChooseHeroTalentTreePanelControl>(t);
        Step();
        return *tree_;
    }

    // An unknown id records a failure but does not stop the test, and since a reference must be
    // returned, the first button stands in. MakeTree must therefore have been called with at least
    // one id.
    TalentTreeAbilityParameterButton& ButtonOf(const std::string& id) {
        for (TalentTreeAbilityParameterButton* button : buttons_) {
            if (button->NodeId() == id) return *button;
        }
        ADD_FAILURE() << id;
        return *buttons_.front();
    }

    ChooseHeroTalentTreePanelControl* tree_ = nullptr;
    DescriptionAbilityParameters* description_ = nullptr;
    ui::Button* upgrade_ = nullptr;
    std::vector<TalentTreeAbilityParameterButton*> buttons_;
};

// All four abilities of the kit are covered: each has its own node, named after it with "Node" at
// the end, followed by the nodes that improve it. Jerk has two of those, the other three have one
// each.
const std::vector<std::string> kFoxNodes{"foxJerkNode",
                                         "foxJerkDash",
                                         "foxJerkFang",
                                         "foxBackstabNode",
                                         "foxBackstabVengeance",
                                         "foxLightningStrikeNode",
                                         "foxLightningStrikeChain",
                                         "foxFastAttackNode",
                                         "foxFastAttackSwiftness"};

// With level 3, one point has gone to the learned foxJerk and one to foxJerkDash, so 3 - 2 = 1 is
// free. Dropping the level to 1 gives 1 - 2 = -1: the count is not held at zero, so code that
// checks for a free point has to test for more than zero and not for a value other than zero.
TEST_F(MenuTreeTest, FreePointsAreTheLevelLessEveryPointSpentAndMayGoBelowZero) {
    ChooseHeroTalentTreePanelControl& tree = MakeTree(kFoxNodes);
    // Until Show hands over a kit there is nothing to count, and the method answers 0 instead of
    // the hero's level.
    EXPECT_EQ(tree.UpgradeFreePoints(), 0) << "no abilities yet";
    (void)Players().SetHeroLevel(HeroType::Fox, 3);
    const std::vector<AbilityBase*> kit = Fox();
    ASSERT_TRUE(Find(kit, "foxJerk")->IsOpen());  // the one learned ability
    // Raised on the ability directly, without going through the tree, so the tree must find the
    // spent point by counting levels when it is shown.
    Find(kit, "foxJerk")->GetNodeLevelData("foxJerkDash")->LevelUp();
    tree.Show(kit);
    EXPECT_EQ(tree.UpgradeFreePoints(), 1);
    EXPECT_EQ(tree_->GetGameObject().GetTransform().Find("Points")->GetGameObject().GetComponent<ui::Label>()->Text(),
              " 1");
    (void)Players().SetHeroLevel(HeroType::Fox, 1);
    // The kit was not handed over again, so the result shows that the hero's level is read at the
    // moment of the call and not remembered from Show.
    EXPECT_EQ(tree.UpgradeFreePoints(), -1);
}

TEST_F(MenuTreeTest, AnUpgradeRaisesTheNodeStoresAllFourAbilitiesAndClosesTheDescription) {
    ChooseHeroTalentTreePanelControl& tree = MakeTree(kFoxNodes);
    (void)Players().SetHeroLevel(HeroType::Fox, 3);
    const std::vector<AbilityBase*> kit = Fox();
    tree.Show(kit);
    RunFor(0.3f);
    // One of the three levels is used up by the ability the fox already has.
    EXPECT_EQ(tree.UpgradeFreePoints(), 2);
    ui::Label* points = tree_->GetGameObject().GetTransform().Find("Points")->GetGameObject().GetComponent<ui::Label>();
    EXPECT_EQ(points->Text(), " 2");

    // The tap on the button reaches the tree, which remembers the button as the current one. The
    // later press on the upgrade names no node, so this is what tells the tree which node to
    // raise.
    ButtonOf("foxJerkDash").OnPointerClick();
    EXPECT_EQ(tree.CurrentButton(), &ButtonOf("foxJerkDash"));
    EXPECT_TRUE(description_->UpgradeShown());
    // The title and the upgrade button take turns: the title is off whenever the upgrade is
    // offered, and it returns when there is no point to spend.
    EXPECT_FALSE(description_->GetGameObject().GetTransform().Find("Title")->GetGameObject().ActiveSelf());
    RunFor(0.3f);
    upgrade_->OnPointerClick();
    EXPECT_EQ(Find(kit, "foxJerk")->GetNodeLevelData("foxJerkDash")->Level(), 1);
    EXPECT_EQ(points->Text(), " 1");
    EXPECT_EQ(description_->State(), PanelControl::VisualState::Hidding);
    // Saving covers the whole kit, not just the ability that was raised. Abilities that were never
    // learned get a text as well, so after the first upgrade none of the profile's entries may be
    // empty.
    for (AbilityBase* ability : kit) {
        EXPECT_EQ(Players().GetHeroAbility(HeroType::Fox, ability->Id()), ability->LevelData()) << ability->Id();
        EXPECT_FALSE(Players().GetHeroAbility(HeroType::Fox, ability->Id()).empty()) << ability->Id();
    }
    // The node's own button is redrawn as part of the upgrade; the test does not refresh it.
    EXPECT_EQ(ButtonOf("foxJerkDash").Icon()->IconSettings().currentLevelLbl->Text(), "1");
}

TEST_F(MenuTreeTest, WithoutAFreePointTheDescriptionShowsTheTitleAndTheUpgradeDoesNothing) {
    ChooseHeroTalentTreePanelControl& tree = MakeTree(kFoxNodes);
    (void)Players().SetHeroLevel(HeroType::Fox, 1);
    const std::vector<AbilityBase*> kit = Fox();
    tree.Show(kit);
    EXPECT_EQ(tree.UpgradeFreePoints(), 0);
    // Opens the description by calling the tree directly, which shows that a node can still be
    // looked at when no point is free.
    tree.ClickParametr(ButtonOf("foxJerkDash"));
    EXPECT_FALSE(description_->UpgradeShown());
    EXPECT_TRUE(description_->GetGameObject().GetTransform().Find("Title")->GetGameObject().ActiveSelf());
    // The texts before and after are compared whole, so a change to any level inside the ability
    // would be noticed, not just one to the dash node.
    const std::string before = Find(kit, "foxJerk")->LevelData();
    tree.UpgradeParametr();
    EXPECT_EQ(Find(kit, "foxJerk")->LevelData(), before);
    // Fox() and Show merely read the profile, so its entry stays empty unless the upgrade saves
    // something. A refused upgrade must leave before the saving step, not just skip the raise.
    EXPECT_TRUE(Players().GetHeroAbility(HeroType::Fox, "foxJerk").empty()) << "nothing written without a point";
}

TEST_F(MenuTreeTest, ANodeAtItsMaximumShowsTheDoneBarAndNoUpgrade) {
    ChooseHeroTalentTreePanelControl& tree = MakeTree(kFoxNodes);
    (void)Players().SetHeroLevel(HeroType::Fox, 10);
    const std::vector<AbilityBase*> kit = Fox();
    // The node is raised to whatever maximum it reports, so the test does not depend on the number
    // in the kit. It happens before Show, which then draws the button with its done bar.
    ILevel* dash = Find(kit, "foxJerk")->GetNodeLevelData("foxJerkDash");
    while (dash->Level() < dash->MaxLevel()) dash->LevelUp();
    tree.Show(kit);
    tree.ClickParametr(ButtonOf("foxJerkDash"));
    EXPECT_FALSE(description_->UpgradeShown());
    const Icon::Settings& drawn = ButtonOf("foxJerkDash").Icon()->IconSettings();
    EXPECT_EQ(drawn.doneBar->Alpha(), 1.0f);
    EXPECT_EQ(drawn.levelBar->Alpha(), 0.0f);
}

// One tap on the close button raises OnHidePanel twice, once for the press and once for the
// release. A listener must therefore bear being asked again when it is already hiding the panel.
TEST_F(MenuTreeTest, TheCloseButtonAsksOnThePressAndAgainOnTheRelease) {
    MakeTree(kFoxNodes);
    int asked = 0;
    engine::Subscription hide = tree_->OnHidePanel.Subscribe([&asked] { ++asked; });
    // Fetches the listener that MakeTree attached to the "Close" child, so the child's name there
    // and here must match.
    ui::EventListener* close =
        tree_->GetGameObject().GetTransform().Find("Close")->GetGameObject().GetComponent<ui::EventListener>();
    close->OnPointerPress(true);
    EXPECT_EQ(asked, 1);
    close->OnPointerPress(false);
    EXPECT_EQ(asked, 2);
}

// ---- where the tablet's description sits ---------------------------------------------

struct PlacementCase {
    // The button's local x and y are the input, the rest is expected. "raised" says whether the
    // body is lifted by the panel's height less 80, and "turned" whether the cursor is rotated
    // half a turn about the y axis.
    const char* name;
    float x;
    float y;
    float bodyX;
    bool raised;
    float cursorX;
    bool turned;
};

std::ostream& operator<<(std::ostream& out, const PlacementCase& c) { return out << c.name; }

class DescriptionPlacementTest : public MenuTreeTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(DescriptionPlacementTest, TheBodySitsAwayFromTheTreesEdges) {
    const PlacementCase& c = GetParam();
    MakeTree({"foxJerkDash"});
    (void)Players().SetHeroLevel(HeroType::Fox, 3);
    tree_->Show(Fox());
    TalentTreeAbilityParameterButton& button = ButtonOf("foxJerkDash");
    button.SetLocalPosition({c.x, c.y, 0});
    ui::Widget* panel =
        description_->GetGameObject().GetTransform().Find("Panel")->GetGameObject().GetComponent<ui::Widget>();
    // The size has to be set before the click, because the placement is worked out from the
    // panel's height. PanelSize is checked at the end to show that this size was the one used.
    panel->SetDimensions(400, 300);
    tree_->ClickParametr(button);
    Step();
    const engine::Transform& body = *description_->GetGameObject().GetTransform().Find("Body");
    const engine::Transform& cursor = *description_->GetGameObject().GetTransform().Find("Cursor");
    // For a raised body this is 300 - 80 = 220. The body goes up by that much and the cursor down
    // by the same, so bottomLeft expects the body at (244, 220) and the cursor at (-191, -220).
    const float h = c.raised ? 300.0f - 80.0f : 0.0f;
    EXPECT_EQ(body.LocalPosition(), engine::Vector3(c.bodyX, h, 0));
    EXPECT_EQ(cursor.LocalPosition(), engine::Vector3(c.cursorX, -h, 0));
    // Compared with a tolerance, since an angle read back from a rotation may be off by a rounding
    // error; the positions above must match exactly.
    EXPECT_NEAR(cursor.EulerAngles().y, c.turned ? 180.0f : 0.0f, 0.01f);
    EXPECT_EQ(description_->PanelSize(), engine::Vector2(400, 300));
}

// The y values of -9 and -10 stand on either side of the switch: at -9 the body is not raised, at
// -10 it is. An x of 0 already counts as the right side, where the body goes to the left and the
// cursor is turned. The left cases use -200, so the cases do not show where between -200 and 0 the
// side changes.
INSTANTIATE_TEST_SUITE_P(Quarters, DescriptionPlacementTest,
                         ::testing::Values(PlacementCase{"topLeft", -200, 50, 244, false, -191, false},
                                           PlacementCase{"bottomLeft", -200, -10, 244, true, -191, false},
                                           PlacementCase{"topRight", 0, -9, -244, false, 191, true},
                                           PlacementCase{"bottomRight", 150, -200, -244, true, 191, true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(MenuTreeTest, OnAPhoneTheDescriptionIsNeverMoved) {
    // These values replace the tablet setting from SetUp and must be in place before the tree is
    // built. At 440 dots per inch, 1920 by 1080 pixels make a diagonal of about 5 inches; the
    // assertion confirms that this counts as a phone.
    engine::Application::SetScreenSize(1920, 1080);
    engine::Application::SetDpi(440);
    ASSERT_TRUE(UIManager::ScreenOfMobile());
    MakeTree({"foxJerkDash"});
    (void)Players().SetHeroLevel(HeroType::Fox, 3);
    tree_->Show(Fox());
    TalentTreeAbilityParameterButton& button = ButtonOf("foxJerkDash");
    // Lies to the right and far down, like the bottomRight case, so on a tablet the body would be
    // both shifted and raised.
    button.SetLocalPosition({200, -300, 0});
    tree_->ClickParametr(button);
    // Several steps are run so that a move made a little after the click would show up too.
    Step(3);
    EXPECT_EQ(description_->GetGameObject().GetTransform().Find("Body")->LocalPosition(), engine::Vector3(0, 0, 0));
}

}  // namespace
}  // namespace tarnvale::test
