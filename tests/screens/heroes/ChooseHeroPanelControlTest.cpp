// The hero choice screen laid out in code: three avatars (the fox, the lion
// and an unavailable crow), four ability items, the info labels, the
// selected hero's seven slot widgets and four bag widgets, the stage and a
// bare talent tree.
#include "screens/heroes/ChooseHeroPanelControl.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/AbilitiesManager.h"
#include "abilities/AbilityBase.h"
#include "items/Inventory.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneData.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "presentation/TweensPlayer.h"
#include "profile/AtlasesManager.h"
#include "screens/heroes/ChooseHeroAbilityItem.h"
#include "screens/heroes/ChooseHeroAvatar.h"
#include "screens/heroes/ChooseHeroButtonController.h"
#include "screens/heroes/ChooseHeroTalentTreePanelControl.h"
#include "screens/heroes/HeroRenderCamera.h"
#include "screens/things/ChooseHeroBagSlot.h"
#include "screens/things/ChooseHeroInventorySlot.h"
#include "tests/screens/heroes/HeroScreensFixture.h"
#include "tests/screens/things/ThingSlotsFixture.h"
#include "units/SelectHeroManager.h"

namespace tarnvale::test {
namespace {

// Type masks of the seven inventory slots, in the order the slots are built, so inventory_[0] has
// mask 1. The last two are equal, and 96 is 32 + 64, so each of them covers two type bits.
constexpr std::int32_t kChooseHeroMasks[] = {1, 2, 4, 8, 16, 96, 96};

// A rogue whose stats keep their fractions: agility 7.9, damage 10.7, physical resistance 2.5.
constexpr const char* kFractionsClass = R"({"name": "FractionsClass", "components": [{"type": "Rogue",
  "level": 1, "baseAgility": 7.9, "baseDamage": 10.7, "basePhysicsResist": 2.5, "baseMaxHealth": 100}]})";

// Adds the hero catalogue and the screen to the thing slots fixture. SetUp prepares only the
// managers. A test stores the profile data it needs, calls MakeScreen and then Show.
class ChooseHeroPanelControlTest : public ThingSlotsFixture {
protected:
    void SetUp() override {
        ThingSlotsFixture::SetUp();
        auto parsed = engine::SceneData::Parse(kFractionsClass, "HeroClasses/TestFractions.json",
                                               engine::SceneData::Kind::Template);
        ASSERT_NE(parsed, nullptr);
        // Registered before the catalogue is built, because the lion's entry refers to this
        // template by its path.
        engine::Resources::RegisterTemplate("HeroClasses/TestFractions",
                                            engine::SceneData::MakeTemplate(parsed, "HeroClasses/TestFractions"));
        engine::GameObject::Create("Atlases").AddComponent<AtlasesManager>();
        engine::GameObject::Create("Abilities").AddComponent<AbilitiesManager>();
        SelectHeroManager::Settings catalogue;
        // Three entries built by one rule, for example "HeroName_Fox" and "FoxAbilities". Only the
        // lion differs: its class path leads to the template with fractional stats.
        for (HeroType hero : {HeroType::Fox, HeroType::Lion, HeroType::Crow}) {
            SelectHeroManager::HeroInfoContainer entry;
            entry.heroName = "HeroName_" + ToString(hero);
            entry.description = "HeroDescription_" + ToString(hero);
            entry.heroType = hero;
            entry.heroParameters.path =
                hero == HeroType::Lion ? "HeroClasses/TestFractions" : "HeroClasses/" + ToString(hero);
            entry.abilitiesKey = ToString(hero) + "Abilities";
            catalogue.heroes.push_back(entry);
        }
        engine::GameObject::Create("Select").AddComponent<SelectHeroManager>(catalogue);
        // The screen opens on the lion unless a test stores another hero before showing it.
        Players().SetLastSelectHero(HeroType::Lion);
        // Lets the managers start before a test builds a screen that relies on them.
        Step();
    }

    TweensPlayer& Player(engine::GameObject& parent, const std::string& name) {
        return HeroTestChild(parent, name).AddComponent<TweensPlayer>();
    }

