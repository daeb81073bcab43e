// The ability bar against a hero with real ability copies: which abilities
// get buttons and where they stand, the lock after an animation start, the
// cooldown seconds, the long press and the hero's death.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "abilities/AbilitiesManager.h"
#include "abilities/AbilityCooldownBase.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/Timer.h"
#include "foundation/ui/ProgressControl.h"
#include "levels/AbilitiesPanelControl.h"
#include "levels/AbilityButton.h"
#include "levels/AbilityDescriptionPanelControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "profile/LocalizationManager.h"
#include "tests/foundation/ui/ProgressControlTestSupport.h"
#include "tests/units/HeroTestSupport.h"
#include "units/HeroManager.h"

namespace tarnvale::test {
namespace {

// An ability of a chosen kind that starts its animation and cools down at once.
class BarTestAbility final : public AbilityCooldownBase {
public:
    using Settings = AbilityBase::Settings;
    // Set from outside once the component exists, not through the settings, so Type() answers
    // First until RegisterKit assigns it.
    AttackTypeEnum kind = AttackTypeEnum::First;
    // Counts each call of Run, while runs counts those that got past CanActive. Asked 1 with runs
    // 0 means the tap arrived and the ability refused; asked unchanged means the bar held the tap
    // back.
    int asked = 0;
    int runs = 0;
    int stops = 0;
    int resets = 0;
    int stateUpdates = 0;
    AttackTypeEnum Type() const override { return kind; }
    bool Run() override {
        ++asked;
        if (!CanActive()) return false;
        ++runs;
        // The animation start is what locks the bar, for the entry's lockTime; the cooldown length
        // comes from the COOLDOWN value of the kit. Both begin before the base Run, whose answer
        // is returned.
        StartAnimation(Type());
        StartCooldown(Parameters().Cooldown());
        return AbilityBase::Run();
    }
    void Stop() override {
        ++stops;
        // Passed on to the base after counting, as in Reset, so the death test sees real state
        // change and not just the counters.
        AbilityCooldownBase::Stop();
    }
    void Reset() override {
        ++resets;
        AbilityCooldownBase::Reset();
    }
    // Counts the call and leaves out the base version, so a test can tell that the bar asked for
    // an update but not what the update would do.
    void UpdateState() override { ++stateUpdates; }
};

// Its Default type marks it as no attack of the bar: it is part of the kit, yet must take neither
// a button nor a bridge.
class BarTestPassive final : public AbilityBase {
public:
    using Settings = AbilityBase::Settings;
    AttackTypeEnum Type() const override { return AttackTypeEnum::Default; }
};

// Times are in seconds. manaCost comes last with a default, so an entry of four values costs no
// mana.
struct KitEntry {
    AttackTypeEnum kind;
    bool open;
    float lockTime;
    float cooldown;
    int manaCost = 0;
};

// Used both to register the template and in InitAbilities, which have to agree for the hero to
// find its kit.
constexpr const char* kBarKit = "BarTestAbilities";

// Keys and values pair up by position and the values are text: a cooldown of 5 with a mana cost of
// 30 gives MANA_COST "30" and COOLDOWN "5.000000". Swapping one list without the other would swap
// the meanings.
tarnvale::Parameters BarValues(float cooldown, int manaCost) {
    return nlohmann::json{{"keys", {"MANA_COST", "COOLDOWN"}},
                          {"values", {std::to_string(manaCost), std::to_string(cooldown)}}}
        .get<tarnvale::Parameters>();
}

// The kit as an ability template: a passive one first, then the entries in
// their order (the manager sorts by priority).
void RegisterKit(const std::vector<KitEntry>& entries) {
    engine::Template templ;
    templ.name = kBarKit;
    // Entries are captured by value, because the builder runs after RegisterKit has returned and a
    // reference to the caller's list would be dangling by then.
    templ.build = [entries](engine::GameObject& root) {
        BarTestPassive::Settings passive;
        passive.id = "passive";
        passive.isOpen = true;
        engine::GameObject::Create("Passive", &root.GetTransform()).AddComponent<BarTestPassive>(passive);
        int priority = 1;
        for (const KitEntry& entry : entries) {
            BarTestAbility::Settings settings;
            // Built before the next line raises the counter, so id and priority agree: the first
            // entry is "ability1" with priority 1.
            settings.id = "ability" + std::to_string(priority);
            settings.priority = priority++;
            settings.isOpen = entry.open;
            settings.lockTime = entry.lockTime;
            settings.abilityName = "Abilities_Bear_Rage_name";
            settings.abilityDescription = "Abilities_Bear_Rage_description";
            settings.abilityIconName = "ability_icon_bear_rage";
            settings.baseValue = BarValues(entry.cooldown, entry.manaCost);
            // AddComponent returns the new ability, and its kind is assigned only then; code that
            // reads Type() while the component is being added would still see First.
            engine::GameObject::Create(settings.id, &root.GetTransform()).AddComponent<BarTestAbility>(settings).kind =
                entry.kind;
        }
    };
    engine::Resources::RegisterTemplate(std::string(AbilitiesManager::kAbilitiesPath) + kBarKit, templ);
}

class AbilityBarTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        engine::GameObject::Create("Abilities").AddComponent<AbilitiesManager>();
    }

