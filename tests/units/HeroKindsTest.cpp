#include <memory>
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
        emitter.playOnCreate = false;
        emitter.loop = true;
        emitter.startSize = 1;
        engine::GameObject& object = engine::GameObject::Create(name, parent);
        auto& system = object.AddComponent<engine::ParticleEmitter>(emitter);
        AbilitiesParticleSystem::Settings settings;
        settings.parentSystem = &system;
        settings.abilityID = abilityId;
        return object.AddComponent<AbilitiesParticleSystem>(settings);
    }

    static bool Emitting(AbilitiesParticleSystem& effect) { return effect.ParentSystem()->IsEmitting(); }

    engine::ParticleEmitter& MakeEmitter(const std::string& name) {
        engine::ParticleEmitter::Settings emitter;
        emitter.playOnCreate = false;
        emitter.loop = true;
        return engine::GameObject::Create(name).AddComponent<engine::ParticleEmitter>(emitter);
    }

    // The hero fixture's model with kind K and animation bridge A.
    template <class K, class A = HeroAnimation>
    K& MakeKind(const typename K::Settings& settings) {
        engine::GameObject& container = engine::GameObject::Create("HeroContainer");
        engine::GameObject& avatar = engine::GameObject::Create("Hero", &container.GetTransform());
        avatar.AddComponent<engine::AnimationController>(engine::AnimationController::Settings{"Hero"});
        K& kind = avatar.AddComponent<K>(settings);
        animation = &avatar.AddComponent<A>();
        Mind::Settings mindSettings;
        mind = &avatar.AddComponent<Mind>(mindSettings);
        avatar.AddComponent<engine::Collider>();
        agent = &AddHeroMovement(container, avatar);
        const engine::Template templ = WarriorTemplate(HeroClass());
        kind.InitParameters(&templ);
        kind.Respawn();
        Step();
        return kind;
    }

    KindTestAbility& MakeAbility(const std::string& id, AttackTypeEnum type, int priority, bool open) {
        AbilityBase::Settings settings;
        settings.id = id;
        settings.nodeId = id + "Node";
        settings.priority = priority;
        settings.isOpen = open;
        auto& ability = engine::GameObject::Create(id).AddComponent<KindTestAbility>(settings);
        ability.type = type;
        return ability;
    }

    // Enters the ability animation of that number.
    void EnterAbility(int number) {
        animation->Attack(static_cast<AttackTypeEnum>(number));
        Step(3);
        ASSERT_EQ(animation->CurrentState(), GamePersonAnimation::State::Ability);
    }
};

TEST_F(HeroKindsTest, EachKindNamesItsHero) {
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
    EXPECT_EQ(animation->AbilityNumber(), 2);
    EXPECT_TRUE(bear.CanMove());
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
    subscriptions.push_back(animation->OnAbilityBreak.Subscribe([&] { ++breaks; }));
    subscriptions.push_back(animation->OnAttackBreak.Subscribe([&] { ++breaks; }));
    EnterAbility(3);
    bear.SetTouchedDestination({3, 0, 3});
    EXPECT_EQ(breaks, 0);
    EXPECT_EQ(animation->CurrentState(), GamePersonAnimation::State::Ability);
}

TEST_F(HeroKindsTest, TheBearsWhirlwindAndRageFollowTheirAbilities) {
    AbilitiesParticleSystem& whirl = MakeEffect("Whirl", "Whirlwind");
    AbilitiesParticleSystem& rage = MakeEffect("Rage", "Rage");
    AbilitiesParticleSystem& kick = MakeEffect("Kick", "Kick");
    BearHero::Settings settings;
    settings.whirWindEffect = &whirl;
    settings.rageEffect = &rage;
    settings.slidingKickEffect = &kick;
    BearHero& bear = MakeKind<BearHero, BearAnimation>(settings);
    KindTestAbility& whirlAbility = MakeAbility("Whirlwind", AttackTypeEnum::Second, 0, true);
    KindTestAbility& rageAbility = MakeAbility("Rage", AttackTypeEnum::First, 0, true);

    whirlAbility.active = true;
    bear.AbilitiesChanged(&whirlAbility);
    EXPECT_TRUE(Emitting(whirl));
    whirlAbility.active = false;
    bear.AbilitiesChanged(&whirlAbility);
    EXPECT_FALSE(Emitting(whirl));

    rage.Play();
    rageAbility.active = true;
    bear.AbilitiesChanged(&rageAbility);
    EXPECT_TRUE(Emitting(rage));
    rageAbility.active = false;
    bear.AbilitiesChanged(&rageAbility);
    EXPECT_FALSE(Emitting(rage));

    bear.AbilitiesChanged(&MakeAbility("Kick", AttackTypeEnum::Default, 0, false));
    EXPECT_FALSE(Emitting(kick));
    bear.AbilitiesChanged(&MakeAbility("Kick", AttackTypeEnum::Default, 0, true));
    EXPECT_TRUE(Emitting(kick));
}