    // Also files the label under its name, so that Text can find it. Names must differ, since a
    // second label with the same name would replace the first in the map.
    ui::Label& Label(engine::GameObject& parent, const std::string& name) {
        ui::Label& label = HeroTestChild(parent, name).AddComponent<ui::Label>();
        labels_[name] = &label;
        return label;
    }

    // Builds the whole screen and runs one frame. Call it once per test: the item, slot and avatar
    // lists are appended to and not cleared. Fewer than four ability items leave a fox ability
    // without a widget.
    ChooseHeroPanelControl& MakeScreen(int abilityItems = 4) {
        engine::GameObject& object = engine::GameObject::Create("ChooseHero");
        object.AddComponent<ui::Panel>();
        ChooseHeroPanelControl::Settings s;
        s.backBtn = &ui::EventListener::Get(HeroTestChild(object, "Back"));
        s.showInfoTween = &Player(object, "InfoTween");
        s.showInfoSize = &Player(object, "InfoSize");
        s.showInventoryTween = &Player(object, "InventoryTween");
        s.showInventorySize = &Player(object, "InventorySize");
        s.nameLbl = &Label(object, "Name");
        s.classLbl = &Label(object, "Class");
        s.levelLbl = &Label(object, "Level");
        s.experienceLbl = &Label(object, "Experience");
        s.agilityLbl = &Label(object, "Agility");
        s.damageLbl = &Label(object, "Damage");
        s.physicResistLbl = &Label(object, "PhysicResist");
        experience_ = &HeroTestChild(object, "ExperienceBar").AddComponent<ui::ProgressBar>();
        s.experiencePrg = experience_;
        for (int i = 0; i < abilityItems; ++i) {
            engine::GameObject& item = HeroTestChild(object, "Ability" + std::to_string(i));
            ChooseHeroAbilityItem::Settings itemSettings;
            // The icon is made as a child of the item before the item's control, because the
            // control receives it through its settings.
            itemSettings.icon = &HeroTestSprite(item, "Icon");
            items_.push_back(&item.AddComponent<ChooseHeroAbilityItem>(itemSettings));
            s.abilityItems.emplace_back(items_.back());
        }
        engine::GameObject& tree = HeroTestChild(object, "Tree");
        tree.AddComponent<ui::Panel>();
        tree_ = &tree.AddComponent<ChooseHeroTalentTreePanelControl>();
        s.talentTree = tree_;
        // Slots with equal masks also get equal object names, so tests tell the slots apart by
        // their place in inventory_ or by TypeMask.
        for (std::int32_t mask : kChooseHeroMasks) {
            ChooseHeroInventorySlot::Settings slot;
            slot.typeMask = mask;
            slot.icon = &HeroTestSprite(object, "SlotIcon");
            inventory_.push_back(
                &HeroTestChild(object, "Slot" + std::to_string(mask)).AddComponent<ChooseHeroInventorySlot>(slot));
            s.inventorySlots.emplace_back(inventory_.back());
        }
        for (int i = 0; i < 4; ++i) {
            ChooseHeroBagSlot::Settings slot;
            slot.icon = &HeroTestSprite(object, "BagIcon");
            bag_.push_back(&HeroTestChild(object, "Bag" + std::to_string(i)).AddComponent<ChooseHeroBagSlot>(slot));
            s.bagSlots.emplace_back(bag_.back());
        }
        engine::GameObject& shadow = HeroTestChild(object, "Shadow");
        shadow_ = &shadow.AddComponent<ui::Widget>();
        s.shadow = shadow_;
        // The filter's tweens sit on the same object as the shadow widget, whose collider shows
        // whether the shadow is active.
        s.shadowFilter = &shadow.AddComponent<TweensPlayer>();
        for (HeroType hero : {HeroType::Fox, HeroType::Lion, HeroType::Crow}) {
            engine::GameObject& avatar = HeroTestChild(object, "Avatar" + ToString(hero));
            ChooseHeroAvatar::Settings a;
            a.heroType = hero;
            // The crow is in the catalogue like the others. It is made unavailable only here, on
            // its avatar.
            a.available = hero != HeroType::Crow;
            a.icon = &HeroTestSprite(avatar, "Icon");
            a.selector = &Player(avatar, "Selector");
            avatars_.push_back(&avatar.AddComponent<ChooseHeroAvatar>(a));
            s.heroAvatars.emplace_back(avatars_.back());
        }
        engine::GameObject& rotation = HeroTestChild(object, "Rotation");
        // Kept by the fixture because its collider shows whether the model can be turned at the
        // moment.
        rotationHit_ = &rotation.AddComponent<ui::Widget>();
        s.heroRotation = &ui::EventListener::Get(rotation);
        engine::GameObject& stage = HeroTestChild(object, "Stage");
        HeroRenderCamera::Settings camera;
        // The pivot that the camera turns. The drag test reads its angle to see how far the model
        // has rotated.
        turntable_ = &HeroTestChild(stage, "Turntable").GetTransform();
        camera.basePivot = turntable_;
        s.heroCamera = &stage.AddComponent<HeroRenderCamera>(camera);
        // The control comes last, when every widget and list in its settings is complete. The
        // frame after it lets it start before a test calls Show.
        screen_ = &object.AddComponent<ChooseHeroPanelControl>(s);
        Step();
        return *screen_;
    }