    // Works from the children up, since the settings hold pointers to parts that must exist first.
    // The panel on the root carries the alpha that the tests read for the button's fade.
    AbilityButton& MakeButton(int index) {
        engine::GameObject& root = engine::GameObject::Create("Button" + std::to_string(index));
        root.AddComponent<ui::Panel>();
        ui::Sprite& frame = engine::GameObject::Create("Body", &root.GetTransform()).AddComponent<ui::Sprite>();
        ui::Button::Settings body;
        body.target = &frame;
        ui::Button& button = frame.GetGameObject().AddComponent<ui::Button>(body);
        // Also brings the label with the seconds, which the countdown test finds by searching the
        // button's children.
        ProgressControl& lock = MakeCountdown(root.GetTransform(), "Lock");
        engine::GameObject& mana = engine::GameObject::Create("Mana", &root.GetTransform());
        mana.AddComponent<ui::Sprite>();
        AbilityButton::Settings settings;
        settings.bodyBtn = &button;
        settings.lockPrg = &lock;
        settings.iconSprt = &engine::GameObject::Create("Icon", &root.GetTransform()).AddComponent<ui::Sprite>();
        settings.manaIdentifier = &mana;
        // A recognisable name put in beforehand, so a test can see that binding an ability outside
        // a level leaves the atlas alone.
        settings.iconSprt.Get()->SetAtlas("TemplateAtlas");
        return root.AddComponent<AbilityButton>(settings);
    }

    // Appends to buttons and points without clearing them, so call it once in a test; after a
    // second call the low indexes would still mean the first bar's buttons.
    AbilitiesPanelControl& MakeBar(int buttonCount = 4) {
        AbilitiesPanelControl::Settings settings;
        for (int i = 0; i < buttonCount; ++i) {
            buttons.push_back(&MakeButton(i));
            settings.buttons.emplace_back(buttons.back());
            points.push_back(&engine::GameObject::Create("Point" + std::to_string(i)).GetTransform());
            settings.points.emplace_back(points.back());
        }
        engine::GameObject& descriptionObject = engine::GameObject::Create("Description");
        descriptionObject.AddComponent<ui::Panel>();
        AbilityDescriptionPanelControl::Settings description;
        description.nameLbl =
            &engine::GameObject::Create("Name", &descriptionObject.GetTransform()).AddComponent<ui::Label>();
        description.shortInfoLbl =
            &engine::GameObject::Create("Info", &descriptionObject.GetTransform()).AddComponent<ui::Label>();
        description.descriptionLbl =
            &engine::GameObject::Create("Text", &descriptionObject.GetTransform()).AddComponent<ui::Label>();
        settings.description = &descriptionObject.AddComponent<AbilityDescriptionPanelControl>(description);
        hint = &engine::GameObject::Create("TargetHint");
        settings.targetInfoLbl = hint;
        bar = &engine::GameObject::Create("Bar").AddComponent<AbilitiesPanelControl>(settings);
        // Gives the new components a frame before a test announces a hero.
        Step();
        return *bar;
    }

