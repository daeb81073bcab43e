// The in-level talent tree on a live fox: its node buttons, labels and
// node description laid out in code.
#include "screens/heroes/TalentTreePanelControl.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/AbilitiesManager.h"
#include "combat/IDisplayedEffect.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "screens/heroes/TalentTreeAbilityParameterButton.h"
#include "screens/heroes/TalentTreeAbilityParameterDescriptionControl.h"
#include "screens/heroes/TalentTreeAbilityParameterIcon.h"
#include "screens/heroes/TalentTreeDisplayedEffectsPanelItem.h"
#include "screens/things/TalentTreeInventorySlot.h"
#include "tests/screens/heroes/HeroScreensFixture.h"
#include "tests/units/HeroTestSupport.h"
#include "units/HeroManager.h"

namespace tarnvale::test {
namespace {

// Each id serves three ends in MakeTree: the name of the node's object, the button's nodeId and,
// with "Level" added, the key of its level label. Tests look buttons up with buttons_[id], which
// yields a null pointer for an id that is not listed here, so a test on another node must add it
// first.
const std::vector<std::string> kTreeNodes{"foxJerkNode", "foxJerkDash", "foxBackstabNode", "foxBackstabVengeance"};

// Holds a scene with the ability and hero managers and a fox profile. A test spawns the fox first,
// then calls MakeTree and Show. The pointers at the bottom are null or empty until MakeTree fills
// them, so no test may touch them before that.
class TalentTreePanelControlTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        engine::GameObject::Create("Abilities").AddComponent<AbilitiesManager>();
        engine::GameObject::Create("Heroes").AddComponent<HeroManager>();
        // The profile is put at level 3, which leaves two free points, since one goes to the
        // ability the fox already has. A test that wants none sets the level to 1 before it spawns
        // the fox.
        Players().SetLastSelectHero(HeroType::Fox);
        (void)Players().SetHeroLevel(HeroType::Fox, 3);
    }

    static PlayersManager& Players() { return *PlayersManager::Instance(); }

    // Making the fox the current hero is what ties it to the tree, as MakeTree is handed no hero
    // at all. The type is set before the abilities are loaded, and a Step runs before a tree is
    // built on top.
    TestHero& SpawnFox(const Warrior::Settings& stats) {
        TestHero& fox = MakeHero(stats);
        fox.SetType(HeroType::Fox);
        fox.InitAbilities("FoxAbilities");
        HeroManager::SetCurrentHero(&fox);
        Step();
        return fox;
    }

    // Records the label under its bare name, whatever its parent, so names must be unique across
    // the whole tree: a second "Level" would replace the first in labels_ and Text would read the
    // wrong widget.
    ui::Label& Label(engine::GameObject& parent, const std::string& name) {
        ui::Label& label = HeroTestChild(parent, name).AddComponent<ui::Label>();
        labels_[name] = &label;
        return label;
    }

