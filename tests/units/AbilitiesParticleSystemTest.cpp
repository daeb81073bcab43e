/*
 * Checks how an ability's progress drives particle emitters, and how a timed effect plays,
 * announces its end and destroys itself. The fixture builds an ability with one RADIUS node,
 * emitters that stay idle until played, and mappings from a parameter to an emitter value; tests
 * hand these to an effect, call SettingUPSystem or Play, and read the emitters back. Two
 * parameterized suites cover the arithmetic, one for plain values and one for the radius options.
 * The timed tests step the engine's clock and watch the effect through a Ref, since the object is
 * gone by the end.
 */
#include "units/AbilitiesParticleSystem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "abilities/AbilityParameters.h"
#include "abilities/Parameters.h"
#include "foundation/flow/TimerManager.h"
#include "platform/engine/GameObject.h"
#include "presentation/AbilitiesProjector.h"
#include "tests/abilities/AbilityTestSupport.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// A passive ability whose one talent node holds RADIUS, at a given level of four.
class AbilitiesParticleSystemTest : public SceneFixture {
protected:
    // The base SetUp comes first because it makes the runtime in which the TimerManager object is
    // then created.
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject::Create("Timers").AddComponent<TimerManager>();
    }

    // Progress is the node's level over its maximum: level 2 of 4 gives 0.5. Each level holds the
    // same value "1", so differing results in the tests come from the level and not from the
    // stored number.
    AbilityBase& MakeAbility(int nodeLevel, int maxLevel = 4) {
        AbilityParameters::Settings node;
        node.nodeId = "AuraNode";
        node.maxLevel = maxLevel;
        node.level = nodeLevel;
        for (int i = 0; i < maxLevel; ++i) node.values.push_back(Parameters{{ParameterEnum::RADIUS, "1"}});
        auto& nodeComponent = engine::GameObject::Create("Node").AddComponent<AbilityParameters>(node);
        AbilityBase::Settings settings = OpenAbility("Aura", Parameters{});
        settings.parameters.emplace_back(&nodeComponent);
        return engine::GameObject::Create("Ability").AddComponent<TestPassiveAbility>(settings);
    }

    static engine::ParticleEmitter& MakeEmitter(const std::string& name, engine::Transform* parent = nullptr) {
        engine::ParticleEmitter::Settings settings;
        // Emitters start idle, so an IsEmitting that turns true can only come from the effect
        // under test. The start size of 1 is the untouched value that later tests compare with.
        settings.playOnCreate = false;
        settings.duration = 2;
        settings.startSize = 1;
        return engine::GameObject::Create(name, parent).AddComponent<engine::ParticleEmitter>(settings);
    }

    // An effect on the emitter that destroys itself 1.5 s after a timed play.
    static AbilitiesParticleSystem& MakeTimedEffect(engine::ParticleEmitter& root) {
        AbilitiesParticleSystem::Settings settings;
        settings.parentSystem = &root;
        settings.autoDestroyTime = 1.5f;
        return root.GetGameObject().AddComponent<AbilitiesParticleSystem>(settings);
    }

    // Ties one ability parameter to one emitter value over the range min to max. The system may be
    // null, which the test of entries without a system uses.
    static AbilitiesParticleSystem::ParticleSystemSettings Mapping(ParameterEnum key, ParticleSystemParameter what,
                                                                   float min, float max,
                                                                   engine::ParticleEmitter* system) {
        AbilitiesParticleSystem::ParticleSystemSettings mapping;
        mapping.abilitiesParameter = key;
        mapping.particlesParameter = what;
        mapping.minValue = min;
        mapping.maxValue = max;
        mapping.system = system;
        return mapping;
    }

    std::vector<engine::GameObject*> MakeOptions(int count) {
        std::vector<engine::GameObject*> options;
        for (int i = 0; i < count; ++i) options.push_back(&engine::GameObject::Create("Option" + std::to_string(i)));
        return options;
    }

    // Gives the index of the single active option, -1 when none is active and -2 when several are.
    // The expected indexes start at 0, so both negative answers fail the comparison.
    static int ActiveOption(const std::vector<engine::GameObject*>& options) {
        int active = -1;
        for (std::size_t i = 0; i < options.size(); ++i) {
            if (options[i]->ActiveSelf()) {
                if (active != -1) return -2;  // more than one
                active = static_cast<int>(i);
            }
        }
        return active;
    }
};