    // The hero with the kit, announced as a spawn.
    TestHero& SpawnHeroWithKit(const std::vector<KitEntry>& entries) {
        // The order matters: the template is registered before InitAbilities asks for it, and the
        // abilities exist before the spawn is raised. The bar must have been made earlier, or it
        // would miss the event and bind nothing.
        RegisterKit(entries);
        TestHero& made = MakeHero();
        made.InitAbilities(kBarKit);
        HeroManager::OnHeroSpawned.Raise(made);
        Step();
        return made;
    }

    // The index is a button's place in buttons, which follows the kit's order and not the points
    // on screen. The button must have an ability bound, as the pointer is dereferenced unchecked;
    // the cast holds because passives get no button.
    BarTestAbility& AbilityOf(int button) { return static_cast<BarTestAbility&>(*buttons[button]->CurrentAbility()); }

    // Press, wait, release, then one step for the release to take effect. The tests below place
    // the line between a tap and a long press: 0.4 seconds still runs the ability, 0.6 shows the
    // description.
    void Hold(AbilityButton& button, float seconds) {
        button.BodyBtn()->OnPointerPress(true);
        RunFor(seconds);
        button.BodyBtn()->OnPointerPress(false);
        Step();
    }
    void Tap(AbilityButton& button) { Hold(button, 0.1f); }

    AbilityDescriptionPanelControl& Description() { return *bar->Description(); }

    std::vector<AbilityButton*> buttons;
    std::vector<engine::Transform*> points;
    engine::GameObject* hint = nullptr;
    AbilitiesPanelControl* bar = nullptr;
};

TEST_F(AbilityBarTest, APassiveAndThreeActiveAbilitiesGetThreeButtonsInTheirOrderAndTheFourthStaysFree) {
    MakeBar(4);
    SpawnHeroWithKit({{AttackTypeEnum::First, true, 1, 5},
                      {AttackTypeEnum::Second, true, 1, 5},
                      {AttackTypeEnum::Third, true, 1, 5}});
    // The kit holds four abilities with the passive one, so three bridges show that it was passed
    // over.
    ASSERT_EQ(bar->CurrentBridges().size(), 3u);
    const AttackTypeEnum expected[] = {AttackTypeEnum::First, AttackTypeEnum::Second, AttackTypeEnum::Third};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(buttons[i]->CurrentAbility(), nullptr) << i;
        EXPECT_EQ(buttons[i]->CurrentAbility()->Type(), expected[i]) << i;
        EXPECT_EQ(buttons[i]->GetTransform().Parent(), points[i]) << i;
        EXPECT_TRUE(buttons[i]->IsEnable()) << i;
        EXPECT_EQ(buttons[i]->IconSprt()->SpriteName(), "ability_icon_bear_rage");
        // Outside a level there is no ability atlas: the template's stays.
        EXPECT_EQ(buttons[i]->IconSprt()->Atlas(), "TemplateAtlas");
    }
    EXPECT_EQ(buttons[3]->CurrentAbility(), nullptr);
}

TEST_F(AbilityBarTest, OpenAbilitiesStandFirstByKindAndAClosedOneAfterThemUnseen) {
    MakeBar(4);
    SpawnHeroWithKit({{AttackTypeEnum::Third, true, 1, 5},
                      {AttackTypeEnum::First, false, 1, 5},
                      {AttackTypeEnum::Second, true, 1, 5}});
    // Bound in list order, placed in sorted order.
    EXPECT_EQ(buttons[0]->CurrentAbility()->Type(), AttackTypeEnum::Third);
    EXPECT_EQ(buttons[1]->CurrentAbility()->Type(), AttackTypeEnum::First);
    EXPECT_EQ(buttons[2]->CurrentAbility()->Type(), AttackTypeEnum::Second);
    // Open ones are placed by kind, then the closed one. Second goes to point 0, Third to point 1,
    // and the closed First to point 2 although its kind would put it in front.
    EXPECT_EQ(buttons[2]->GetTransform().Parent(), points[0]);
    EXPECT_EQ(buttons[0]->GetTransform().Parent(), points[1]);
    EXPECT_EQ(buttons[1]->GetTransform().Parent(), points[2]);
    // Leaves time for the fades to finish, so the alphas can be compared with exactly 0 and 1.
    RunFor(0.3f);
    EXPECT_FALSE(buttons[1]->IsEnable());
    EXPECT_FLOAT_EQ(buttons[1]->GetComponent<ui::Panel>()->Alpha(), 0);
    EXPECT_FLOAT_EQ(buttons[0]->GetComponent<ui::Panel>()->Alpha(), 1);

    // A tap on the closed one runs nothing.
    Tap(*buttons[1]);
    EXPECT_EQ(AbilityOf(1).runs, 0);
    // Opened during the level, it fades in and runs.
    AbilityOf(1).LevelUp();
    RunFor(0.3f);
    EXPECT_TRUE(buttons[1]->IsEnable());
    EXPECT_FLOAT_EQ(buttons[1]->GetComponent<ui::Panel>()->Alpha(), 1);
    Tap(*buttons[1]);
    EXPECT_EQ(AbilityOf(1).runs, 1);
}