    // Builds the widgets from the leaves up and adds the tree component last, when the settings
    // already point at every child made here. The Step lets the new objects run before the test
    // gets the tree.
    TalentTreePanelControl& MakeTree() {
        engine::GameObject& object = engine::GameObject::Create("TalentTree");
        object.AddComponent<ui::Panel>();
        TalentTreePanelControl::Settings s;
        s.levelLbl = &Label(object, "Level");
        s.expValueLbl = &Label(object, "Exp");
        s.healthValueLbl = &Label(object, "Health");
        s.agilityLbl = &Label(object, "Agility");
        s.strengthLbl = &Label(object, "Strength");
        s.damageLbl = &Label(object, "Damage");
        s.magicResistLbl = &Label(object, "MagicResist");
        s.pointsLbl = &Label(object, "Points");
        s.manaValueLbl = &Label(object, "Mana");
        manaBar_ = &HeroTestChild(object, "ManaBar").AddComponent<ui::ProgressBar>();
        s.manaPrg = manaBar_;
        s.backBtn = &ui::EventListener::Get(HeroTestChild(object, "Back"));
        engine::GameObject& descriptionObject = HeroTestChild(object, "Description");
        descriptionObject.AddComponent<ui::Panel>();
        TalentTreeAbilityParameterDescriptionControl::Settings d;
        d.root = &descriptionObject.GetTransform();
        d.descriptionWindow = &HeroTestChild(descriptionObject, "Window").GetTransform();
        upgrade_ = &HeroTestChild(descriptionObject, "Upgrade").AddComponent<ui::Button>();
        d.upgradeBtn = upgrade_;
        d.nameLbl = &Label(descriptionObject, "NodeName");
        cursor_ = &HeroTestSprite(descriptionObject, "Cursor");
        d.cursor = cursor_;
        d.icon = &HeroTestChild(descriptionObject, "Icon").AddComponent<TalentTreeAbilityParameterIcon>();
        description_ = &descriptionObject.AddComponent<TalentTreeAbilityParameterDescriptionControl>(d);
        s.parameterDescription = description_;
        engine::GameObject& nodes = HeroTestChild(object, "Nodes");
        // Icon and button share one object. The button's settings name no icon, because it looks
        // for the one beside it; that is why the icon is added first.
        for (const std::string& id : kTreeNodes) {
            engine::GameObject& node = HeroTestChild(nodes, id);
            TalentTreeAbilityParameterIcon::Settings icon;
            icon.currentLevelLbl = &Label(node, id + "Level");
            node.AddComponent<TalentTreeAbilityParameterIcon>(icon);
            TalentTreeAbilityParameterButton::Settings button;
            button.nodeId = id;
            buttons_[id] = &node.AddComponent<TalentTreeAbilityParameterButton>(button);
            s.parameterButtons.emplace_back(buttons_[id]);
        }
        // The order fixes the indexes the tests use: slots_[0] has mask 1 and is the weapon slot,
        // slots_[1] has mask 8 and accepts jewels.
        for (std::int32_t mask : {1, 8}) {
            TalentTreeInventorySlot::Settings slot;
            slot.typeMask = mask;
            slot.icon = &HeroTestSprite(object, "SlotIcon");
            slots_.push_back(
                &HeroTestChild(object, "Slot" + std::to_string(mask)).AddComponent<TalentTreeInventorySlot>(slot));
            s.inventorySlots.emplace_back(slots_.back());
        }
        tree_ = &object.AddComponent<TalentTreePanelControl>(s);
        Step();
        return *tree_;
    }

    // Uses at(), so a misspelt label name throws instead of quietly comparing with an empty text.
    std::string Text(const std::string& name) const { return labels_.at(name)->Text(); }