// One row of the value suite: the emitter value that is driven, the node level out of four, the
// range, and the number expected on the emitter.
struct ValueCase {
    std::string name;
    ParticleSystemParameter what;
    int nodeLevel;
    float min;
    float max;
    float expected;
};

class AbilitiesParticleSystemValueTest : public AbilitiesParticleSystemTest,
                                         public ::testing::WithParamInterface<ValueCase> {};

TEST_P(AbilitiesParticleSystemValueTest, TheParameterProgressMapsOntoTheSystemsValue) {
    const ValueCase& c = GetParam();
    AbilityBase& ability = MakeAbility(c.nodeLevel);
    engine::ParticleEmitter& system = MakeEmitter("Aura");
    AbilitiesParticleSystem::Settings settings;
    settings.settings.push_back(Mapping(ParameterEnum::RADIUS, c.what, c.min, c.max, &system));
    auto& effect = engine::GameObject::Create("Effect").AddComponent<AbilitiesParticleSystem>(settings);

    effect.SettingUPSystem(ability);

    // Reads back the property that the mapping wrote. A further parameter kind in the cases needs
    // its own branch here, or it would be compared with the start speed.
    const float got = c.what == ParticleSystemParameter::StartSize       ? system.StartSize()
                      : c.what == ParticleSystemParameter::StartLifetime ? system.StartLifetime()
                                                                         : system.StartSpeed();
    EXPECT_FLOAT_EQ(got, c.expected);
}

// Level 2 of 4 over 2 to 6 gives 2 + 0.5 * 4 = 4, and full progress over 1 to 3 gives 3. Level 0
// stays at 1.5. With a minimum of 5 and a maximum of 2, plain interpolation would give 2 at full
// progress, but the minimum of 5 is expected. The names become test name suffixes, so they must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, AbilitiesParticleSystemValueTest,
    ::testing::Values(ValueCase{"HalfWayOverTwoToSixIsFour", ParticleSystemParameter::StartSize, 2, 2, 6, 4},
                      ValueCase{"FullLifetime", ParticleSystemParameter::StartLifetime, 4, 1, 3, 3},
                      ValueCase{"NoProgressIsTheMinimum", ParticleSystemParameter::StartSpeed, 0, 1.5f, 9, 1.5f},
                      ValueCase{"AMaximumBelowTheMinimumStaysAtTheMinimum", ParticleSystemParameter::StartSize, 4, 5, 2,
                                5}),
    [](const ::testing::TestParamInfo<ValueCase>& param) { return param.param.name; });

// One row of the radius suite; expectedOption is an index into the four options that the test
// makes.
struct RadiusCase {
    std::string name;
    int nodeLevel;
    float min;
    float max;
    int expectedOption;
};

class AbilitiesParticleSystemRadiusTest : public AbilitiesParticleSystemTest,
                                          public ::testing::WithParamInterface<RadiusCase> {};

TEST_P(AbilitiesParticleSystemRadiusTest, TheRadiusPicksOneOptionTruncatedAndClamped) {
    const RadiusCase& c = GetParam();
    AbilityBase& ability = MakeAbility(c.nodeLevel);
    engine::ParticleEmitter& system = MakeEmitter("Aura");
    // 7 differs from the 1 the emitter is made with and from the radii in the cases, so a write to
    // the start size would show.
    system.SetStartSize(7);
    const std::vector<engine::GameObject*> options = MakeOptions(4);
    AbilitiesParticleSystem::Settings settings;
    auto mapping = Mapping(ParameterEnum::RADIUS, ParticleSystemParameter::Shape_Radius, c.min, c.max, &system);
    for (engine::GameObject* option : options) mapping.optionsForRadius.emplace_back(option);
    settings.settings.push_back(mapping);
    auto& effect = engine::GameObject::Create("Effect").AddComponent<AbilitiesParticleSystem>(settings);

    effect.SettingUPSystem(ability);

    EXPECT_EQ(ActiveOption(options), c.expectedOption);
    // The radius switches options only; the system itself is untouched.
    EXPECT_FLOAT_EQ(system.StartSize(), 7);
}

// Half of 0 to 3 is 1.5, cut to option 1. A radius of 9 is past the four options and is held at
// index 3, and -5 is held at index 0.
INSTANTIATE_TEST_SUITE_P(Radius, AbilitiesParticleSystemRadiusTest,
                         ::testing::Values(RadiusCase{"HalfOfZeroToThreeIsOptionOne", 2, 0, 3, 1},
                                           RadiusCase{"BeyondTheOptionsIsTheLast", 4, 0, 9, 3},
                                           RadiusCase{"BelowTheOptionsIsTheFirst", 4, -5, -5, 0}),
                         [](const ::testing::TestParamInfo<RadiusCase>& param) { return param.param.name; });