TEST_F(AbilityBarTest, AnAnimationStartLocksEveryButtonAndTheUnlockKeepsARunningCooldownShown) {
    MakeBar(3);
    // The first one's lock outlasts nothing; the second's lock is shorter than its cooldown.
    SpawnHeroWithKit({{AttackTypeEnum::First, true, 1, 0.5f},
                      {AttackTypeEnum::Second, true, 1.5f, 6},
                      {AttackTypeEnum::Third, true, 1, 5}});
    // Starts a lock of 1.5 seconds and a cooldown of 6 on the middle button; its neighbours are
    // locked without having run.
    Tap(*buttons[1]);
    ASSERT_EQ(AbilityOf(1).runs, 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(bar->CurrentBridges()[i]->IsLock()) << i;
        EXPECT_TRUE(buttons[i]->LockProgress()->IsOn()) << i;
    }
    // Locked: the others ignore taps though they are ready.
    Tap(*buttons[2]);
    EXPECT_EQ(AbilityOf(2).runs, 0);

    // Together with the tap above this passes the 1.5 second lock but leaves over 4 seconds of the
    // cooldown. The middle button therefore stays covered while the other two are uncovered.
    RunFor(1.6f);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(bar->CurrentBridges()[i]->IsLock()) << i;
    EXPECT_TRUE(buttons[1]->LockProgress()->IsOn());
    EXPECT_FALSE(buttons[0]->LockProgress()->IsOn());
    EXPECT_FALSE(buttons[2]->LockProgress()->IsOn());
    // A bridge lets go of its timer when the lock ends, so none is left over to unlock a later
    // lock too early.
    for (const auto& bridge : bar->CurrentBridges()) EXPECT_EQ(bridge->LockTimer(), nullptr);

    // The same tap that was ignored above now runs, which shows that the lock was what held it
    // back.
    Tap(*buttons[2]);
    EXPECT_EQ(AbilityOf(2).runs, 1);
    // The tap asked the other abilities to drop a pending aim.
    EXPECT_GE(AbilityOf(0).stateUpdates, 1);
}

TEST_F(AbilityBarTest, ALockTimeOfZeroIsRefusedSoTheBarNeverStaysLocked) {
    MakeBar(2);
    SpawnHeroWithKit({{AttackTypeEnum::First, true, 0, 5}, {AttackTypeEnum::Second, true, 1, 5}});
    Tap(*buttons[0]);
    ASSERT_EQ(AbilityOf(0).runs, 1);
    // The tapped ability still runs with a lockTime of 0; just the lock is turned down and logged,
    // so the second button can be used at once.
    EXPECT_FALSE(bar->CurrentBridges()[1]->IsLock());
    EXPECT_TRUE(LogCapture().Contains("refused a lock of 0 seconds"));
    Tap(*buttons[1]);
    EXPECT_EQ(AbilityOf(1).runs, 1);
}