    // A hero without an avatar fails the test but still gives back the first avatar, because a
    // reference has to be returned. It needs MakeScreen first, since the list is empty until then.
    ChooseHeroAvatar& Avatar(HeroType hero) {
        for (ChooseHeroAvatar* avatar : avatars_) {
            if (avatar->Type() == hero) return *avatar;
        }
        ADD_FAILURE() << ToString(hero);
        return *avatars_.front();
    }

    // Calls the click handler directly, with no hit test, so a tap arrives whether or not the
    // widget has a collider.
    static void Tap(ui::PointerHandler& on) { on.OnPointerClick(); }

    // Throws for a name that no label was filed under, so a misspelt name cannot pass as an empty
    // text.
    std::string Text(const std::string& name) { return labels_.at(name)->Text(); }

    ChooseHeroPanelControl* screen_ = nullptr;
    ChooseHeroTalentTreePanelControl* tree_ = nullptr;
    ui::ProgressBar* experience_ = nullptr;
    ui::Widget* shadow_ = nullptr;
    ui::Widget* rotationHit_ = nullptr;
    engine::Transform* turntable_ = nullptr;
    std::map<std::string, ui::Label*> labels_;
    std::vector<ChooseHeroAbilityItem*> items_;
    std::vector<ChooseHeroInventorySlot*> inventory_;
    std::vector<ChooseHeroBagSlot*> bag_;
    std::vector<ChooseHeroAvatar*> avatars_;
};

TEST_F(ChooseHeroPanelControlTest, ItAlwaysOpensOnTheInfoPageWithTheSlotsRefusingDrops) {
    ChooseHeroPanelControl& screen = MakeScreen();
    screen.Show();
    // Leaves the info page, so the slots accept drops. Without this step the checks after the
    // second Show would prove nothing, as the page would not have changed.
    screen.ShowInventory(false);
    EXPECT_FALSE(screen.IsInfoPage());
    EXPECT_TRUE(inventory_[0]->IsAvailable());
    EXPECT_TRUE(bag_[0]->IsAvailable());
    screen.Hide();
    // Gives the hide time to finish, so that the next Show opens the screen afresh.
    RunFor(0.3f);
    screen.Show();
    EXPECT_TRUE(screen.IsInfoPage());
    for (ChooseHeroInventorySlot* slot : inventory_) EXPECT_FALSE(slot->IsAvailable());
    for (ChooseHeroBagSlot* slot : bag_) EXPECT_FALSE(slot->IsAvailable());
    EXPECT_TRUE(rotationHit_->HasCollider());
    screen.Hide();
    // No time runs after Hide, so turning the model must be switched off at once and not when the
    // fade ends.
    EXPECT_FALSE(rotationHit_->HasCollider());
}

struct ExperienceCase {
    const char* name;
    int level;
    int experience;
    const char* text;
};

// GoogleTest uses this operator to print a case, so a failure names it instead of listing its raw
// bytes.
std::ostream& operator<<(std::ostream& out, const ExperienceCase& c) { return out << c.name; }