TEST_F(AbilitiesParticleSystemTest, AnAbilityWithoutTheParameterLeavesTheSystemAsMade) {
    AbilityBase& ability = MakeAbility(2);
    engine::ParticleEmitter& system = MakeEmitter("Aura");
    AbilitiesParticleSystem::Settings settings;
    // The ability holds RADIUS only, so this DAMAGE entry finds no value. Had it been applied, the
    // start size would lie between 10 and 20 instead of staying at 1.
    settings.settings.push_back(Mapping(ParameterEnum::DAMAGE, ParticleSystemParameter::StartSize, 10, 20, &system));
    auto& effect = engine::GameObject::Create("Effect").AddComponent<AbilitiesParticleSystem>(settings);

    effect.SettingUPSystem(ability);

    EXPECT_FLOAT_EQ(system.StartSize(), 1);
}

TEST_F(AbilitiesParticleSystemTest, AnEntryWithoutASystemIsLoggedAndTheRestAreStillSetUp) {
    AbilityBase& ability = MakeAbility(2);
    engine::ParticleEmitter& system = MakeEmitter("Aura");
    const std::vector<engine::GameObject*> options = MakeOptions(3);
    AbilitiesParticleSystem::Settings settings;
    // The entry without a system stands first on purpose: the two entries after it show that the
    // loop goes on past it.
    settings.settings.push_back(Mapping(ParameterEnum::RADIUS, ParticleSystemParameter::StartSize, 10, 20, nullptr));
    // Radius options need no emitter. Half progress over 0 to 4 gives 2, so option 2 is picked
    // although the system is null here as well.
    auto radius = Mapping(ParameterEnum::RADIUS, ParticleSystemParameter::Shape_Radius, 0, 4, nullptr);
    for (engine::GameObject* option : options) radius.optionsForRadius.emplace_back(option);
    settings.settings.push_back(radius);
    settings.settings.push_back(Mapping(ParameterEnum::RADIUS, ParticleSystemParameter::StartSpeed, 0, 8, &system));
    auto& effect = engine::GameObject::Create("Effect").AddComponent<AbilitiesParticleSystem>(settings);

    effect.SettingUPSystem(ability);

    EXPECT_TRUE(LogCapture().Contains("SYSTEM IS NULL AHAHAHAHAHAHAHAHAHA"));
    EXPECT_EQ(ActiveOption(options), 2);
    // Half progress over 0 to 8 gives 4 on the one entry that has an emitter.
    EXPECT_FLOAT_EQ(system.StartSpeed(), 4);
    // An entry is named after its emitter's object and falls back to "NONE" when it has none.
    EXPECT_EQ(effect.SettingsList()[0].Name(), "NONE");
    EXPECT_EQ(effect.SettingsList()[2].Name(), "Aura");
}

TEST_F(AbilitiesParticleSystemTest, PlayAndStopTakeTheChildrenAlong) {
    engine::ParticleEmitter& root = MakeEmitter("Root");
    // The child is known to the effect only through the transform hierarchy; the settings name the
    // root alone.
    engine::ParticleEmitter& child = MakeEmitter("Child", &root.GetGameObject().GetTransform());
    AbilitiesParticleSystem::Settings settings;
    settings.parentSystem = &root;
    auto& effect = root.GetGameObject().AddComponent<AbilitiesParticleSystem>(settings);

    effect.Play();
    EXPECT_TRUE(root.IsEmitting());
    EXPECT_TRUE(child.IsEmitting());
    effect.Stop();
    EXPECT_FALSE(root.IsEmitting());
    EXPECT_FALSE(child.IsEmitting());
}

TEST_F(AbilitiesParticleSystemTest, ATimedPlayDestroysTheEffectAfterItsTime) {
    engine::ParticleEmitter& root = MakeEmitter("Root");
    AbilitiesParticleSystem& effect = MakeTimedEffect(root);
    // The Ref turns false once the component is destroyed. The plain reference must not be used
    // after that point.
    const engine::Ref<AbilitiesParticleSystem> alive(&effect);
    int announced = 0;
    const engine::Subscription counting =
        effect.OnDestroySystem.Subscribe([&](AbilitiesParticleSystem&) { ++announced; });

    // The positive argument starts the timed play but does not set its length: the effect goes
    // after its autoDestroyTime of 1.5 s, not after 5 s.
    effect.Play(5.0f);
    EXPECT_TRUE(root.IsEmitting());
    // The checks stand on both sides of 1.5 s, alive at 1.4 s and gone after 1.6 s. The extra Step
    // leaves a frame for the destruction to finish.
    RunFor(1.4f);
    EXPECT_TRUE(alive);
    RunFor(0.2f);
    Step();
    EXPECT_FALSE(alive);
    EXPECT_EQ(announced, 1);
}