TEST_F(AbilityBarTest, OnceTheGameIsOverNoPressRunsAnAbilityOrShowsItsDescription) {
    engine::GameObject::Create("Game").AddComponent<GameManager>();
    MakeBar(1);
    SpawnHeroWithKit({{AttackTypeEnum::First, true, 1, 5}});
    GameManager::Instance()->StartGame();
    Tap(*buttons[0]);
    ASSERT_EQ(AbilityOf(0).runs, 1);
    // The lock and the cooldown out of the way, only the game's end can refuse.
    RunFor(1.2f);
    // The 1.2 seconds cover the lock of 1 but not the cooldown of 5, which the reset ends. Without
    // it a refusal below could be the cooldown's doing.
    AbilityOf(0).Reset();
    GameManager::Instance()->LoseGame();
    Tap(*buttons[0]);
    Hold(*buttons[0], 0.6f);
    // Still the one call from before the loss: neither the tap nor the hold got as far as Run.
    EXPECT_EQ(AbilityOf(0).asked, 1);
    EXPECT_NE(Description().State(), PanelControl::VisualState::Show);
}

// The name becomes the test's suffix; remaining is the time in seconds handed to the bar and shown
// is the label's exact text.
struct AbilityCountdownCase {
    std::string name;
    float remaining;
    std::string shown;
};

class AbilityBarCountdownTest : public AbilityBarTest, public ::testing::WithParamInterface<AbilityCountdownCase> {};

TEST_P(AbilityBarCountdownTest, TheCooldownShowsItsSecondsRoundedHalfUp) {
    MakeBar(1);
    SpawnHeroWithKit({{AttackTypeEnum::First, true, 1, 5}});
    // Raised by hand instead of waiting for a cooldown, so the exact fraction reaches the label.
    // 2.5 is the telling case: half up gives "3", rounding to even would give "2".
    AbilityOf(0).OnAbilityCooldownRemainingTimeChange.Raise(GetParam().remaining);
    // Holds for 0.4 as well: the button stays covered though the rounded 0 leaves the label blank.
    EXPECT_TRUE(buttons[0]->LockProgress()->IsOn());
    const auto* seconds = buttons[0]->GetGameObject().GetComponentInChildren<ui::Label>();
    ASSERT_NE(seconds, nullptr);
    EXPECT_EQ(seconds->Text(), GetParam().shown);
    AbilityOf(0).OnAbilityCooldownEnded.Raise(AbilityOf(0));
    EXPECT_FALSE(buttons[0]->LockProgress()->IsOn());
}

INSTANTIATE_TEST_SUITE_P(Seconds, AbilityBarCountdownTest,
                         ::testing::Values(AbilityCountdownCase{"TwoPointFourShowsTwo", 2.4f, "2"},
                                           AbilityCountdownCase{"TwoPointFiveShowsThree", 2.5f, "3"},
                                           AbilityCountdownCase{"BelowAHalfShowsNothing", 0.4f, ""}),
                         [](const auto& tested) { return tested.param.name; });

TEST_F(AbilityBarTest, AHoldShowsTheLocalisedDescriptionAndItsReleaseRunsNothing) {
    MakeBar(1);
    SpawnHeroWithKit({{AttackTypeEnum::First, true, 1, 5}});
    // Pressed without Hold, because the description has to be read while the button is still down.
    buttons[0]->BodyBtn()->OnPointerPress(true);
    RunFor(0.6f);
    EXPECT_EQ(Description().State(), PanelControl::VisualState::Show);
    const std::string name = Description().NameLbl()->Text();
    EXPECT_EQ(name, LocalizationManager::GetText("Abilities_Bear_Rage_name"));
    // The comparison above would also hold for a key that has no text, since both sides would get
    // the same answer. This check and the next rule out the marker and the bare key.
    EXPECT_EQ(name.find("[not_find]"), std::string::npos) << name;
    EXPECT_NE(name, "Abilities_Bear_Rage_name");
    const std::string text = Description().DescriptionLbl()->Text();
    EXPECT_EQ(text.find("[not_find]"), std::string::npos) << text;
    EXPECT_FALSE(text.empty());
    // The 5 is the entry's cooldown; its lock is 1 and its mana cost 0.
    EXPECT_NE(Description().ShortInfoLbl()->Text().find("5"), std::string::npos)
        << Description().ShortInfoLbl()->Text();

    buttons[0]->BodyBtn()->OnPointerPress(false);
    // Time for the panel to finish hiding, as the state is compared with Hide itself.
    RunFor(0.3f);
    EXPECT_EQ(AbilityOf(0).runs, 0);
    EXPECT_EQ(Description().State(), PanelControl::VisualState::Hide);
}