TEST_F(HeroKindsTest, TheBearsRageAuraEndsWithTheRage) {
    engine::ParticleEmitter& first = MakeEmitter("First");
    engine::ParticleEmitter& aura = MakeEmitter("Aura");
    BearHero& bear = MakeKind<BearHero, BearAnimation>({});
    BearParticalEffect::Settings settings;
    settings.firstAbility = &first;
    settings.rageAura = &aura;
    bear.GetGameObject().AddComponent<BearParticalEffect>(settings);
    Step();
    KindTestAbility& rage = MakeAbility("Rage", AttackTypeEnum::First, 0, true);
    rage.active = true;
    bear.AbilitiesContainer().Add(rage);

    animation->OnCustomOneCallEffect.Raise();
    EXPECT_TRUE(first.IsEmitting());
    EXPECT_TRUE(aura.IsEmitting());
    rage.active = false;
    bear.AbilitiesChanged(&rage);
    EXPECT_FALSE(aura.IsEmitting());
}

TEST_F(HeroKindsTest, TheFoxsMomentsAndItsDeath) {
    AbilitiesParticleSystem& fast = MakeEffect("Fast", "FastAttack");
    AbilitiesParticleSystem& jerk = MakeEffect("Jerk", "Jerk");
    AbilitiesParticleSystem& backstab = MakeEffect("Backstab", "Backstab");
    AbilitiesParticleSystem& lightning = MakeEffect("Lightning", "Lightning");
    FoxHero::Settings settings;
    settings.fastAttackEffect = &fast;
    settings.jerkEffect = &jerk;
    settings.backstabEffect = &backstab;
    settings.lightningStrikeEffect = &lightning;
    FoxHero& fox = MakeKind<FoxHero>(settings);

    animation->OnFirstAbilityStarted.Raise();
    EXPECT_TRUE(Emitting(jerk));
    EXPECT_FALSE(Emitting(fast));
    animation->OnSecondAbilityStarted.Raise();
    animation->OnCustomThreeCallEffect.Raise();
    EXPECT_TRUE(Emitting(backstab));
    EXPECT_TRUE(Emitting(lightning));
    fox.AbilitiesChanged(&MakeAbility("Passive", AttackTypeEnum::Default, 1, false));
    EXPECT_FALSE(Emitting(fast));
    fox.AbilitiesChanged(&MakeAbility("Passive", AttackTypeEnum::Default, 1, true));
    EXPECT_TRUE(Emitting(fast));

    fox.KillSelf();
    EXPECT_FALSE(Emitting(fast));
    EXPECT_FALSE(Emitting(jerk));
    EXPECT_FALSE(Emitting(backstab));
    EXPECT_FALSE(Emitting(lightning));
}

TEST_F(HeroKindsTest, AHawksAuraComesWithTheFirstLevelOfItsPassive) {
    AbilitiesParticleSystem& aura = MakeEffect("Aura", "Crippling");
    HawkHero::Settings settings;
    settings.cripplingShotAura = &aura;
    HawkHero& hawk = MakeKind<HawkHero>(settings);
    hawk.AbilitiesChanged(&MakeAbility("Crippling", AttackTypeEnum::Default, 1, false));
    EXPECT_FALSE(Emitting(aura));
    hawk.AbilitiesChanged(&MakeAbility("Crippling", AttackTypeEnum::Default, 2, true));
    EXPECT_FALSE(Emitting(aura));
    hawk.AbilitiesChanged(&MakeAbility("Crippling", AttackTypeEnum::Default, 1, true));
    EXPECT_TRUE(Emitting(aura));
}

TEST_F(HeroKindsTest, TheLionsBladesPlayBothSystemsWithOrWithoutTheAbility) {
    AbilitiesParticleSystem& blades = MakeEffect("Blades", "Blades");
    AbilitiesParticleSystem& target = MakeEffect("Target", "Blades");
    LionHero::Settings settings;
    settings.smashingBladesEffect = &blades;
    settings.targetSmashingBlades = &target;
    MakeKind<LionHero>(settings);
    animation->OnThirdAbilityStarted.Raise();
    EXPECT_TRUE(Emitting(blades));
    EXPECT_TRUE(Emitting(target));
    EXPECT_FLOAT_EQ(blades.ParentSystem()->StartSize(), 1);
}

