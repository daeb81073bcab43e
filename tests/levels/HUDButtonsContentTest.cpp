// The bundled ability bar and consumable buttons in the phone and tablet
// level panels: every reference resolves, and bound to a hero with the Bear's
// kit and a bundled bottle they show what the player would see.
#include <string>

#include <gtest/gtest.h>

#include "abilities/AbilitiesManager.h"
#include "abilities/AbilityBase.h"
#include "foundation/ui/ProgressControl.h"
#include "levels/AbilitiesPanelControl.h"
#include "levels/AbilityButton.h"
#include "levels/AbilityDescriptionPanelControl.h"
#include "levels/GamePanelControl.h"
#include "levels/HUDPanelControl.h"
#include "levels/ThingButton.h"
#include "levels/ThingsPanelControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/units/HeroTestSupport.h"
#include "units/HeroManager.h"

namespace tarnvale::test {
namespace {

// One bundled panel set that the tests run against: name becomes the suffix of the test's name,
// panels is the path given to Resources::Load.
struct LayoutCase {
    std::string name;
    std::string panels;
};

class HUDButtonsContentTest : public HeroFixture, public ::testing::WithParamInterface<LayoutCase> {
protected:
    // The layout's panel set, and the one T in it.
    template <class T>
    T* PlaceAndFind() {
        // Loads and instantiates the template, then searches the new object's tree. EXPECT is used
        // because GoogleTest's ASSERT macros need a function that returns void, so a failed load
        // comes back as null and the caller's ASSERT_NE ends the test.
        const auto templ = engine::Resources::Load(GetParam().panels);
        EXPECT_NE(templ, nullptr) << GetParam().panels;
        if (templ == nullptr) return nullptr;
        placed_ = &engine::Instantiate(*templ);
        const auto found = placed_->template GetComponentsInChildren<T>();
        EXPECT_EQ(found.size(), 1u);
        // With two matches the size check has already failed the test, yet the first is still
        // returned so that the remaining checks run.
        return found.empty() ? nullptr : found.front();
    }
    // The set hides its game panel and HUD until a game starts: shown here,
    // the buttons take presses.
    void ShowHud() {
        // Needs PlaceAndFind to have set placed_. The game panels are shown before the HUD panels,
        // and the short run gives both time to appear before a press.
        for (GamePanelControl* game : placed_->GetComponentsInChildren<GamePanelControl>(true)) game->Show();
        for (HUDPanelControl* hud : placed_->GetComponentsInChildren<HUDPanelControl>(true)) hud->Show();
        RunFor(0.3f);
    }

    engine::GameObject* placed_ = nullptr;
};

TEST_P(HUDButtonsContentTest, TheAbilityBarHasFourWholeButtonsAndShowsTheBearsKit) {
    engine::GameObject::Create("Abilities").AddComponent<AbilitiesManager>();
    auto* bar = PlaceAndFind<AbilitiesPanelControl>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->Buttons().size(), 4u);
    ASSERT_EQ(bar->Points().size(), 4u);
    for (const auto& held : bar->Buttons()) {
        const AbilityButton* button = held.Get();
        ASSERT_NE(button, nullptr);
        EXPECT_NE(button->BodyBtn(), nullptr);
        EXPECT_NE(button->LockProgress(), nullptr);
        EXPECT_NE(button->IconSprt(), nullptr);
        EXPECT_NE(button->ManaIdentifier(), nullptr);
        EXPECT_NE(button->TimerLbl(), nullptr);
    }
    for (const auto& point : bar->Points()) EXPECT_NE(point.Get(), nullptr);
    ASSERT_NE(bar->Description(), nullptr);
    EXPECT_NE(bar->Description()->NameLbl(), nullptr);
    EXPECT_NE(bar->Description()->ShortInfoLbl(), nullptr);
    EXPECT_NE(bar->Description()->DescriptionLbl(), nullptr);
    EXPECT_NE(bar->TargetInfoLbl(), nullptr);
    // A frame runs before ShowHud, so that start-up work in the placed set does not come after the
    // show and hide the panels again.
    Step();

    ShowHud();
    MakeHero().InitAbilities("BearAbilities");
    // Raised only after InitAbilities, so whoever listens gets a hero that already has its
    // abilities; the bar is expected to fill its bridges from this.
    HeroManager::OnHeroSpawned.Raise(*hero);
    RunFor(0.3f);
    ASSERT_FALSE(bar->CurrentBridges().empty());
    AbilityButton& first = *bar->CurrentBridges().front()->Button();
    ASSERT_TRUE(first.CurrentAbility()->IsOpen());
    EXPECT_EQ(first.IconSprt()->SpriteName(), first.CurrentAbility()->IconName());
    // Equal names do not prove that there is a picture: both could name a sprite the atlas lacks,
    // so validity is checked as well.
    EXPECT_TRUE(first.IconSprt()->IsValid()) << first.IconSprt()->Atlas() << " " << first.IconSprt()->SpriteName();
    EXPECT_TRUE(first.BodyBtn()->Target()->IsValid());

    // The button is held for 0.6 seconds before the description is read, and let go only after the
    // text has been copied.
    first.BodyBtn()->OnPointerPress(true);
    RunFor(0.6f);
    const std::string name = bar->Description()->NameLbl()->Text();
    EXPECT_EQ(name, first.CurrentAbility()->Name());
    // The comparison above would also pass if both sides carried the same placeholder for a text
    // that was not found, so the marker is looked for separately.
    EXPECT_EQ(name.find("[not_find]"), std::string::npos) << name;
    first.BodyBtn()->OnPointerPress(false);
    Step();
    EXPECT_FALSE(LogCapture().Contains("is missing"));
}

TEST_P(HUDButtonsContentTest, TheConsumablesHaveSixWholeButtonsAndShowABundledBottle) {
    auto* panel = PlaceAndFind<ThingsPanelControl>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Buttons().size(), 6u);
    for (const auto& held : panel->Buttons()) {
        const ThingButton* button = held.Get();
        ASSERT_NE(button, nullptr);
        EXPECT_NE(button->Button(), nullptr);
        EXPECT_NE(button->Icon(), nullptr);
        EXPECT_NE(button->Amount(), nullptr);
        EXPECT_NE(button->CounterObj(), nullptr);
        EXPECT_NE(button->Progress(), nullptr);
    }
    Step();

    MakeHero();
    ASSERT_TRUE(hero->CreateAndAddThing("LifeBottle", 5));
    ASSERT_TRUE(hero->CreateAndAddThing("LifeBottle", 5));
    HeroManager::OnHeroSpawned.Raise(*hero);
    RunFor(0.3f);
    // Two adds of the same bottle land on one button: its label reads 2, the number of bottles and
    // not the 5 passed with each, and the second button's icon stays at alpha 0.
    const ThingButton& shown = *panel->Buttons().front().Get();
    EXPECT_EQ(shown.Amount()->Text(), "2");
    EXPECT_TRUE(shown.Icon()->IsValid()) << shown.Icon()->Atlas() << " " << shown.Icon()->SpriteName();
    EXPECT_FLOAT_EQ(shown.Icon()->Alpha(), 1);
    EXPECT_FLOAT_EQ(panel->Buttons()[1].Get()->Icon()->Alpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(Layouts, HUDButtonsContentTest,
                         ::testing::Values(LayoutCase{"Phone", "UI/Level/PhonePanels"},
                                           LayoutCase{"Tablet", "UI/Level/TabletPanels"}),
                         [](const auto& tested) { return tested.param.name; });

}  // namespace
}  // namespace tarnvale::test