TEST_F(AbilityBarTest, AShortHoldRunsTheAbilityWithoutTheDescription) {
    MakeBar(1);
    SpawnHeroWithKit({{AttackTypeEnum::First, true, 1, 5}});
    Hold(*buttons[0], 0.4f);
    EXPECT_EQ(AbilityOf(0).runs, 1);
    EXPECT_TRUE(LogCapture().Contains("AbilitiesPanelControl RunAbility() the hero uses " + AbilityOf(0).Id()));
    EXPECT_NE(Description().State(), PanelControl::VisualState::Show);
    // Showing is checked too, since a panel that had begun to appear would not be at Show yet.
    EXPECT_NE(Description().State(), PanelControl::VisualState::Showing);
}

TEST_F(AbilityBarTest, TheHerosDeathStopsAndResetsEveryAbilityAndHidesTheTargetHint) {
    MakeBar(2);
    TestHero& owner = SpawnHeroWithKit({{AttackTypeEnum::First, true, 0.5f, 8}, {AttackTypeEnum::Second, true, 1, 5}});
    Tap(*buttons[0]);
    // Outlasts the 0.5 second lock and leaves most of the 8 second cooldown, so the death has a
    // running cooldown to clear.
    RunFor(0.6f);
    ASSERT_TRUE(AbilityOf(0).IsCoolingDown());
    // Selecting an ability that waits for a target brings up the hint, which the death must then
    // take away.
    AbilityOf(1).AbilitySelected();
    EXPECT_TRUE(hint->ActiveSelf());

    owner.KillSelf();
    Step();
    for (int i = 0; i < 2; ++i) {
        // Exactly one call is expected, also for the second ability, which was selected but had
        // not run. A bar that handled the death twice would show 2.
        EXPECT_EQ(AbilityOf(i).stops, 1) << i;
        EXPECT_EQ(AbilityOf(i).resets, 1) << i;
    }
    EXPECT_FALSE(AbilityOf(0).IsCoolingDown());
    EXPECT_FALSE(buttons[0]->LockProgress()->IsOn());
    EXPECT_FALSE(hint->ActiveSelf());
}

TEST_F(AbilityBarTest, ShortManaGreysTheFrameAndShowsTheMarkYetTheTapStillReachesTheAbility) {
    MakeBar(1);
    // The fifth value is the mana cost of 30: the 5 set below falls short of it and the later 50
    // covers it.
    TestHero& owner = SpawnHeroWithKit({{AttackTypeEnum::First, true, 1, 5, 30}});
    ui::Button& body = *buttons[0]->BodyBtn();
    RunFor(0.3f);
    EXPECT_EQ(body.NormalSprite(), "ic_task_base");
    EXPECT_FLOAT_EQ(buttons[0]->ManaIdentifier()->GetComponent<ui::Sprite>()->Alpha(), 0);

    owner.SetMana(5);
    RunFor(0.3f);
    EXPECT_EQ(body.NormalSprite(), "grey_frame");
    EXPECT_EQ(body.PressedSprite(), "grey_frame_onclick");
    EXPECT_FLOAT_EQ(buttons[0]->ManaIdentifier()->GetComponent<ui::Sprite>()->Alpha(), 1);
    Tap(*buttons[0]);
    // The grey frame is a sign and no lock: the tap gets to Run, where CanActive refuses it, so
    // asked rises and runs does not.
    EXPECT_EQ(AbilityOf(0).asked, 1);
    EXPECT_EQ(AbilityOf(0).runs, 0);
    EXPECT_TRUE(LogCapture().Contains("AbilitiesPanelControl RunAbility() " + AbilityOf(0).Id() + " does not start"));
    EXPECT_FALSE(LogCapture().Contains("the hero uses"));

    owner.SetMana(50);
    RunFor(0.3f);
    // The frame and the mark follow the mana alone here; no tap is needed to bring them back.
    EXPECT_EQ(body.NormalSprite(), "ic_task_base");
    EXPECT_FLOAT_EQ(buttons[0]->ManaIdentifier()->GetComponent<ui::Sprite>()->Alpha(), 0);
}

}  // namespace
}  // namespace tarnvale::test