// Played again before its time is up, the effect waits afresh and still goes,
// and announces it, once.
TEST_F(AbilitiesParticleSystemTest, ATimedPlayRepeatedWaitsAfreshAndGoesOnce) {
    engine::ParticleEmitter& root = MakeEmitter("Root");
    AbilitiesParticleSystem& effect = MakeTimedEffect(root);
    const engine::Ref<AbilitiesParticleSystem> alive(&effect);
    int announced = 0;
    const engine::Subscription counting =
        effect.OnDestroySystem.Subscribe([&](AbilitiesParticleSystem&) { ++announced; });

    effect.Play(5.0f);
    RunFor(1.0f);
    // Taken while the first wait is pending. An equal count after the second Play shows that the
    // new wait replaced the old one instead of adding a subscription beside it.
    const int tokensPlaying = engine::Subscription::LiveTokens();
    effect.Play(5.0f);
    EXPECT_EQ(engine::Subscription::LiveTokens(), tokensPlaying);
    // This reaches 2.0 s, past the first play's end at 1.5 s, so being alive here proves that the
    // first wait was dropped.
    RunFor(1.0f);
    EXPECT_TRUE(alive);
    // The second play began at 1.0 s and ends at 2.5 s; this run reaches 2.6 s. A single
    // announcement shows that the dropped wait did not fire as well.
    RunFor(0.6f);
    Step();
    EXPECT_FALSE(alive);
    EXPECT_EQ(announced, 1);
}

TEST_F(AbilitiesParticleSystemTest, ATimedPlayOfZeroWaitsThePlaybackTimeAndATenth) {
    engine::ParticleEmitter& root = MakeEmitter("Root");
    AbilitiesParticleSystem::Settings settings;
    settings.parentSystem = &root;
    // Far longer than the 0.3 s run below, so the effect can only be gone in time if Play(0)
    // replaced this value.
    settings.autoDestroyTime = 9;
    auto& effect = root.GetGameObject().AddComponent<AbilitiesParticleSystem>(settings);

    // Zero asks for the emitter's playback time plus 0.1 s. Right after the start that is 0.1 s,
    // and it is read back before the clock runs, while the effect still exists.
    effect.Play(0.0f);

    // Just started: no playback time yet.
    EXPECT_FLOAT_EQ(effect.AutoDestroyTime(), root.PlaybackTime() + 0.1f);
    const engine::Ref<AbilitiesParticleSystem> alive(&effect);
    RunFor(0.3f);
    EXPECT_FALSE(alive);
}

TEST_F(AbilitiesParticleSystemTest, AProjectorIgnoresTheSettingsAndShowsItsObject) {
    AbilityBase& ability = MakeAbility(2);
    engine::ParticleEmitter& system = MakeEmitter("Ground");
    AbilitiesParticleSystem::Settings settings;
    settings.parentSystem = &system;
    // Half progress over 2 to 6 would set the start size to 4, so the 1 found at the end shows
    // that the mapping was skipped.
    settings.settings.push_back(Mapping(ParameterEnum::RADIUS, ParticleSystemParameter::StartSize, 2, 6, &system));
    engine::GameObject& object = engine::GameObject::Create("Projector");
    // Hidden beforehand, so that finding the object active at the end is the work of the calls
    // below.
    object.SetActive(false);
    auto& projector = object.AddComponent<AbilitiesProjector>(settings);
    // The calls go through the base type, as code that knows only effects would make them, so the
    // projector's own behaviour has to be reached by virtual dispatch.
    AbilitiesParticleSystem& asEffect = projector;

    asEffect.SettingUPSystem(ability);
    asEffect.Play();

    EXPECT_FLOAT_EQ(system.StartSize(), 1);
    EXPECT_TRUE(object.ActiveSelf());
    // The emitter is the parentSystem, which a plain effect would have started; the projector
    // shows its object and leaves the emitter idle.
    EXPECT_FALSE(system.IsEmitting());
}

}  // namespace
}  // namespace tarnvale::test
