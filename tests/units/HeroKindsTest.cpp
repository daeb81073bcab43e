/*
 * Builds a model of each hero kind in code and checks what sets the kinds apart: their type, when
 * the bear may move, and which particle effects start and stop. MakeKind assembles the model, and
 * BuildKind adds named effects to it for the table-driven test. Tests then raise animation events,
 * send messages or report a changed ability, and read the emitters. The fixture's animation, mind
 * and agent pointers are shared state that each MakeKind call points at the newest model.
 */
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/AbilitiesContainer.h"
#include "abilities/AbilityBase.h"
#include "abilities/AbilityParameters.h"
#include "tests/units/HeroTestSupport.h"
#include "units/AbilitiesParticleSystem.h"
#include "units/BearAnimation.h"
#include "units/BearHero.h"
#include "units/BearParticalEffect.h"
#include "units/CrowAnimation.h"
#include "units/CrowHero.h"
#include "units/FoxHero.h"
#include "units/HawkHero.h"
#include "units/LionHero.h"
#include "units/SalamanderHero.h"
#include "units/SnakeHero.h"
#include "units/SnakeParticalEffect.h"
#include "units/SpiderHero.h"

namespace tarnvale::test {
namespace {

// An ability whose kind, level, priority and activity the test sets.
class KindTestAbility final : public AbilityBase {
public:
    // Type and activity are plain fields because AddComponent takes only the base settings; a test
    // sets them afterwards and may flip them between two calls.
    AttackTypeEnum type = AttackTypeEnum::First;
    bool active = false;
    AttackTypeEnum Type() const override { return type; }
    bool IsActive() override { return active; }
};

// Hero models of each kind, built as the hero fixture builds its own, with
// looping ability effects below the hero object.
class HeroKindsTest : public HeroFixture {
protected:
    // A looping effect of an ability, stopped.
    AbilitiesParticleSystem& MakeEffect(const std::string& name, const std::string& abilityId,
                                        engine::Transform* parent = nullptr) {
        engine::ParticleEmitter::Settings emitter;
        // Off at creation, so an emitter seen running was started by the test's own action.
        // Looping keeps it from running out before the check.
        emitter.playOnCreate = false;
        emitter.loop = true;
        // A known size lets a test see whether a play changed it: the lion's table case expects
        // exactly this 1 when the hero holds no ability.
        emitter.startSize = 1;
        engine::GameObject& object = engine::GameObject::Create(name, parent);
        auto& system = object.AddComponent<engine::ParticleEmitter>(emitter);
        AbilitiesParticleSystem::Settings settings;
        // The emitter sits on the same object as the effect and is its parent system, which is the
        // one Emitting looks at.
        settings.parentSystem = &system;
        settings.abilityID = abilityId;
        return object.AddComponent<AbilitiesParticleSystem>(settings);
    }

    static bool Emitting(AbilitiesParticleSystem& effect) { return effect.ParentSystem()->IsEmitting(); }

    // A bare emitter with no ability effect on it, for components that take emitters directly. It
    // too starts stopped and loops.
    engine::ParticleEmitter& MakeEmitter(const std::string& name) {
        engine::ParticleEmitter::Settings emitter;
        emitter.playOnCreate = false;
        emitter.loop = true;
        return engine::GameObject::Create(name).AddComponent<engine::ParticleEmitter>(emitter);
    }

    // The hero fixture's model with kind K and animation bridge A.
    template <class K, class A = HeroAnimation>
    K& MakeKind(const typename K::Settings& settings) {
        // The hero sits on a child avatar below a container, and AddHeroMovement receives both.
        // Nothing removes an earlier model, so a test may build several, but the fixture pointers
        // follow the last one only.
        engine::GameObject& container = engine::GameObject::Create("HeroContainer");
        engine::GameObject& avatar = engine::GameObject::Create("Hero", &container.GetTransform());
        // The controller is added before the kind and the bridge, so it is already on the avatar
        // when they are added.
        avatar.AddComponent<engine::AnimationController>(engine::AnimationController::Settings{"Hero"});
        K& kind = avatar.AddComponent<K>(settings);
        // Stored through the fixture's base pointer, so a test that needs the derived bridge has
        // to cast it back, as the crow's arrow test does.
        animation = &avatar.AddComponent<A>();
        Mind::Settings mindSettings;
        mind = &avatar.AddComponent<Mind>(mindSettings);
        avatar.AddComponent<engine::Collider>();
        agent = &AddHeroMovement(container, avatar);
        const engine::Template templ = WarriorTemplate(HeroClass());
        // Parameters come first, then the respawn, then one frame, so callers get a hero that has
        // its class values and has been through a frame. Components added to it later need a Step
        // of their own.
        kind.InitParameters(&templ);
        kind.Respawn();
        Step();
        return kind;
    }