    // Counts matching lines over the whole captured log, a line counting once however often it
    // holds the text. The total keeps growing, so callers compare it with an earlier count.
    int Logs(std::string_view text) {
        int count = 0;
        for (const auto& line : LogCapture().Lines()) count += line.text.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    TalentTreePanelControl* tree_ = nullptr;
    TalentTreeAbilityParameterDescriptionControl* description_ = nullptr;
    ui::Button* upgrade_ = nullptr;
    ui::Sprite* cursor_ = nullptr;
    std::map<std::string, TalentTreeAbilityParameterButton*> buttons_;
    std::vector<TalentTreeInventorySlot*> slots_;
    ui::ProgressBar* manaBar_ = nullptr;
    std::map<std::string, ui::Label*> labels_;
};

// The fractions are picked so that cutting and rounding give different texts: 12.9 must show as
// 12, not 13, and 3.7 as 3, not 4, while the damage keeps its 45.6.
Warrior::Settings FractionStats() {
    Warrior::Settings stats;
    stats.baseMaxHealth = 200;
    stats.baseMaxMana = 50;
    stats.baseDamage = 45.6f;
    stats.baseAgility = 12.9f;
    stats.baseMagicResist = 3.7f;
    return stats;
}

TEST_F(TalentTreePanelControlTest, ShowingTwiceFollowsTheHerosThingsOnce) {
    TestHero& fox = SpawnFox(FractionStats());
    TalentTreePanelControl& tree = MakeTree();
    tree.Show();
    tree.Hide();
    tree.Show();
    // Taken after both calls to Show, so their own log lines are left out. One raise must then add
    // exactly one line; a subscription left over from the first Show would add two.
    const int before = Logs("TalentTreePanelControl Fox agility");
    (void)fox.OnThingsChanged.Raise(fox);
    EXPECT_EQ(Logs("TalentTreePanelControl Fox agility"), before + 1);
}

TEST_F(TalentTreePanelControlTest, CharacteristicsCutTheWholeStatsAndKeepTheDamagesFraction) {
    SpawnFox(FractionStats());
    MakeTree().Show();
    EXPECT_EQ(Text("Damage"), "45.6");
    EXPECT_EQ(Text("Agility"), "12");
    EXPECT_EQ(Text("MagicResist"), "3");
    EXPECT_EQ(Text("Level"), "3");
}

TEST_F(TalentTreePanelControlTest, AnUpgradeSpendsAPointStoresTheAbilityAndIsAnnouncedOnce) {
    SpawnFox(FractionStats());
    TalentTreePanelControl& tree = MakeTree();
    tree.Show();
    // The points text carries a leading space, and the comparison is exact, so the space belongs
    // to the expected value.
    EXPECT_EQ(Text("Points"), " 2");
    int upgrades = 0;
    // The event is static and so shared by all trees, while the handler refers to a local counter.
    // The subscription is declared after the counter and is therefore destroyed before it.
    engine::Subscription announced = TalentTreePanelControl::OnAbilityUpgrade.Subscribe([&upgrades] { ++upgrades; });
    buttons_["foxJerkDash"]->OnPointerClick();
    EXPECT_TRUE(description_->UpgradeShown());
    EXPECT_EQ(Text("NodeName"), buttons_["foxJerkDash"]->BaseInfo()->Name());
    // A tap leaves the description in its Showing state, so the clock is run on before the upgrade
    // button is pressed.
    RunFor(0.3f);
    upgrade_->Click();
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(Text("Points"), " 1");
    EXPECT_EQ(Text("foxJerkDashLevel"), "1");
    EXPECT_EQ(description_->State(), PanelControl::VisualState::Hidding);
    // The profile stores one text per ability, not per node: the raised node is found inside the
    // entry of foxJerk as its id, a bar and its level.
    EXPECT_NE(Players().GetHeroAbility(HeroType::Fox, "foxJerk").find("foxJerkDash|1"), std::string::npos)
        << Players().GetHeroAbility(HeroType::Fox, "foxJerk");
}

TEST_F(TalentTreePanelControlTest, WithoutPointsTheDescriptionHasNoUpgradeAndNothingRises) {
    (void)Players().SetHeroLevel(HeroType::Fox, 1);
    SpawnFox(FractionStats());
    TalentTreePanelControl& tree = MakeTree();
    tree.Show();
    EXPECT_EQ(Text("Points"), " 0");
    tree.ClickParameter(*buttons_["foxJerkDash"]);
    EXPECT_FALSE(description_->UpgradeShown());
    int upgrades = 0;
    engine::Subscription announced = TalentTreePanelControl::OnAbilityUpgrade.Subscribe([&upgrades] { ++upgrades; });
    // Called directly, since the button that normally leads here is not shown. The method has to
    // hold back by itself when no point is free: no level rises and no event goes out.
    tree.UpgradeParameter();
    EXPECT_EQ(upgrades, 0);
    EXPECT_EQ(buttons_["foxJerkDash"]->LevelInfo()->Level(), 0);
}

// Differs from the case without points: here two points are free, so the event is raised although
// the locked node stays at level 0 and no point is spent. A listener therefore cannot take the
// event as proof that a level rose.
TEST_F(TalentTreePanelControlTest, ALockedNodeStaysAndTheUpgradeIsStillAnnounced) {
    SpawnFox(FractionStats());
    TalentTreePanelControl& tree = MakeTree();
    tree.Show();
    int upgrades = 0;
    engine::Subscription announced = TalentTreePanelControl::OnAbilityUpgrade.Subscribe([&upgrades] { ++upgrades; });
    tree.ClickParameter(*buttons_["foxBackstabVengeance"]);
    EXPECT_FALSE(description_->UpgradeShown());
    tree.UpgradeParameter();
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(buttons_["foxBackstabVengeance"]->LevelInfo()->Level(), 0);
    EXPECT_EQ(Text("Points"), " 2");
}

// nodeY is the input, the other values are expected. windowY and cursorY are local to the
// description object, which itself moves to the node's height.
struct WindowCase {
    const char* name;
    float nodeY;
    float windowY;
    float cursorY;
    ui::Sprite::Flip flip;
};

std::ostream& operator<<(std::ostream& out, const WindowCase& c) { return out << c.name; }

class TalentTreeWindowTest : public TalentTreePanelControlTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(TalentTreeWindowTest, TheWindowOpensAboveALowNodeAndBelowAnyOther) {
    const WindowCase& c = GetParam();
    engine::Application::SetDpi(0);  // a tablet
    SpawnFox(FractionStats());
    TalentTreePanelControl& tree = MakeTree();
    tree.Show();
    RunFor(0.3f);
    TalentTreeAbilityParameterButton& button = *buttons_["foxJerkDash"];
    button.SetPosition({40, c.nodeY, 0});
    tree.ClickParameter(button);
    EXPECT_EQ(description_->State(), PanelControl::VisualState::Showing);
    // The state changes within the click, but the positions are read after a further Step.
    Step();
    const engine::Transform& window = *description_->GetGameObject().GetTransform().Find("Window");
    EXPECT_FLOAT_EQ(window.LocalPosition().y, c.windowY);
    EXPECT_FLOAT_EQ(cursor_->GetGameObject().GetTransform().LocalPosition().y, c.cursorY);
    EXPECT_EQ(cursor_->GetFlip(), c.flip);
    EXPECT_FLOAT_EQ(description_->GetGameObject().GetTransform().Position().y, c.nodeY);
}

// With the node at -150 the window sits 61 above the description's origin and the cursor 9 below
// it, flipped both ways. With the node at 0 the window sits 235.5 below and the cursor 178 above,
// unflipped. The two cases do not say at which height the layout switches.
INSTANTIATE_TEST_SUITE_P(Nodes, TalentTreeWindowTest,
                         ::testing::Values(WindowCase{"low", -150, 61, -9, ui::Sprite::Flip::Both},
                                           WindowCase{"high", 0, -235.5f, 178, ui::Sprite::Flip::Nothing}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(TalentTreePanelControlTest, EquippingThroughTheTreesSlotsChangesTheLiveHerosStatsAtOnce) {
    ThingBase::Settings amulet;
    amulet.thingId = "TreeAmulet";
    amulet.thingType = InventoryType::Jewels;
    RegisterThing(amulet, 10);
    TestHero& fox = SpawnFox(FractionStats());
    TalentTreePanelControl& tree = MakeTree();
    tree.Show();
    // Cut to a whole number, as the label does, so the test needs no fixed base strength. The
    // amulet registered with 10 must then lift the text by exactly 10, without another Show.
    const int before = static_cast<int>(fox.Strength());
    EXPECT_EQ(Text("Strength"), std::to_string(before));
    ASSERT_EQ(slots_[1]->TypeMask(), 8);
    EXPECT_EQ(slots_[1]->TryAdd("TreeAmulet", 1), 0);
    EXPECT_TRUE(fox.Inventory().Contains("TreeAmulet"));
    EXPECT_EQ(Text("Strength"), std::to_string(before + 10)) << "the tree follows the live hero's things";
    EXPECT_EQ(slots_[1]->ThingId(), "TreeAmulet");
    EXPECT_EQ(slots_[0]->ThingId(), "") << "the weapon slot takes no jewel";
}

TEST_F(TalentTreePanelControlTest, AHeroWithoutManaGetsAnEmptyBarNotADivisionByZero) {
    Warrior::Settings stats = FractionStats();
    stats.baseMaxMana = 0;
    TestHero& fox = SpawnFox(stats);
    ASSERT_EQ(fox.MaxMana(), 0);
    MakeTree().Show();
    EXPECT_EQ(Text("Mana"), std::to_string(fox.Mana()) + "/0");
    // A fill worked out as 0/0 in floats would be NaN, which fails both comparisons, so the two
    // bounds catch that as well as a value out of range.
    EXPECT_GE(manaBar_->Value(), 0.0f);
    EXPECT_LE(manaBar_->Value(), 1.0f);
}

// Gives the same icon and name in both states, so whether the row is visible can depend on nothing
// but the active flag.
class FixedEffect final : public IDisplayedEffect {
public:
    explicit FixedEffect(bool active) : active_(active) {}
    std::string EffectIconName() const override { return "effect_icon"; }
    [[nodiscard]] bool EffectIsActive() const override { return active_; }
    std::string EffectName() const override { return "Effect_Name"; }

private:
    bool active_;
};

TEST_F(TalentTreePanelControlTest, ARowOfAnEffectThatIsNotActiveIsHidden) {
    for (bool active : {true, false}) {
        engine::GameObject& row = engine::GameObject::Create("Row");
        TalentTreeDisplayedEffectsPanelItem::Settings settings;
        settings.iconSprt = &HeroTestSprite(row, "Icon");
        settings.nameLbl = &HeroTestChild(row, "Name").AddComponent<ui::Label>();
        auto& item = row.AddComponent<TalentTreeDisplayedEffectsPanelItem>(settings);
        FixedEffect effect(active);
        item.Init(effect);
        EXPECT_EQ(row.ActiveSelf(), active);
        EXPECT_EQ(settings.iconSprt->SpriteName(), "effect_icon");
        // The same address comes back, so the item refers to the effect passed to Init and holds
        // no copy. Whoever calls Init must keep the effect alive for as long as the row uses it.
        EXPECT_EQ(item.Effect(), &effect);
    }
}

}  // namespace
}  // namespace tarnvale::test