TEST_F(HeroKindsTest, TheCrowsArrowShowsAndHidesOnce) {
    engine::GameObject& arrow = engine::GameObject::Create("Arrow");
    arrow.SetActive(false);
    AbilitiesParticleSystem& rain = MakeEffect("Rain", "Rain");
    CrowHero::Settings settings;
    settings.arrow = &arrow;
    settings.rainOfArrowsEffect = &rain;
    MakeKind<CrowHero, CrowAnimation>(settings);
    auto* crow = dynamic_cast<CrowAnimation*>(animation);
    ASSERT_NE(crow, nullptr);
    crow->GetGameObject().SendMessage("ShowArrow");
    EXPECT_TRUE(arrow.ActiveSelf());
    crow->GetGameObject().SendMessage("ShowArrow");
    EXPECT_TRUE(arrow.ActiveSelf());
    crow->GetGameObject().SendMessage("HideArrow");
    EXPECT_FALSE(arrow.ActiveSelf());
    crow->GetGameObject().SendMessage("HideArrow");
    EXPECT_FALSE(arrow.ActiveSelf());
    animation->OnCustomThreeCallEffect.Raise();
    EXPECT_TRUE(Emitting(rain));
}

TEST_F(HeroKindsTest, TheSnakesInvisibilityEndingStopsOnAndPlaysOff) {
    AbilitiesParticleSystem& on = MakeEffect("On", "Invisibility");
    AbilitiesParticleSystem& off = MakeEffect("Off", "Invisibility");
    SnakeHero::Settings settings;
    settings.invisibilityOnEffect = &on;
    settings.invisibilityOffEffect = &off;
    SnakeHero& snake = MakeKind<SnakeHero>(settings);
    KindTestAbility& invisibility = MakeAbility("Invisibility", AttackTypeEnum::First, 0, true);
    invisibility.active = true;
    snake.AbilitiesChanged(&invisibility);
    EXPECT_TRUE(Emitting(on));
    EXPECT_FALSE(Emitting(off));
    invisibility.active = false;
    snake.AbilitiesChanged(&invisibility);
    EXPECT_FALSE(Emitting(on));
    EXPECT_TRUE(Emitting(off));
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
    RunFor(0.6f);
    EXPECT_FALSE(icon.IsEmitting());
    RunFor(0.2f);
    EXPECT_TRUE(icon.IsEmitting());
}

TEST_F(HeroKindsTest, TheSpiderAndTheSalamanderShowTheirEffects) {
    AbilitiesParticleSystem& bite = MakeEffect("Bite", "Bite");
    AbilitiesParticleSystem& webs = MakeEffect("Webs", "Webs");
    SpiderHero::Settings spiderSettings;
    spiderSettings.spiderBiteRootEffect = &bite;
    spiderSettings.stickyСobwebsRootEffect = &webs;
    SpiderHero& spider = MakeKind<SpiderHero>(spiderSettings);
    animation->OnCustomOneCallEffect.Raise();
    EXPECT_TRUE(Emitting(bite));
    spider.AbilitiesChanged(&MakeAbility("Webs", AttackTypeEnum::Default, 1, true));
    EXPECT_TRUE(Emitting(webs));

    AbilitiesParticleSystem& burning = MakeEffect("Burning", "Burning");
    AbilitiesParticleSystem& preview = MakeEffect("Preview", "FireBall");
    SalamanderHero::Settings salamanderSettings;
    salamanderSettings.burningEffect = &burning;
    salamanderSettings.fireBallPreview = &preview;
    SalamanderHero& salamander = MakeKind<SalamanderHero>(salamanderSettings);
    animation->OnFirstAbilityStarted.Raise();
    EXPECT_TRUE(Emitting(preview));
    salamander.AbilitiesChanged(&MakeAbility("Burning", AttackTypeEnum::Default, 1, true));
    EXPECT_TRUE(Emitting(burning));
}

TEST_F(HeroKindsTest, ActivatingAnEffectTakesItsSettingsFromTheHeldAbility) {
    AbilitiesParticleSystem::Settings settings;
    engine::ParticleEmitter& system = MakeEmitter("Quake");
    settings.parentSystem = &system;
    settings.abilityID = "Quake";
    AbilitiesParticleSystem::ParticleSystemSettings size;
    size.abilitiesParameter = ParameterEnum::RADIUS;
    size.particlesParameter = ParticleSystemParameter::StartSize;
    size.minValue = 2;
    size.maxValue = 6;
    size.system = &system;
    settings.settings.push_back(size);
    auto& quake = system.GetGameObject().AddComponent<AbilitiesParticleSystem>(settings);
    BearHero::Settings bearSettings;
    bearSettings.quakeEffect = &quake;
    BearHero& bear = MakeKind<BearHero, BearAnimation>(bearSettings);
    AbilityParameters::Settings node;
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
    bear.AbilitiesContainer().Add(ability);

    animation->OnCustomThreeCallEffect.Raise();

    EXPECT_TRUE(system.IsEmitting());
    EXPECT_FLOAT_EQ(system.StartSize(), 4);
}

}  // namespace
}  // namespace tarnvale::test
