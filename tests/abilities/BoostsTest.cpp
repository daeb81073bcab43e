/*
 * Covers boosts from the player's stored choice to their effect on a hero, and the menu button
 * that changes that choice. Boost templates are registered under the boosts folder; the manager
 * keeps one switched-off template for each offered id and makes live copies for an owner on
 * request. The choice lives in PlayersManager as ids joined by "|", so the static calls of
 * BoostsManager, the manager's start and the button's control all work on the same string.
 * Fixtures register the templates before any manager is made, since the manager looks them up by
 * id.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/BoostBase.h"
#include "abilities/BoosterControl.h"
#include "abilities/BoostsManager.h"
#include "abilities/LuckBoost.h"
#include "abilities/RageBoost.h"
#include "abilities/SecondChanceBoost.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"
#include "tests/units/HeroTestSupport.h"

namespace tarnvale::test {
namespace {

// A hero's level with the boosts manager offering a luck, a rage and a
// second-chance boost, each a template file under the boosts' folder.
class BoostsTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        LuckBoost::Settings luck;
        luck.id = "Luck";
        luck.iconName = "boost_luck";
        luck.dodgeChanceCoef = 0.1f;
        luck.criticalDamageChanceCoef = 0.5f;
        Register<LuckBoost>("Luck", luck);
        RageBoost::Settings rage;
        rage.id = "Rage";
        rage.damageCoef = 0.2f;
        rage.attackSpeedCoef = 0.5f;
        Register<RageBoost>("Rage", rage);
        BoostBase::Settings second;
        second.id = "SecondChance";
        Register<SecondChanceBoost>("SecondChance", second);
        // A template whose file name and inner id disagree: it is filed as "Misfiled" but its
        // settings say "NotMine". It is not in the default offer, so only a test that asks for it
        // by name meets it.
        BoostBase::Settings wrong;
        wrong.id = "NotMine";
        Register<LuckBoost>("Misfiled", LuckBoost::Settings{wrong});
        players = PlayersManager::ExistingInstance();
    }

    // B must be named by the caller, since it can't be deduced from B::Settings. The settings are
    // captured by value because the build function runs later, when the locals of SetUp() are
    // gone.
    template <class B>
    static void Register(const std::string& id, const typename B::Settings& settings) {
        engine::Template templ;
        templ.name = id + "Boost";
        templ.build = [settings](engine::GameObject& root) { root.AddComponent<B>(settings); };
        engine::Resources::RegisterTemplate(std::string(BoostsManager::kBoostsFolder) + id, templ);
    }

    // Makes a manager that offers the given ids in the given order. Called without arguments it
    // offers the three well-formed boosts.
    BoostsManager& MakeManager(std::vector<std::string> offered = {"Luck", "Rage", "SecondChance"}) {
        BoostsManager::Settings settings;
        settings.boosts = std::move(offered);
        return engine::GameObject::Create("Boosts").AddComponent<BoostsManager>(settings);
    }

    PlayersManager* players = nullptr;
};

// No manager exists in this test: storing and reading the choice needs only the player's data. An
// empty choice is stored as an empty string and must read back as no ids, not as one empty id.
TEST_F(BoostsTest, TheChoiceIsStoredJoinedAndReadBackSplit) {
    BoostsManager::SetBoostsForGame({"a", "b"});
    EXPECT_EQ(players->BoostsForGame(), "a|b");
    EXPECT_EQ(BoostsManager::BoostsForGame(), (std::vector<std::string>{"a", "b"}));
    BoostsManager::SetBoostsForGame({"b"});
    EXPECT_EQ(players->BoostsForGame(), "b");
    BoostsManager::SetBoostsForGame({});
    EXPECT_EQ(players->BoostsForGame(), "");
    EXPECT_TRUE(BoostsManager::BoostsForGame().empty());
}

// Only Rage is held, so of the three chosen ids the start keeps that one and writes the shortened
// choice back.
TEST_F(BoostsTest, StartingDropsChosenBoostsNoLongerHeld) {
    players->AddBoost("Rage", 2);
    BoostsManager::SetBoostsForGame({"Luck", "Rage", "SecondChance"});
    MakeManager();
    // The choice is filtered when the manager starts, which this step lets happen.
    Step();
    EXPECT_EQ(players->BoostsForGame(), "Rage");
}

TEST_F(BoostsTest, TemplatesAreOfferedInOrderWithTheirIcons) {
    BoostsManager& manager = MakeManager();
    const std::vector<BoostBase*> boosts = manager.Boosts();
    ASSERT_EQ(boosts.size(), 3u);
    EXPECT_EQ(boosts[0]->Id(), "Luck");
    EXPECT_EQ(boosts[1]->Id(), "Rage");
    EXPECT_EQ(boosts[2]->Id(), "SecondChance");
    EXPECT_EQ(manager.GetBoostIconName("Luck"), std::optional<std::string>("boost_luck"));
    // An unknown id gives no value, which a caller can tell apart from a boost with an empty icon
    // name.
    EXPECT_EQ(manager.GetBoostIconName("Ghost"), std::nullopt);
    // A kept template never counts: it is switched off.
    EXPECT_FALSE(boosts[2]->GetGameObject().ActiveInHierarchy());
}

// The copy takes the template's name, "RageBoost", with "_instance" added. Unlike the kept
// template it is switched on, so it counts.
TEST_F(BoostsTest, ACopyLivesUnderTheManagerCarriedByItsOwnerUntilDestroyed) {
    BoostsManager& manager = MakeManager();
    TestHero& owner = MakeHero();
    BoostBase* boost = manager.GetBoost("Rage", owner);
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->GetGameObject().Name(), "RageBoost_instance");
    EXPECT_EQ(boost->GetGameObject().GetTransform().Parent(), &manager.GetGameObject().GetTransform());
    EXPECT_TRUE(boost->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(boost->LastOwner(), &owner);
    EXPECT_EQ(manager.BoostInstances(), std::vector<BoostBase*>{boost});

    // Destroy() takes effect in two stages. The owner and the manager's list are cleared at once,
    // while the game object leaves the hierarchy only with the next step, so the pointer may still
    // be read here.
    boost->Destroy();
    EXPECT_EQ(boost->LastOwner(), nullptr);
    EXPECT_TRUE(manager.BoostInstances().empty());
    Step();
    EXPECT_EQ(manager.GetGameObject().GetTransform().Find("RageBoost_instance"), nullptr);
}

// Each refusal returns null and adds nothing to the list of copies: an id with no template, a
// template whose own id differs from the one asked for, and an id that tries to climb out of the
// folder.
TEST_F(BoostsTest, UnknownOrMisfiledBoostsAreLoggedAndNotMade) {
    BoostsManager& manager = MakeManager();
    TestHero& owner = MakeHero();
    EXPECT_EQ(manager.GetBoost("Ghost", owner), nullptr);
    EXPECT_TRUE(LogCapture().Contains("no boost template Boosts/Ghost"));
    EXPECT_EQ(manager.GetBoost("Misfiled", owner), nullptr);
    EXPECT_TRUE(LogCapture().Contains("NotMine"));
    EXPECT_EQ(manager.GetBoost("../Ghost", owner), nullptr);
    EXPECT_TRUE(manager.BoostInstances().empty());
}

TEST_F(BoostsTest, LuckAndRageAddSharesOfTheInnerValues) {
    BoostsManager& manager = MakeManager();
    TestHero& owner = MakeHero();
    BoostBase* luck = manager.GetBoost("Luck", owner);
    BoostBase* rage = manager.GetBoost("Rage", owner);
    ASSERT_NE(luck, nullptr);
    ASSERT_NE(rage, nullptr);
    // The getters take the inner value and answer only the share to add: 0.3 * 0.1 = 0.03 of dodge
    // chance and 2.0 * 0.5 = 1.0 of critical chance. A stat the boost does not touch gives 0.
    EXPECT_FLOAT_EQ(luck->GetDodgeChance(0.3f), 0.03f);
    EXPECT_FLOAT_EQ(luck->GetCriticalDamageChance(2.0f), 1.0f);
    EXPECT_FLOAT_EQ(luck->GetDamage(10.0f), 0.0f);
    EXPECT_FLOAT_EQ(rage->GetDamage(10.0f), 2.0f);
    EXPECT_FLOAT_EQ(rage->GetAttackSpeed(2.0f), 1.0f);
    EXPECT_FLOAT_EQ(rage->GetDodgeChance(0.3f), 0.0f);

    const float before = owner.Damage();
    owner.AddBoost(*rage);
    // On a hero the share is added to the base, so Rage's 0.2 makes the damage 1.2 times as large.
    EXPECT_NEAR(owner.Damage(), before * 1.2f, 1e-3f);
    auto* shown = dynamic_cast<IDisplayedEffect*>(rage);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->EffectIconName(), "effect_icon_rage");
    EXPECT_EQ(shown->EffectName(), "DisplayedEffect_Rage_name");
}

// The two runs bracket the delay of 3.5 seconds: at 3.4 the hero is still dead, at 3.6 it is alive
// again. The revival uses the boost up, so a second death is final.
TEST_F(BoostsTest, ASecondChanceRevivesOnceAfterThreeAndAHalfSeconds) {
    BoostsManager& manager = MakeManager();
    TestHero& owner = MakeHero();
    BoostBase* boost = manager.GetBoost("SecondChance", owner);
    ASSERT_NE(boost, nullptr);
    owner.AddBoost(*boost);
    EXPECT_TRUE(boost->IsActive());
    // A tracked reference turns false once the engine has destroyed the boost, where the raw
    // pointer would be left dangling.
    const engine::Ref<BoostBase> alive(boost);

    owner.KillSelf();
    RunFor(3.4f);
    EXPECT_TRUE(owner.IsDeath());
    RunFor(0.2f);
    EXPECT_FALSE(owner.IsDeath());
    Step();
    EXPECT_FALSE(alive);
    EXPECT_FALSE(owner.IsBoostContains(typeid(SecondChanceBoost)));

    owner.KillSelf();
    RunFor(5);
    EXPECT_TRUE(owner.IsDeath());
}

// The revival was due 3.5 seconds after the death, but the hero is back after 1. By second 4 that
// moment has passed without using the boost up: the hero still carries it and its effect still
// shows as active, yet the next death is not answered.
TEST_F(BoostsTest, AHeroBroughtBackByOtherMeansKeepsTheBoostButItListensNoMore) {
    BoostsManager& manager = MakeManager();
    TestHero& owner = MakeHero();
    auto* boost = dynamic_cast<SecondChanceBoost*>(manager.GetBoost("SecondChance", owner));
    ASSERT_NE(boost, nullptr);
    owner.AddBoost(*boost);

    owner.KillSelf();
    RunFor(1);
    owner.Respawn();
    RunFor(3);
    EXPECT_TRUE(owner.IsBoostContains(typeid(SecondChanceBoost)));
    EXPECT_TRUE(boost->EffectIsActive());

    owner.KillSelf();
    RunFor(5);
    EXPECT_TRUE(owner.IsDeath());
}

// The boost watches the death of one owner at a time. After SetOwner() the first hero stays dead
// past the 3.5 seconds, and its death does not change the owner.
TEST_F(BoostsTest, ANewOwnerTakesOverTheDeathWatch) {
    BoostsManager& manager = MakeManager();
    TestHero& first = MakeHero();
    auto* boost = dynamic_cast<SecondChanceBoost*>(manager.GetBoost("SecondChance", first));
    ASSERT_NE(boost, nullptr);
    engine::GameObject& other = engine::GameObject::Create("Other");
    other.AddComponent<engine::AnimationController>(engine::AnimationController::Settings{"Hero"});
    TestHero& second = other.AddComponent<TestHero>();
    other.AddComponent<HeroAnimation>();
    // Must come before the death below, since it is what moves the watch from the first hero to
    // the second.
    boost->SetOwner(second);

    first.KillSelf();
    RunFor(4);
    EXPECT_TRUE(first.IsDeath());
    EXPECT_EQ(boost->Owner(), &second);
}

// The start panel's button of one boost, its pivots and texts.
class BoosterControlTest : public BoostsTest {
protected:
    // The pivots differ only in height, 0 for not chosen and 40 for chosen, so the button's y
    // alone tells which one it has reached. The manager is made before the closing step so that it
    // has started by the time a test runs.
    void SetUp() override {
        BoostsTest::SetUp();
        menu = &engine::GameObject::Create("Menu").AddComponent<MenuManager>();
        manager = &MakeManager();
        engine::GameObject& panel = engine::GameObject::Create("Booster");
        staticPivot = &Child(panel, "Static").GetTransform();
        activePivot = &Child(panel, "Active").GetTransform();
        staticPivot->SetPosition({0, 0, 0});
        activePivot->SetPosition({0, 40, 0});
        widgets.btn = &Child(panel, "Button").AddComponent<ui::Button>();
        widgets.count = &Child(panel, "Count").AddComponent<ui::Label>();
        widgets.title = &Child(panel, "Title").AddComponent<ui::Label>();
        widgets.icon = &Child(panel, "Icon").AddComponent<ui::Sprite>();
        selector = &Child(panel, "Selector").AddComponent<ui::Sprite>();
        widgets.selector = &selector->GetGameObject();
        widgets.staticStatePivot = staticPivot;
        widgets.activeStatePivot = activePivot;
        Step();
    }

    static engine::GameObject& Child(engine::GameObject& parent, const std::string& name) {
        return engine::GameObject::Create(name, &parent.GetTransform());
    }

    float ButtonHeight() const { return widgets.btn->GetTransform().Position().y; }
    // Chosen means the button is at the upper pivot, the selector is visible and the count hidden.
    // The margins allow for a movement or fade that ends a hair short of its goal.
    bool ShowsChosen() const {
        return ButtonHeight() > 39.9f && selector->Alpha() > 0.99f && widgets.count->Alpha() < 0.01f;
    }
    // Not the mere opposite of ShowsChosen(): a button halfway, at a height of 20, satisfies
    // neither, so a change that never finishes fails both checks.
    bool ShowsNotChosen() const {
        return ButtonHeight() < 0.1f && selector->Alpha() < 0.01f && widgets.count->Alpha() > 0.99f;
    }

    MenuManager* menu = nullptr;
    BoostsManager* manager = nullptr;
    engine::Transform* staticPivot = nullptr;
    engine::Transform* activePivot = nullptr;
    ui::Sprite* selector = nullptr;
    BoosterControl::Settings widgets;
};

// Init() reads the stored choice each time it is called. The same control shows Luck as not chosen
// at first and as chosen after the choice was changed behind its back and Init() called again.
TEST_F(BoosterControlTest, InitShowsTheBoostItsCountAndWhetherItIsChosen) {
    players->AddBoost("Luck", 3);
    BoosterControl control(widgets);
    control.Init(*manager->GetBoostById("Luck"));
    // Gives the move between pivots and the fades time to finish; the tests that check the shown
    // state wait this long before they do.
    RunFor(0.3f);
    EXPECT_EQ(widgets.icon->SpriteName(), "boost_luck");
    EXPECT_EQ(widgets.count->Text(), "3");
    EXPECT_TRUE(ShowsNotChosen());

    BoostsManager::SetBoostsForGame({"Rage", "Luck"});
    control.Init(*manager->GetBoostById("Luck"));
    RunFor(0.3f);
    EXPECT_TRUE(ShowsChosen());
}

// The first press appends the id after those already chosen, "Rage|Luck", and the second removes
// it and leaves the other in place. The count stays at 1 because choosing a boost does not spend
// it, and the shop does not open for a boost that is held.
TEST_F(BoosterControlTest, PressingAHeldBoostTogglesItInTheStoredChoice) {
    players->AddBoost("Luck", 1);
    players->AddBoost("Rage", 1);
    BoostsManager::SetBoostsForGame({"Rage"});
    BoosterControl control(widgets);
    control.Init(*manager->GetBoostById("Luck"));

    widgets.btn->Click();
    RunFor(0.3f);
    EXPECT_EQ(players->BoostsForGame(), "Rage|Luck");
    EXPECT_TRUE(ShowsChosen());

    widgets.btn->Click();
    RunFor(0.3f);
    EXPECT_EQ(players->BoostsForGame(), "Rage");
    EXPECT_TRUE(ShowsNotChosen());
    EXPECT_EQ(widgets.count->Text(), "1");
    EXPECT_EQ(MenuManager::CurrentState(), MenuStateEnum::GlobalMap);
}

// A press on a boost with a count of zero opens the shop on its boosters page and makes the
// control wait for the next purchase. The choice stays empty until that very boost is bought.
TEST_F(BoosterControlTest, ABoostNotHeldOpensTheShopAndIsChosenOnlyWhenItIsBought) {
    BoosterControl control(widgets);
    control.Init(*manager->GetBoostById("Luck"));
    widgets.btn->Click();
    Step();
    ASSERT_EQ(MenuManager::CurrentState(), MenuStateEnum::Shop);
    const auto* shop = dynamic_cast<const MenuManager::ShopStateData*>(&menu->Current());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Type(), ShopType::Boosters);
    EXPECT_EQ(players->BoostsForGame(), "");
    EXPECT_TRUE(control.IsWaitingForPurchase());

    // Another boost bought first ends the wait and chooses nothing.
    players->AddBoost("Rage", 1);
    EXPECT_FALSE(control.IsWaitingForPurchase());
    // The wait ended with the purchase of Rage, so buying Luck now is an ordinary purchase and
    // chooses nothing.
    players->AddBoost("Luck", 1);
    EXPECT_EQ(players->BoostsForGame(), "");

    // Luck has to be back at zero, or the press below would toggle it directly and not wait for a
    // purchase.
    ASSERT_TRUE(players->RemoveBoost("Luck", 1));
    widgets.btn->Click();
    players->AddBoost("Luck", 2);
    EXPECT_EQ(players->BoostsForGame(), "Luck");
    EXPECT_FALSE(control.IsWaitingForPurchase());
    // Bought again while already chosen: chosen once.
    control.TrySelectBooster("Luck", 3);
    EXPECT_EQ(players->BoostsForGame(), "Luck");
}

// Three ways to end a wait are tried: Relese(), a second Init() and the end of the control's life.
// After each one, buying the awaited boost must leave the choice empty.
TEST_F(BoosterControlTest, ReleasingOrInitialisingAgainEndsTheWaitOnTheShop) {
    for (const bool release : {true, false}) {
        BoostsManager::SetBoostsForGame({});
        BoosterControl control(widgets);
        control.Init(*manager->GetBoostById("Rage"));
        widgets.btn->Click();
        ASSERT_TRUE(control.IsWaitingForPurchase());
        if (release) {
            control.Relese();
        } else {
            control.Init(*manager->GetBoostById("Rage"));
        }
        EXPECT_FALSE(control.IsWaitingForPurchase());
        players->AddBoost("Rage", 1);
        EXPECT_EQ(players->BoostsForGame(), "") << (release ? "released" : "initialised again");
        // Brings Rage back to zero so that the next press, in the second round or in the block
        // after the loop, opens a wait again.
        ASSERT_TRUE(players->RemoveBoost("Rage", 1));
    }
    // A control gone while waiting leaves no handler behind.
    {
        // The control goes out of scope while it still waits. A handler left subscribed would run
        // on a destroyed object at the purchase below.
        BoosterControl control(widgets);
        control.Init(*manager->GetBoostById("Rage"));
        widgets.btn->Click();
    }
    players->AddBoost("Rage", 1);
    EXPECT_EQ(players->BoostsForGame(), "");
}

}  // namespace
}  // namespace tarnvale::test
