/*
 * Drives the ability buttons with simulated pointer presses and checks what the player sees and
 * what the ability does. A press goes to the button, whose length decides the outcome on the
 * panel: a tap uses the ability on release, a long hold shows the shared description. In the other
 * direction the ability's remaining time reaches the label on the lock, and the hero's mana
 * switches a marker. The fixture builds the mode first and the buttons after it, because a button
 * finds its ability by id among those of the mode.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/tools/ActionExtension.h"
#include "foundation/ui/ProgressControl.h"
#include "online/MultiplayerAbilitiesPanelControl.h"
#include "online/MultiplayerAbilityButton.h"
#include "online/MultiplayerAbilityCreation.h"
#include "online/MultiplayerAbilityDescriptionPanelControl.h"
#include "online/MultiplayerModeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tests/units/EnemyTestSupport.h"
#include "units/Hero.h"
#include "units/HeroManager.h"

namespace tarnvale::test {
namespace {

// The mode with one ability, a hero rich enough to use it, and a row of
// two buttons with the description panel beside them.
class MultiplayerAbilityButtonsFixture : public EnemyFixture {
protected:
    // Builds from the inside out: the hero with 1000 mana, the ability, the mode that lists it,
    // then the row that needs both. Both buttons carry the same id and so share one ability, which
    // lets the tests compare what they show. Description and buttons have the row as their parent,
    // so their local positions can be compared directly. After the closing step the buttons are
    // ready without a call to Init.
    void SetUp() override {
        EnemyFixture::SetUp();
        engine::GameObject::Create("Heroes").AddComponent<HeroManager>();
        Warrior::Settings stats = HeroClass();
        stats.baseMaxMana = 1000;
        hero = &MakeHero(stats);
        HeroManager::SetCurrentHero(hero);
        hero->SetMana(1000);

        engine::GameObject& abilities = engine::GameObject::Create("Abilities");
        MultiplayerAbilityCreation::Settings creation;
        creation.id = "mp_creation";
        creation.abilityName = "MP_Ability_Creation_name";
        creation.abilityIconName = "effect_icon_ability_creation";
        ability = &engine::GameObject::Create("Creation", &abilities.GetTransform())
                       .AddComponent<MultiplayerAbilityCreation>(creation);
        MultiplayerModeManager::Settings mode;
        mode.abilities.emplace_back(ability);
        engine::GameObject::Create("Mode").AddComponent<MultiplayerModeManager>(mode);

        engine::GameObject& row = engine::GameObject::Create("Row");
        MultiplayerAbilityDescriptionPanelControl::Settings text;
        engine::GameObject& panel = engine::GameObject::Create("Description", &row.GetTransform());
        panel.AddComponent<ui::Panel>();
        text.nameLbl = &engine::GameObject::Create("Name", &panel.GetTransform()).AddComponent<ui::Label>();
        text.shortInfoLbl = &engine::GameObject::Create("Info", &panel.GetTransform()).AddComponent<ui::Label>();
        text.descriptionLbl = &engine::GameObject::Create("Text", &panel.GetTransform()).AddComponent<ui::Label>();
        description = &panel.AddComponent<MultiplayerAbilityDescriptionPanelControl>(text);
        first = &MakeButton(row, "mp_creation", {-100, 0, 0});
        second = &MakeButton(row, "mp_creation", {100, 0, 0});
        MultiplayerAbilitiesPanelControl::Settings settings;
        settings.abilites = {first, second};
        settings.description = description;
        row.AddComponent<MultiplayerAbilitiesPanelControl>(settings);
        Step();
    }

    // Gives the button the parts its settings point to, with the countdown label below the lock.
    // The label's object must keep the name "Seconds", since the helper that reads the countdown
    // looks it up by that name.
    MultiplayerAbilityButton& MakeButton(engine::GameObject& row, const std::string& id, const engine::Vector3& at) {
        engine::GameObject& object = engine::GameObject::Create("Button_" + id, &row.GetTransform());
        object.GetTransform().SetLocalPosition(at);
        object.AddComponent<ui::Button>();
        MultiplayerAbilityButton::Settings settings;
        settings.id = id;
        settings.iconSprt = &engine::GameObject::Create("Icon", &object.GetTransform()).AddComponent<ui::Sprite>();
        settings.manaIdentifier = &engine::GameObject::Create("Mana", &object.GetTransform());
        engine::GameObject& lock = engine::GameObject::Create("Lock", &object.GetTransform());
        ProgressControl::Settings spinner;
        spinner.progressSprite = &engine::GameObject::Create("Spin", &lock.GetTransform()).GetTransform();
        spinner.progressSprite->GetGameObject().AddComponent<ui::Sprite>();
        spinner.timerLbl = &engine::GameObject::Create("Seconds", &lock.GetTransform()).AddComponent<ui::Label>();
        settings.lockPrg = &lock.AddComponent<ProgressControl>(spinner);
        return object.AddComponent<MultiplayerAbilityButton>(settings);
    }

    // Holds the button for `frames` frames, then lets go for one.
    void Press(MultiplayerAbilityButton& button, int frames) {
        button.Button()->OnPointerPress(true);
        Step(frames);
        button.Button()->OnPointerPress(false);
        Step();
    }

    // Reads the label's text whether or not the lock is shown, so the text can still be checked on
    // the frame in which the lock hides.
    static std::string Seconds(MultiplayerAbilityButton& button) {
        return button.LockPrg()
            ->GetGameObject()
            .GetTransform()
            .Find("Seconds")
            ->GetGameObject()
            .GetComponent<ui::Label>()
            ->Text();
    }

    TestHero* hero = nullptr;
    MultiplayerAbilityCreation* ability = nullptr;
    MultiplayerAbilityDescriptionPanelControl* description = nullptr;
    MultiplayerAbilityButton* first = nullptr;
    MultiplayerAbilityButton* second = nullptr;
};

// The hold lasts frameStep * timeScale * frames in game time, and isLong is expected from 1 s on.
// Four frames of 0.25 s make exactly 1 s and are long, nine of 0.1 s make 0.9 s and are not. At
// double speed two frames of 0.25 s are already enough.
struct PressCase {
    const char* name;
    float frameStep;
    float timeScale;
    int frames;
    bool isLong;
};

// How long a hold lasts in game time decides between a use and the description.
class MultiplayerAbilityPressTest : public MultiplayerAbilityButtonsFixture,
                                    public ::testing::WithParamInterface<PressCase> {
protected:
    void Configure(engine::RuntimeOptions& options) override { options.frameStep = GetParam().frameStep; }
};

// The ability must stay idle during the hold for both outcomes, since the length is known on
// release. The panel may still be on its way in or out, so the moving and the settled state are
// both accepted. A tap takes the cost from the 1000 mana, a long hold leaves them whole.
TEST_P(MultiplayerAbilityPressTest, ALongHoldShowsTheDescriptionAndATapUsesTheAbilityOnRelease) {
    const PressCase& tested = GetParam();
    engine::Time::SetTimeScale(tested.timeScale);
    first->Button()->OnPointerPress(true);
    Step(tested.frames);
    EXPECT_FALSE(ability->IsActive()) << "nothing is used while the finger is down";
    EXPECT_EQ(description->State() == PanelControl::VisualState::Showing ||
                  description->State() == PanelControl::VisualState::Show,
              tested.isLong);
    first->Button()->OnPointerPress(false);
    Step();
    EXPECT_EQ(ability->IsActive(), !tested.isLong);
    EXPECT_EQ(hero->Mana(), tested.isLong ? 1000 : 1000 - ability->ManaCost());
    if (tested.isLong) {
        EXPECT_EQ(description->NameLbl()->Text(), ability->Name());
        EXPECT_TRUE(description->State() == PanelControl::VisualState::Hidding ||
                    description->State() == PanelControl::VisualState::Hide)
            << "the lifted finger hides it";
    }
    // The time scale is static and would carry over into later tests. The checks above are
    // EXPECTs, which go on after a failure, so this line is still reached; an ASSERT there would
    // skip it.
    engine::Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(
    Holds, MultiplayerAbilityPressTest,
    ::testing::Values(PressCase{"ExactlyOneSecond", 0.25f, 1, 4, true}, PressCase{"NineTenths", 0.1f, 1, 9, false},
                      PressCase{"OneShortFrame", 0.25f, 1, 1, false}, PressCase{"TwoSeconds", 0.25f, 1, 8, true},
                      PressCase{"HalfASecondAtDoubleSpeed", 0.25f, 2, 2, true},
                      PressCase{"AQuarterSecondAtDoubleSpeed", 0.25f, 2, 1, false}),
    [](const ::testing::TestParamInfo<PressCase>& tested) { return std::string(tested.param.name); });

TEST_F(MultiplayerAbilityButtonsFixture, InitShowsTheIconAndHidesTheLock) {
    EXPECT_EQ(first->IconSprt()->SpriteName(), "effect_icon_ability_creation");
    EXPECT_FALSE(first->LockPrg()->IsOn());
    EXPECT_EQ(first->CurrentAbility(), ability);
}

struct CountdownCase {
    const char* name;
    float remaining;
    const char* shown;
};

class MultiplayerAbilityCountdownTest : public MultiplayerAbilityButtonsFixture,
                                        public ::testing::WithParamInterface<CountdownCase> {};

// Hands the remaining time straight to the ability without a cooldown running, and both buttons
// must follow since they share it. 3.4 shows as 3 and 3.5 as 4; 0.4 rounds to 0, which is shown as
// an empty text.
TEST_P(MultiplayerAbilityCountdownTest, ShowsTheRemainingTimeRoundedToWholeSeconds) {
    ability->OwnerRemainingTime(GetParam().remaining);
    EXPECT_EQ(Seconds(*first), GetParam().shown);
    EXPECT_EQ(Seconds(*second), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Remaining, MultiplayerAbilityCountdownTest,
    ::testing::Values(CountdownCase{"ThreePointFour", 3.4f, "3"}, CountdownCase{"ThreePointFive", 3.5f, "4"},
                      CountdownCase{"NearlyNothing", 0.4f, ""}, CountdownCase{"Twenty", 20.0f, "20"}),
    [](const ::testing::TestParamInfo<CountdownCase>& tested) { return std::string(tested.param.name); });

TEST_F(MultiplayerAbilityButtonsFixture, TheLockShowsOnlyWhileTheAbilityCoolsDown) {
    Press(*first, 1);
    ASSERT_TRUE(ability->IsActive());
    EXPECT_FALSE(first->LockPrg()->IsOn()) << "no lock during the owner effect";
    std::vector<std::string> seen;
    while (ability->IsActive()) Step();
    EXPECT_TRUE(first->LockPrg()->IsOn());
    bool ended = false;
    // The bound of 3000 frames makes a lock that stays on fail at the assertion below instead of
    // hanging the test. The text is noted before the lock is looked at, so the last entry belongs
    // to the frame in which it hides.
    for (int frame = 0; frame < 3000 && !ended; ++frame) {
        Step();
        seen.push_back(Seconds(*first));
        ended = !first->LockPrg()->IsOn();
    }
    ASSERT_TRUE(ended);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "20");
    EXPECT_NE(std::find(seen.begin(), seen.end(), "1"), seen.end());
    EXPECT_EQ(seen.back(), "") << "the last frames give 0, which shows nothing, then the lock hides";
    EXPECT_TRUE(ability->CanActive());
}

// The marker stands for too little mana: it is on at one below the cost and off at exactly the
// cost. The test announces each change itself after SetMana, as the button listens to the
// manager's event.
TEST_F(MultiplayerAbilityButtonsFixture, TheManaMarkerFollowsTheHerosMana) {
    hero->SetMana(ability->ManaCost() - 1);
    ActionExtension::SafeInvoke(HeroManager::OnHeroManaChanged, *hero, hero->Mana(), 1000);
    EXPECT_TRUE(first->ManaIdentifier()->ActiveSelf());
    hero->SetMana(ability->ManaCost());
    ActionExtension::SafeInvoke(HeroManager::OnHeroManaChanged, *hero, hero->Mana(), 1000);
    EXPECT_FALSE(first->ManaIdentifier()->ActiveSelf());
}

// There is one panel for two buttons at x = -100 and x = 100, so its position tells which button
// it was opened for. The frame step is left at its default here; 70 frames have to make a long
// hold, and 10 have to be enough for the panel to hide. Neither hold may use the ability.
TEST_F(MultiplayerAbilityButtonsFixture, HoldingTheOtherButtonMovesTheOneDescriptionThere) {
    first->Button()->OnPointerPress(true);
    Step(70);
    EXPECT_EQ(description->LocalPosition(), first->LocalPosition());
    first->Button()->OnPointerPress(false);
    Step(10);
    second->Button()->OnPointerPress(true);
    Step(70);
    EXPECT_EQ(description->LocalPosition(), second->LocalPosition());
    EXPECT_NE(description->State(), PanelControl::VisualState::Hide);
    second->Button()->OnPointerPress(false);
    Step(10);
    EXPECT_EQ(description->State(), PanelControl::VisualState::Hide);
    EXPECT_FALSE(ability->IsActive());
}

// This row has no panel control, so Init is called by hand. The id is not among the mode's
// abilities, and the button has to cope with finding nothing. One counter serves both events, so
// the tap of 1 frame and the hold of 200 must both go unreported.
TEST_F(MultiplayerAbilityButtonsFixture, AButtonWithoutItsAbilityStaysBlankAndReportsNoPress) {
    engine::GameObject& row = engine::GameObject::Create("OtherRow");
    MultiplayerAbilityButton& orphan = MakeButton(row, "mp_unknown", {0, 0, 0});
    int presses = 0;
    auto clicked = orphan.OnClicked.Subscribe([&](MultiplayerAbilityButton&) { ++presses; });
    auto held = orphan.OnClampedStarted.Subscribe([&](MultiplayerAbilityButton&) { ++presses; });
    orphan.Init();
    Step();
    Press(orphan, 1);
    Press(orphan, 200);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(orphan.IconSprt()->SpriteName(), "");
    EXPECT_EQ(orphan.CurrentAbility(), nullptr);
    EXPECT_FALSE(ability->IsActive());
}

}  // namespace
}  // namespace tarnvale::test