class ChooseHeroExperienceTest : public ChooseHeroPanelControlTest,
                                 public ::testing::WithParamInterface<ExperienceCase> {};

TEST_P(ChooseHeroExperienceTest, TheLabelGroupsTheDigitsAtTheStoredLevel) {
    // Level and experience are stored before the screen is built, so the first Show already has to
    // draw them.
    const ExperienceCase& c = GetParam();
    (void)Players().SetHeroLevel(HeroType::Lion, c.level);
    (void)Players().SetHeroExperience(HeroType::Lion, c.experience);
    MakeScreen().Show();
    EXPECT_EQ(Text("Experience"), c.text);
    EXPECT_EQ(Text("Level"), std::to_string(c.level));
    // The amount needed comes from the profile, so the bar is checked as a ratio and the fixed
    // label texts pin the numbers. The tenth level gives 1500 / 10200, about 0.147.
    const float need = static_cast<float>(Players().GetHeroExperienceToNextHeroLevel(HeroType::Lion, c.level));
    EXPECT_FLOAT_EQ(experience_->Value(), static_cast<float>(c.experience) / need);
}

// Thousands are set apart by a space, as in "1 500/10 200". Numbers below a thousand stay as they
// are.
INSTANTIATE_TEST_SUITE_P(Levels, ChooseHeroExperienceTest,
                         ::testing::Values(ExperienceCase{"first", 1, 0, "0/300"},
                                           ExperienceCase{"tenth", 10, 1500, "1 500/10 200"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(ChooseHeroPanelControlTest, StatsAreCutToWholeNumbersButTheResistancesKeepTheirFractions) {
    MakeScreen().Show();
    // The class has 7.9, so the value is cut and not rounded, which would give 8.
    EXPECT_EQ(Text("Agility"), "7");
    // The label shows the inventory's damage plus its additional damage, so the expected number is
    // worked out from both and not from the class's 10.7 alone.
    const float damage = Things().Inventory().Damage() + Things().Inventory().AdditionalDamage();
    EXPECT_EQ(Text("Damage"), std::to_string(static_cast<int>(damage)));
    EXPECT_NE(std::floor(damage), damage) << "the case needs a fraction to cut";
    EXPECT_EQ(Text("PhysicResist"), "2.5");
}

TEST_F(ChooseHeroPanelControlTest, OnlyLearnedAbilitiesAreDrawnInColour) {
    // The fox's jerk is stored learned, its backstab stored unlearned; the rest have no data.
    Players().SetLastSelectHero(HeroType::Fox);
    // Stored before the screen is built, because Show draws the icons from this data. The leading
    // True or False is what differs between a learned and an unlearned ability here.
    Players().SetHeroAbility(HeroType::Fox, "foxJerk", "True;foxJerkDash|0;foxJerkFang|0");
    Players().SetHeroAbility(HeroType::Fox, "foxBackstab", "False;foxBackstabVengeance|0");
    ChooseHeroPanelControl& screen = MakeScreen();
    screen.Show();
    const std::vector<AbilityBase*> abilities = screen.CurrentAbilities();
    ASSERT_EQ(abilities.size(), 4u);
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        // Goes by id and not by position. The two abilities without stored data must be grey, just
        // like the one stored as unlearned.
        const bool learned = abilities[i]->Id() == "foxJerk";
        EXPECT_EQ(items_[i]->Icon()->Atlas(), learned ? ColourAtlas() : GreyAtlas()) << abilities[i]->Id();
        EXPECT_EQ(items_[i]->Icon()->SpriteName(), abilities[i]->IconName());
    }
}

// With three items and four abilities, items 0 to 2 are drawn as usual and abilities[3] goes to
// the log. The missing widget must neither shorten the ability list nor disturb the other icons.
TEST_F(ChooseHeroPanelControlTest, AnAbilityBeyondTheItemsGetsNoneAndIsLogged) {
    Players().SetLastSelectHero(HeroType::Fox);
    ChooseHeroPanelControl& screen = MakeScreen(3);
    screen.Show();
    const std::vector<AbilityBase*> abilities = screen.CurrentAbilities();
    ASSERT_EQ(abilities.size(), 4u) << "the tree still gets every ability";
    for (std::size_t i = 0; i < items_.size(); ++i)
        EXPECT_EQ(items_[i]->Icon()->SpriteName(), abilities[i]->IconName());
    EXPECT_TRUE(Logged("no ability item for " + abilities[3]->Id()));
}

TEST_F(ChooseHeroPanelControlTest, TappingAnotherHeroStoresBothKeysAndShowsThatHero) {
    (void)Players().SetHeroLevel(HeroType::Fox, 4);
    ChooseHeroPanelControl& screen = MakeScreen();
    screen.Show();
    RunFor(0.3f);
    EXPECT_TRUE(Avatar(HeroType::Lion).IsSelected());
    Tap(Avatar(HeroType::Fox));
    EXPECT_EQ(Players().LastSelectHero(), HeroType::Fox);
    // The hero kept from before a bonus has to move along with the last selected one, so a tap
    // writes both values.
    EXPECT_EQ(Players().LastSelectHeroBeforeBonus(), HeroType::Fox);
    EXPECT_TRUE(Avatar(HeroType::Fox).IsSelected());
    EXPECT_FALSE(Avatar(HeroType::Lion).IsSelected());
    // The fox was stored at level 4 before the screen was built, so this shows that the labels
    // were redrawn for the new hero.
    EXPECT_EQ(Text("Level"), "4");
    // A result of 0 from this search means that the id starts with "fox".
    EXPECT_EQ(screen.CurrentAbilities().front()->Id().rfind("fox", 0), 0u);
    EXPECT_TRUE(Logged("selects Fox"));

    // The selected hero's avatar ignores taps; an unavailable one too.
    Tap(Avatar(HeroType::Fox));
    Tap(Avatar(HeroType::Crow));
    EXPECT_EQ(Players().LastSelectHero(), HeroType::Fox);
    EXPECT_FALSE(Avatar(HeroType::Crow).IsSelected());
    // The fixture does not keep the avatar icons, so the crow's is found by name under its avatar.
    // An unavailable hero is drawn from the grey atlas.
    const engine::Transform* crowIcon = Avatar(HeroType::Crow).GetGameObject().GetTransform().Find("Icon");
    EXPECT_EQ(crowIcon->GetGameObject().GetComponent<ui::Sprite>()->Atlas(), GreyAtlas());
}

// The angle is minus 360 degrees times the drag over the screen width, added to the angle so far.
// A quarter to the right goes from 0 to -90, read as 270. Half a width to the left adds 180, and
// 450 reads as 90.
TEST_F(ChooseHeroPanelControlTest, ADragAcrossTheScreenWidthTurnsTheModelAFullTurnAgainstIt) {
    ChooseHeroPanelControl& screen = MakeScreen();
    screen.Show();
    const float width = static_cast<float>(engine::Application::ScreenWidth());
    screen.RotateHero(screen.GetGameObject(), {width / 4, 0});
    EXPECT_NEAR(turntable_->EulerAngles().y, 270.0f, 0.01f);
    screen.RotateHero(screen.GetGameObject(), {-width / 2, 0});
    EXPECT_NEAR(turntable_->EulerAngles().y, 90.0f, 0.01f);
}

TEST_F(ChooseHeroPanelControlTest, ClosingTheTreeShowsTheBackButtonAndRedrawsTheItems) {
    Players().SetLastSelectHero(HeroType::Fox);
    (void)Players().SetHeroLevel(HeroType::Fox, 3);
    ChooseHeroPanelControl& screen = MakeScreen();
    screen.Show();
    // Fetched once and asked again later: the button is only switched off while the tree is open,
    // so the object stays the same.
    engine::GameObject& back = screen.GetGameObject().GetTransform().Find("Back")->GetGameObject();
    // Tapping an ability item opens the talent tree, which takes the place of the back button.
    Tap(*items_[1]);
    EXPECT_FALSE(back.ActiveSelf());
    // The fox is at level 3 and has no stored abilities yet, which leaves 2 free points.
    EXPECT_EQ(tree_->UpgradeFreePoints(), 2);
    // Learning the backstab in the tree, as its upgrade would store it.
    Players().SetHeroAbility(HeroType::Fox, "foxBackstab", "True;foxBackstabVengeance|0");
    (void)tree_->OnHidePanel.Raise();
    EXPECT_TRUE(back.ActiveSelf());
    // Asked for again after the tree has closed, so that ids and items are compared as the screen
    // now holds them.
    const std::vector<AbilityBase*> abilities = screen.CurrentAbilities();
    int learned = 0;
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        const bool colour = items_[i]->Icon()->Atlas() == ColourAtlas();
        // Counts the coloured icons, so that the test also notices when an ability other than the
        // backstab is drawn as learned.
        learned += colour ? 1 : 0;
        if (abilities[i]->Id() == "foxBackstab") {
            EXPECT_TRUE(colour);
        }
    }
    EXPECT_EQ(learned, 1) << "only the backstab has stored data marking it learned";
}

TEST_F(ChooseHeroPanelControlTest, APickedThingTheHeroCannotUseMarksOnlyTheBag) {
    ChooseHeroPanelControl& screen = MakeScreen();
    screen.Show();
    // Goes to the inventory page first, where things are picked and slots are marked.
    screen.ShowInventory(true);
    // No hero may use a thing the manager does not know.
    screen.SelectInInventoryAndBag(std::string("NoSuchThing"));
    for (ChooseHeroInventorySlot* slot : inventory_) EXPECT_FALSE(slot->IsSelected());
    // The bag can hold a thing whoever may use it, so all four bag slots are marked although no
    // inventory slot is.
    for (ChooseHeroBagSlot* slot : bag_) EXPECT_TRUE(slot->IsSelected());
    // The shadow catches input as long as a picked thing has slots marked.
    EXPECT_TRUE(shadow_->HasCollider());
    screen.SelectInInventoryAndBag(std::string("Sword"));
    // The sword fits the slot with mask 1 and no other. The loop checks every slot, so marks on
    // the other six would fail it as well.
    for (ChooseHeroInventorySlot* slot : inventory_) EXPECT_EQ(slot->IsSelected(), slot->TypeMask() == 1);
    // An empty value means that nothing is picked: it clears the marks in both places and takes
    // the shadow's collider away.
    screen.SelectInInventoryAndBag(std::nullopt);
    for (ChooseHeroInventorySlot* slot : inventory_) EXPECT_FALSE(slot->IsSelected());
    for (ChooseHeroBagSlot* slot : bag_) EXPECT_FALSE(slot->IsSelected());
    EXPECT_FALSE(shadow_->HasCollider());
}

// Needs only the managers from SetUp and not the whole screen, so the button is built by itself.
TEST_F(ChooseHeroPanelControlTest, TheMapsButtonShowsTheHerosIconAndReportsTaps) {
    engine::GameObject& object = engine::GameObject::Create("HeroButton");
    ChooseHeroButtonController::Settings settings;
    settings.uiButton = &object.AddComponent<ui::Button>();
    settings.iconHeroSprt = &HeroTestSprite(object, "Icon");
    auto& button = object.AddComponent<ChooseHeroButtonController>(settings);
    int taps = 0;
    engine::Subscription tapped = button.OnClick.Subscribe([&taps] { ++taps; });
    settings.uiButton->Click();
    EXPECT_EQ(taps, 1);
    // The result is dereferenced without a check, which relies on the fox being in the catalogue
    // that SetUp builds.
    button.UpdateIcon(*SelectHeroManager::Instance()->GetHeroInfoByType(HeroType::Fox));
    // One name serves all three places: the icon and the button's normal sprite use it as it is,
    // and the pressed sprite adds "_pressed".
    const std::string name = AtlasesManager::GetHeroIconNameBy(HeroType::Fox) + "_button";
    EXPECT_EQ(settings.iconHeroSprt->SpriteName(), name);
    EXPECT_EQ(settings.iconHeroSprt->Atlas(), ColourAtlas());
    EXPECT_EQ(settings.uiButton->NormalSprite(), name);
    EXPECT_EQ(settings.uiButton->PressedSprite(), name + "_pressed");
}

}  // namespace
}  // namespace tarnvale::test
