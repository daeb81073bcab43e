/*
 * Checks how a shop building reacts to the hero coming near, to touches and to the lock set by the
 * HUD, and how the bar over it follows. The fixture puts an area detector and the building on one
 * object, records the building's events in a single list, and moves the hero in and out with GoTo.
 * Two states are kept apart throughout: whether the detector sees anybody, and whether the
 * building has lit up for the hero. Touches are raised through the input event and taps through
 * the bar's button, and both end in the same click event.
 */
#include "levels/Building.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/GamePersonInfoPanelControl.h"
#include "levels/HUDPanelControl.h"
#include "levels/ShopInfoBar.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/ui/Button.h"
#include "presentation/InputManager.h"
#include "tests/levels/InfoBarsTestSupport.h"
#include "tests/units/HeroTestSupport.h"
#include "units/AreaDetector.h"

namespace tarnvale::test {
namespace {

// A shop building at (6, 0, 6) whose detector sees every layer, so only the
// building itself tells the hero from anyone else; the hero starts well away.
class BuildingTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        // The panel is created before the building, which asks it for a shop bar.
        panel = &engine::GameObject::Create("InfoBars").AddComponent<GamePersonInfoPanelControl>(InfoBarTemplates());
        engine::GameObject& object = engine::GameObject::Create("Shop");
        object.GetTransform().SetPosition({6, 0, 6});
        engine::GameObject& walls = engine::GameObject::Create("Walls", &object.GetTransform());
        engine::GameObject& roof = engine::GameObject::Create("Roof", &object.GetTransform());
        elsewhere = &engine::GameObject::Create("Tree");
        engine::Renderer::Settings look;
        look.materialColor = {0.5f, 0.5f, 0.5f, 1};
        look.material.name = "ShopDark";
        look.material.SetFloat("_Glow", 0);
        mesh = &walls.AddComponent<engine::Renderer>(look);
        // A copy taken before the building exists, to compare with once the hero has left again.
        passive = mesh->CurrentMaterial();

        AreaDetector::Settings area;
        area.range = 2;
        object.AddComponent<AreaDetector>(area);
        Building::Settings settings;
        settings.shopType = ShopType::Consumable;
        // Touches on these parts count as touches on the shop.
        settings.parts = {engine::Ref<engine::GameObject>(&walls), engine::Ref<engine::GameObject>(&roof)};
        settings.mesh = mesh;
        settings.activeStateMaterial.name = "ShopLit";
        settings.activeStateMaterial.color = {1, 0.8f, 0.4f, 1};
        settings.activeStateMaterial.SetFloat("_Glow", 1);
        active = settings.activeStateMaterial;
        building = &object.AddComponent<Building>(settings);
        subscriptions.push_back(building->OnActivateShop.Subscribe([this](Building&) { events.push_back("on"); }));
        subscriptions.push_back(building->OnDeactivateShop.Subscribe([this] { events.push_back("off"); }));
        subscriptions.push_back(building->OnClickShop.Subscribe([this](Building&) { events.push_back("click"); }));
        MakeHero();
        // About 25 units from the shop with a detector range of 2, so each test begins with nobody
        // near.
        GoTo({-12, 0, -12});
    }
    void TearDown() override {
        subscriptions.clear();
        HeroFixture::TearDown();
    }

    void GoTo(const engine::Vector3& at) {
        ASSERT_TRUE(hero->BlinkTo(at));
        // A few steps for the detector to notice who came or went before the caller looks.
        Step(3);
    }
    static void Touch(engine::GameObject& object) { InputManager::OnTouchedToObject.Raise(object); }
    // The index follows the order of creation in SetUp: 0 is the walls and 1 is the roof. Another
    // number makes at() throw.
    engine::GameObject& Part(std::size_t which) const {
        return building->GetTransform().Children().at(which)->GetGameObject();
    }