    // The ability gets an object of its own and is not added to any hero. A test that wants the
    // hero to hold it must add it to the hero's container; otherwise it can only be handed over
    // through AbilitiesChanged. It starts inactive.
    KindTestAbility& MakeAbility(const std::string& id, AttackTypeEnum type, int priority, bool open) {
        AbilityBase::Settings settings;
        settings.id = id;
        // The node id is derived from the id, so "Rage" gives "RageNode".
        settings.nodeId = id + "Node";
        settings.priority = priority;
        settings.isOpen = open;
        auto& ability = engine::GameObject::Create(id).AddComponent<KindTestAbility>(settings);
        ability.type = type;
        return ability;
    }

    // Enters the ability animation of that number.
    void EnterAbility(int number) {
        // Whether it took is what the state check below says.
        (void)animation->Attack(static_cast<AttackTypeEnum>(number));
        // The attack is only requested above; these frames give the controller time to reach the
        // ability state, which the next line requires.
        Step(3);
        ASSERT_EQ(animation->CurrentState(), GamePersonAnimation::State::Ability);
    }

    // A kind's model with every effect its table cases look at, by name.
    struct KindEffects {
        // Stays null when no rig exists for the kind, so callers check it before use. The pointers
        // here own nothing.
        Hero* hero = nullptr;
        std::map<std::string, AbilitiesParticleSystem*> effects;
        // A name that was never registered throws from at() instead of adding a null entry, so a
        // misspelt effect in the table fails its case.
        AbilitiesParticleSystem& Effect(const std::string& name) const { return *effects.at(name); }
    };
    KindEffects BuildKind(HeroType kind) {
        KindEffects rig;
        // Creates an effect and files it under its name in one go. The map key is the effect's
        // name rather than the ability's id, because two effects may share an ability, as the
        // lion's Blades and Target do.
        const auto effect = [&](const std::string& name, const std::string& abilityId) {
            AbilitiesParticleSystem* made = &MakeEffect(name, abilityId);
            rig.effects[name] = made;
            return made;
        };
        // Each branch makes its effects before the hero, because the kind's settings carry
        // pointers to them into MakeKind. Settings not assigned here keep their defaults.
        switch (kind) {
            case HeroType::Bear: {
                BearHero::Settings settings;
                settings.whirWindEffect = effect("Whirl", "Whirlwind");
                settings.rageEffect = effect("Rage", "Rage");
                settings.slidingKickEffect = effect("Kick", "Kick");
                // The bear and the crow name their own bridge here; the other kinds take the
                // default HeroAnimation.
                rig.hero = &MakeKind<BearHero, BearAnimation>(settings);
                break;
            }
            case HeroType::Fox: {
                FoxHero::Settings settings;
                settings.fastAttackEffect = effect("Fast", "FastAttack");
                settings.jerkEffect = effect("Jerk", "Jerk");
                settings.backstabEffect = effect("Backstab", "Backstab");
                settings.lightningStrikeEffect = effect("Lightning", "Lightning");
                rig.hero = &MakeKind<FoxHero>(settings);
                break;
            }
            case HeroType::Hawk: {
                HawkHero::Settings settings;
                settings.cripplingShotAura = effect("Aura", "Crippling");
                rig.hero = &MakeKind<HawkHero>(settings);
                break;
            }
            case HeroType::Lion: {
                LionHero::Settings settings;
                settings.smashingBladesEffect = effect("Blades", "Blades");
                settings.targetSmashingBlades = effect("Target", "Blades");
                rig.hero = &MakeKind<LionHero>(settings);
                break;
            }
            case HeroType::Crow: {
                CrowHero::Settings settings;
                settings.rainOfArrowsEffect = effect("Rain", "Rain");
                rig.hero = &MakeKind<CrowHero, CrowAnimation>(settings);
                break;
            }
            case HeroType::Snake: {
                SnakeHero::Settings settings;
                // Both effects belong to the same ability: one is for its start, the other for its
                // end, and the table tells them apart by name.
                settings.invisibilityOnEffect = effect("On", "Invisibility");
                settings.invisibilityOffEffect = effect("Off", "Invisibility");
                rig.hero = &MakeKind<SnakeHero>(settings);
                break;
            }
            case HeroType::Spider: {
                SpiderHero::Settings settings;
                settings.spiderBiteRootEffect = effect("Bite", "Bite");
                // The letter after "sticky" in this field name is a Cyrillic one that looks like a
                // Latin C. Copy the name instead of typing it, or the compiler will not find the
                // member.
                settings.stickyСobwebsRootEffect = effect("Webs", "Webs");
                rig.hero = &MakeKind<SpiderHero>(settings);
                break;
            }
            case HeroType::Salamander: {
                SalamanderHero::Settings settings;
                settings.burningEffect = effect("Burning", "Burning");
                settings.fireBallPreview = effect("Preview", "FireBall");
                rig.hero = &MakeKind<SalamanderHero>(settings);
                break;
            }
            // This failure does not stop the test by itself; the rig goes back with a null hero
            // and the caller's ASSERT ends the case.
            default: ADD_FAILURE() << "no effects rig for this kind";
        }
        return rig;
    }
};

TEST_F(HeroKindsTest, EachKindNamesItsHero) {
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments. Kinds with a single template argument do without them.
    EXPECT_EQ((MakeKind<BearHero, BearAnimation>({}).Type()), HeroType::Bear);
    EXPECT_EQ(MakeKind<FoxHero>({}).Type(), HeroType::Fox);
    EXPECT_EQ(MakeKind<SalamanderHero>({}).Type(), HeroType::Salamander);
    EXPECT_EQ(MakeKind<SnakeHero>({}).Type(), HeroType::Snake);
    EXPECT_EQ(MakeKind<SpiderHero>({}).Type(), HeroType::Spider);
    EXPECT_EQ((MakeKind<CrowHero, CrowAnimation>({}).Type()), HeroType::Crow);
    EXPECT_EQ(MakeKind<LionHero>({}).Type(), HeroType::Lion);
    HawkHero& hawk = MakeKind<HawkHero>({});
    EXPECT_EQ(hawk.Type(), HeroType::Hawk);
    EXPECT_FLOAT_EQ(hawk.RotationSpeed(), 20.0f);
}

TEST_F(HeroKindsTest, TheBearMovesDuringItsSecondAbilityUnlessLocked) {
    BearHero& bear = MakeKind<BearHero, BearAnimation>({});
    EXPECT_TRUE(bear.CanMove());
    EnterAbility(2);
    // Number 2 is reported as 2, while the first ability in the next test is entered with 1 and
    // reported as 0, so the two numberings are not the same.
    EXPECT_EQ(animation->AbilityNumber(), 2);
    EXPECT_TRUE(bear.CanMove());
    // The lock outranks the ability's permission: nothing else changes between the two CanMove
    // checks.
    bear.SetManualLockMove(true);
    EXPECT_FALSE(bear.CanMove());
}

TEST_F(HeroKindsTest, TheBearStandsStillInItsFirstAbility) {
    BearHero& bear = MakeKind<BearHero, BearAnimation>({});
    EnterAbility(1);
    EXPECT_EQ(animation->AbilityNumber(), 0);
    EXPECT_FALSE(bear.CanMove());
}

TEST_F(HeroKindsTest, ATouchDuringTheBearsAbilitySteersWithoutBreakingIt) {
    BearHero& bear = MakeKind<BearHero, BearAnimation>({});
    int breaks = 0;
    std::vector<engine::Subscription> subscriptions;
    // Both break events feed one counter, and they are subscribed before the ability starts, so a
    // break while entering it would count too.
    subscriptions.push_back(animation->OnAbilityBreak.Subscribe([&] { ++breaks; }));
    subscriptions.push_back(animation->OnAttackBreak.Subscribe([&] { ++breaks; }));
    EnterAbility(3);
    bear.SetTouchedDestination({3, 0, 3});
    EXPECT_EQ(breaks, 0);
    EXPECT_EQ(animation->CurrentState(), GamePersonAnimation::State::Ability);
}

TEST_F(HeroKindsTest, TheBearsRageAuraEndsWithTheRage) {
    engine::ParticleEmitter& first = MakeEmitter("First");
    engine::ParticleEmitter& aura = MakeEmitter("Aura");
    BearHero& bear = MakeKind<BearHero, BearAnimation>({});
    BearParticalEffect::Settings settings;
    settings.firstAbility = &first;
    settings.rageAura = &aura;
    bear.GetGameObject().AddComponent<BearParticalEffect>(settings);
    // MakeKind has already run its frame, so the component added here gets one before the event is
    // raised.
    Step();
    KindTestAbility& rage = MakeAbility("Rage", AttackTypeEnum::First, 0, true);
    rage.active = true;
    // The hero must hold the rage, already active, before the event, since the event itself
    // carries no ability.
    bear.AbilitiesContainer().Add(rage);

    animation->OnCustomOneCallEffect.Raise();
    EXPECT_TRUE(first.IsEmitting());
    EXPECT_TRUE(aura.IsEmitting());
    rage.active = false;
    // Changing the flag alone tells nobody; this call is what reports the ended rage to the hero,
    // and the aura must be off with no frame in between.
    bear.AbilitiesChanged(&rage);
    EXPECT_FALSE(aura.IsEmitting());
}

TEST_F(HeroKindsTest, TheFoxsEffectsStopWithItsDeath) {
    KindEffects fox = BuildKind(HeroType::Fox);
    animation->OnFirstAbilityStarted.Raise();
    animation->OnSecondAbilityStarted.Raise();
    animation->OnCustomThreeCallEffect.Raise();
    // An open passive of priority 1 is what starts Fast; the three events above start Jerk,
    // Backstab and Lightning, as the fox's table cases show one by one.
    fox.hero->AbilitiesChanged(&MakeAbility("Passive", AttackTypeEnum::Default, 1, true));
    ASSERT_TRUE(Emitting(fox.Effect("Fast")));

    fox.hero->KillSelf();
    // Checked right after the death with no frame stepped, so the effects have to stop within
    // KillSelf.
    EXPECT_FALSE(Emitting(fox.Effect("Fast")));
    EXPECT_FALSE(Emitting(fox.Effect("Jerk")));
    EXPECT_FALSE(Emitting(fox.Effect("Backstab")));
    EXPECT_FALSE(Emitting(fox.Effect("Lightning")));
}

TEST_F(HeroKindsTest, TheCrowsArrowShowsAndHidesOnce) {
    engine::GameObject& arrow = engine::GameObject::Create("Arrow");
    // Hidden at first, so the first ShowArrow has something to change.
    arrow.SetActive(false);
    CrowHero::Settings settings;
    settings.arrow = &arrow;
    MakeKind<CrowHero, CrowAnimation>(settings);
    auto* crow = dynamic_cast<CrowAnimation*>(animation);
    ASSERT_NE(crow, nullptr);
    crow->GetGameObject().SendMessage("ShowArrow");
    EXPECT_TRUE(arrow.ActiveSelf());
    // A repeated message must leave the arrow as it is; a handler that toggled it would fail here
    // and at the second HideArrow.
    crow->GetGameObject().SendMessage("ShowArrow");
    EXPECT_TRUE(arrow.ActiveSelf());
    crow->GetGameObject().SendMessage("HideArrow");
    EXPECT_FALSE(arrow.ActiveSelf());
    crow->GetGameObject().SendMessage("HideArrow");
    EXPECT_FALSE(arrow.ActiveSelf());
}

TEST_F(HeroKindsTest, TheSnakesInvisibleIconShowsAMomentAfterTheEffect) {
    engine::ParticleEmitter& first = MakeEmitter("First");
    engine::ParticleEmitter& icon = MakeEmitter("Icon");
    SnakeHero& snake = MakeKind<SnakeHero>({});
    SnakeParticalEffect::Settings settings;
    settings.firstAbility = &first;
    settings.invisibleIcon = &icon;
    snake.GetGameObject().AddComponent<SnakeParticalEffect>(settings);
    Step();
    animation->OnCustomOneCallEffect.Raise();
    EXPECT_TRUE(first.IsEmitting());
    // The icon is still off after 0.6 seconds and on after 0.8 in total, so its delay falls
    // between the two. The first effect, by contrast, runs as soon as the event is raised.
    RunFor(0.6f);
    EXPECT_FALSE(icon.IsEmitting());
    RunFor(0.2f);
    EXPECT_TRUE(icon.IsEmitting());
}

TEST_F(HeroKindsTest, ActivatingAnEffectTakesItsSettingsFromTheHeldAbility) {
    AbilitiesParticleSystem::Settings settings;
    engine::ParticleEmitter& system = MakeEmitter("Quake");
    settings.parentSystem = &system;
    settings.abilityID = "Quake";
    AbilitiesParticleSystem::ParticleSystemSettings size;
    // Ties the ability's radius to the emitter's start size, scaled into the range from 2 to 6.
    size.abilitiesParameter = ParameterEnum::RADIUS;
    size.particlesParameter = ParticleSystemParameter::StartSize;
    size.minValue = 2;
    size.maxValue = 6;
    // The scaled system is also the parent system, so one emitter shows both that the effect plays
    // and which size it got.
    size.system = &system;
    settings.settings.push_back(size);
    auto& quake = system.GetGameObject().AddComponent<AbilitiesParticleSystem>(settings);
    BearHero::Settings bearSettings;
    bearSettings.quakeEffect = &quake;
    BearHero& bear = MakeKind<BearHero, BearAnimation>(bearSettings);
    AbilityParameters::Settings node;
    // The same node id appears in the ability's settings below, and the ability's id equals the
    // effect's abilityID. Change these strings in pairs.
    node.nodeId = "QuakeNode";
    node.maxLevel = 2;
    node.level = 1;
    node.values = {Parameters{{ParameterEnum::RADIUS, "1"}}, Parameters{{ParameterEnum::RADIUS, "2"}}};
    auto& nodeComponent = engine::GameObject::Create("Node").AddComponent<AbilityParameters>(node);
    AbilityBase::Settings abilitySettings;
    abilitySettings.id = "Quake";
    abilitySettings.nodeId = "QuakeNode";
    abilitySettings.isOpen = true;
    abilitySettings.parameters.emplace_back(&nodeComponent);
    auto& ability = engine::GameObject::Create("QuakeAbility").AddComponent<KindTestAbility>(abilitySettings);
    // The ability has to be in the container before the event, because the effect looks it up
    // among those the hero holds.
    bear.AbilitiesContainer().Add(ability);

    animation->OnCustomThreeCallEffect.Raise();

    EXPECT_TRUE(system.IsEmitting());
    // Halfway through the range: 2 + 0.5 * (6 - 2) = 4. Level 1 of 2 and radius 1 out of 2 both
    // give that half, so this case does not tell them apart.
    EXPECT_FLOAT_EQ(system.StartSize(), 4);
}

// What happens to a kind: an animation moment, or an ability of the hero
// changing (a fresh one of that id each time, as the hero hands it over).
enum class KindMoment {
    // Marks a step that is an ability change instead of an animation event.
    None,
    FirstAbilityStarted,
    SecondAbilityStarted,
    ThirdAbilityStarted,
    CustomOneCallEffect,
    CustomThreeCallEffect
};

// The defaults describe a closed, inactive ability, so a table row spells out only the leading
// fields it needs. A row that stops after open leaves the ability inactive.
struct KindAbilityChange {
    const char* id = "";
    AttackTypeEnum type = AttackTypeEnum::Default;
    int priority = 0;
    bool open = false;
    bool active = false;
};

struct KindExpected {
    // The name under which BuildKind filed the effect, not an ability id.
    const char* effect;
    bool emitting;
    // Checked when set: the play keeps the effect's authored start size.
    std::optional<float> startSize = std::nullopt;
};

// A step does one thing: when moment is set, the change is ignored. The KindStep overloads below
// fill in one and leave the other at its default.
struct KindEffectStep {
    KindMoment moment = KindMoment::None;
    KindAbilityChange change{};
    std::vector<KindExpected> expected;
};

struct KindEffectCase {
    const char* name;
    HeroType kind;
    // Effects already playing before the first step.
    std::vector<const char*> playing;
    // Run in order on one model, so each step starts from what the earlier ones left playing.
    std::vector<KindEffectStep> steps;
};

KindEffectStep KindStep(KindMoment moment, std::vector<KindExpected> expected) {
    return {moment, {}, std::move(expected)};
}
// The type of the first argument picks the overload, so table rows read alike for events and
// changes.
KindEffectStep KindStep(KindAbilityChange change, std::vector<KindExpected> expected) {
    return {KindMoment::None, change, std::move(expected)};
}

class HeroKindEffectsTest : public HeroKindsTest, public ::testing::WithParamInterface<KindEffectCase> {
protected:
    void Happen(Hero& kind, const KindEffectStep& step) {
        // Every event case returns at once; only None breaks out and goes on to the ability below.
        switch (step.moment) {
            case KindMoment::FirstAbilityStarted: animation->OnFirstAbilityStarted.Raise(); return;
            case KindMoment::SecondAbilityStarted: animation->OnSecondAbilityStarted.Raise(); return;
            case KindMoment::ThirdAbilityStarted: animation->OnThirdAbilityStarted.Raise(); return;
            case KindMoment::CustomOneCallEffect: animation->OnCustomOneCallEffect.Raise(); return;
            case KindMoment::CustomThreeCallEffect: animation->OnCustomThreeCallEffect.Raise(); return;
            case KindMoment::None: break;
        }
        KindTestAbility& ability =
            MakeAbility(step.change.id, step.change.type, step.change.priority, step.change.open);
        // Set before the hero is told, because the hero may read the activity during the call.
        ability.active = step.change.active;
        kind.AbilitiesChanged(&ability);
    }
};

// Each kind's ability effects follow its animation moments and its abilities.
TEST_P(HeroKindEffectsTest, EffectsFollowTheKindsAbilities) {
    KindEffects rig = BuildKind(GetParam().kind);
    // The steps dereference the hero, so a kind without a rig has to stop here.
    ASSERT_NE(rig.hero, nullptr);
    // Started directly, without an event or ability. The bear's rage case needs this: its first
    // step shows that an active rage leaves the aura running, its second that an inactive one
    // stops it.
    for (const char* name : GetParam().playing) rig.Effect(name).Play();
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        const KindEffectStep& step = GetParam().steps[i];
        Happen(*rig.hero, step);
        for (const KindExpected& expected : step.expected) {
            AbilitiesParticleSystem& effect = rig.Effect(expected.effect);
            // Checked straight after the step with no frame between, so effects must react within
            // the event or the call. The index tells which step failed when several look at the
            // same effect.
            EXPECT_EQ(Emitting(effect), expected.emitting) << "step " << i << ", effect " << expected.effect;
            // Rows that leave the size out skip this check, so a size is compared only where the
            // table names one.
            if (expected.startSize) {
                EXPECT_FLOAT_EQ(effect.ParentSystem()->StartSize(), *expected.startSize) << "step " << i;
            }
        }
    }
}

// Each case lists its name, kind, effects already playing and steps. Cases with several steps
// change one condition at a time: the hawk's aura stays off for a closed ability of priority 1 and
// for an open one of priority 2, and comes on only for an open one of priority 1. The case name
// becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, HeroKindEffectsTest,
    ::testing::Values(
        KindEffectCase{
            "BearWhirlwindFollowsItsActivity",
            HeroType::Bear,
            {},
            {KindStep(KindAbilityChange{"Whirlwind", AttackTypeEnum::Second, 0, true, true}, {{"Whirl", true}}),
             KindStep(KindAbilityChange{"Whirlwind", AttackTypeEnum::Second, 0, true, false}, {{"Whirl", false}})}},
        KindEffectCase{"BearRageEndsWithItsActivity",
                       HeroType::Bear,
                       {"Rage"},
                       {KindStep(KindAbilityChange{"Rage", AttackTypeEnum::First, 0, true, true}, {{"Rage", true}}),
                        KindStep(KindAbilityChange{"Rage", AttackTypeEnum::First, 0, true, false}, {{"Rage", false}})}},
        KindEffectCase{"BearSlidingKickNeedsAnOpenAbility",
                       HeroType::Bear,
                       {},
                       {KindStep(KindAbilityChange{"Kick", AttackTypeEnum::Default, 0, false}, {{"Kick", false}}),
                        KindStep(KindAbilityChange{"Kick", AttackTypeEnum::Default, 0, true}, {{"Kick", true}})}},
        KindEffectCase{"FoxFirstAbilityJerks",
                       HeroType::Fox,
                       {},
                       {KindStep(KindMoment::FirstAbilityStarted, {{"Jerk", true}, {"Fast", false}})}},
        KindEffectCase{"FoxSecondAbilityBackstabs",
                       HeroType::Fox,
                       {},
                       {KindStep(KindMoment::SecondAbilityStarted, {{"Backstab", true}})}},
        KindEffectCase{"FoxThirdCallStrikesLightning",
                       HeroType::Fox,
                       {},
                       {KindStep(KindMoment::CustomThreeCallEffect, {{"Lightning", true}})}},
        KindEffectCase{"FoxFastAttackNeedsAnOpenPassive",
                       HeroType::Fox,
                       {},
                       {KindStep(KindAbilityChange{"Passive", AttackTypeEnum::Default, 1, false}, {{"Fast", false}}),
                        KindStep(KindAbilityChange{"Passive", AttackTypeEnum::Default, 1, true}, {{"Fast", true}})}},
        KindEffectCase{"HawkAuraComesWithTheFirstLevelOfItsPassive",
                       HeroType::Hawk,
                       {},
                       {KindStep(KindAbilityChange{"Crippling", AttackTypeEnum::Default, 1, false}, {{"Aura", false}}),
                        KindStep(KindAbilityChange{"Crippling", AttackTypeEnum::Default, 2, true}, {{"Aura", false}}),
                        KindStep(KindAbilityChange{"Crippling", AttackTypeEnum::Default, 1, true}, {{"Aura", true}})}},
        KindEffectCase{"LionBladesPlayBothSystemsWithoutTheAbility",
                       HeroType::Lion,
                       {},
                       {KindStep(KindMoment::ThirdAbilityStarted, {{"Blades", true, 1.0f}, {"Target", true}})}},
        KindEffectCase{"CrowThirdCallRainsArrows",
                       HeroType::Crow,
                       {},
                       {KindStep(KindMoment::CustomThreeCallEffect, {{"Rain", true}})}},
        KindEffectCase{"SnakeInvisibilityEndingStopsOnAndPlaysOff",
                       HeroType::Snake,
                       {},
                       {KindStep(KindAbilityChange{"Invisibility", AttackTypeEnum::First, 0, true, true},
                                 {{"On", true}, {"Off", false}}),
                        KindStep(KindAbilityChange{"Invisibility", AttackTypeEnum::First, 0, true, false},
                                 {{"On", false}, {"Off", true}})}},
        KindEffectCase{"SpiderFirstCallBites",
                       HeroType::Spider,
                       {},
                       {KindStep(KindMoment::CustomOneCallEffect, {{"Bite", true}})}},
        KindEffectCase{"SpiderCobwebsComeWithTheirAbility",
                       HeroType::Spider,
                       {},
                       {KindStep(KindAbilityChange{"Webs", AttackTypeEnum::Default, 1, true}, {{"Webs", true}})}},
        KindEffectCase{"SalamanderFirstAbilityPreviewsTheFireBall",
                       HeroType::Salamander,
                       {},
                       {KindStep(KindMoment::FirstAbilityStarted, {{"Preview", true}})}},
        KindEffectCase{
            "SalamanderBurningComesWithItsAbility",
            HeroType::Salamander,
            {},
            {KindStep(KindAbilityChange{"Burning", AttackTypeEnum::Default, 1, true}, {{"Burning", true}})}}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace tarnvale::test