    GamePersonInfoPanelControl* panel = nullptr;
    Building* building = nullptr;
    engine::Renderer* mesh = nullptr;
    engine::GameObject* elsewhere = nullptr;
    engine::Material passive;
    engine::Material active;
    std::vector<std::string> events;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(BuildingTest, TheHeroWalkingPastLightsItOnceAndLeavesItAsItWas) {
    EXPECT_EQ(panel->ShopInfoBuildings(), (std::vector<Building*>{building})) << "asked for its shop bar";
    EXPECT_EQ(building->ShopType(), ShopType::Consumable);
    EXPECT_FALSE(building->IsActive());

    // Half a unit from the shop's centre, well inside the range of 2.
    GoTo({6, 0, 6.5f});
    Step(10);
    EXPECT_TRUE(building->IsActive());
    EXPECT_EQ(mesh->CurrentMaterial(), active);
    EXPECT_EQ(events, (std::vector<std::string>{"on"})) << "once, however long he stays";

    GoTo({-12, 0, -12});
    EXPECT_FALSE(building->IsActive());
    EXPECT_EQ(mesh->CurrentMaterial(), passive);
    EXPECT_EQ(mesh->CurrentMaterial().GetFloat("_Glow"), 0.0f);
    // The renderer's own grey must come back too, and not just the material's name and glow.
    EXPECT_EQ(mesh->MaterialColor(), engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(events, (std::vector<std::string>{"on", "off"}));
}

TEST_F(BuildingTest, AnEnemyWalkingPastChangesNothing) {
    PlainPerson& enemy = MakeEnemy({-8, 0, 10});
    enemy.GetGameObject().AddComponent<engine::Collider>();
    Step(3);
    enemy.SetPosition({6, 0, 6});
    Step(5);
    // Being active only means that somebody is inside the area. Lighting up and the events are
    // kept for the hero, and so the list stays empty below.
    EXPECT_TRUE(building->IsActive()) << "the detector sees him";
    enemy.SetPosition({-8, 0, 10});
    Step(5);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(mesh->CurrentMaterial(), passive);
}

TEST_F(BuildingTest, AClickWithNobodyInsideOnlyLogsAndOneWithTheHeroNearReportsIt) {
    building->ClickShop();
    // The call reaches the shop and leaves its line in the log, but with nobody inside it goes no
    // further.
    EXPECT_TRUE(LogCapture().Contains("ClickShop"));
    Touch(Part(1));
    EXPECT_TRUE(events.empty());

    GoTo({6, 0, 6.5f});
    Touch(*elsewhere);
    EXPECT_EQ(events, (std::vector<std::string>{"on"})) << "a touch on something else is not the shop";
    Touch(Part(1));
    // A touch on a part and a direct call have the same effect, one click each.
    building->ClickShop();
    EXPECT_EQ(events, (std::vector<std::string>{"on", "click", "click"}));
}

TEST_F(BuildingTest, WhileTheHUDLocksTheShopTheHeroIsIgnoredAndTouchesToo) {
    HUDPanelControl::SetLockShowShopButton(true);
    GoTo({6, 0, 6.5f});
    // The detector goes on working under the lock; it is the reaction to the hero that is held
    // back.
    EXPECT_TRUE(building->IsActive());
    EXPECT_EQ(mesh->CurrentMaterial(), passive);
    // Clears the log so that a line found afterwards could only come from this touch.
    LogCapture().Clear();
    Touch(Part(0));
    EXPECT_FALSE(LogCapture().Contains("ClickShop")) << "the touch never reaches the shop";
    EXPECT_TRUE(events.empty());

    // Unlocked while he stands there: nothing until he comes again.
    HUDPanelControl::SetLockShowShopButton(false);
    // The hero is still inside, so the touch works at once, although the shop never lit up.
    // Leaving then raises an off with no on before it, and only the next visit lights the shop.
    Touch(Part(0));
    EXPECT_EQ(events, (std::vector<std::string>{"click"}));
    GoTo({-12, 0, -12});
    GoTo({6, 0, 6.5f});
    EXPECT_EQ(events, (std::vector<std::string>{"click", "off", "on"}));
    EXPECT_EQ(mesh->CurrentMaterial(), active);
}

// ---- the button over the shop ----------------------------------------------------------------

TEST_F(BuildingTest, TheShopBarFadesInAsTheHeroComesATapOpensTheShopAndItFadesAsHeLeaves) {
    ASSERT_EQ(panel->ShopInfoBars().size(), 1u);
    ShopInfoBar& bar = *panel->ShopInfoBars()[0];
    EXPECT_EQ(bar.Owner(), building);
    EXPECT_FLOAT_EQ(bar.Alpha(), 0) << "hidden while he is away";
    // The button can be pressed even while the bar is invisible, so it is the building that has to
    // refuse the tap.
    bar.BodyBtn()->Click();
    EXPECT_TRUE(events.empty()) << "nobody near: the building ignores it";

    GoTo({6, 0, 6.5f});
    // A full fade time, after which the bar must have reached its end value.
    RunFor(ShopInfoBar::kFade);
    EXPECT_FLOAT_EQ(bar.Alpha(), 1);
    bar.BodyBtn()->Click();
    EXPECT_EQ(events, (std::vector<std::string>{"on", "click"}));

    GoTo({-12, 0, -12});
    RunFor(ShopInfoBar::kFade);
    EXPECT_FLOAT_EQ(bar.Alpha(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"on", "click", "off"}));
}

TEST_F(BuildingTest, WhileTheHUDLocksTheShopATapOnTheBarDoesNothing) {
    ShopInfoBar& bar = *panel->ShopInfoBars().at(0);
    GoTo({6, 0, 6.5f});
    // Locked after the hero has come in, so the on event is already in the list and only the tap
    // is held back.
    HUDPanelControl::SetLockShowShopButton(true);
    LogCapture().Clear();
    bar.BodyBtn()->Click();
    EXPECT_FALSE(LogCapture().Contains("ClickShop"));
    EXPECT_EQ(events, (std::vector<std::string>{"on"}));
    HUDPanelControl::SetLockShowShopButton(false);
    // The lock does not make the building forget the hero: he has not moved, and the tap works
    // again straight away.
    bar.BodyBtn()->Click();
    EXPECT_EQ(events, (std::vector<std::string>{"on", "click"}));
}

}  // namespace
}  // namespace tarnvale::test
