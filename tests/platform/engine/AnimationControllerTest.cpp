/*
 * Runs animation controllers and clip players through simulated frames and checks which state they
 * reach, which clip events arrive and when. A listening component on the same object as the
 * controller records each event with its game time, and the tests compare those records with the
 * clip's length, speed and loops. One group uses the controllers "Person" and "Turret"; another
 * writes its own JSON into a temporary resources folder to test loading, errors and extreme
 * speeds. Parameters and triggers are set between frames, and most take effect only when a test
 * steps or plays on.
 */
#include "platform/engine/AnimationController.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/ClipPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Time.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TempDirectory.h"

namespace tarnvale {
namespace {

using engine::AnimationController;
using engine::GameObject;

// Hears the clip events a model's controller sends, and when they came.
class EventEars final : public engine::Component {
public:
    // The time is read inside the handler, so it is the game time of the frame that delivered the
    // event, not the exact moment within the clip.
    struct Heard {
        std::string function;
        float at;
    };
    std::vector<Heard> heard;

    int Count(const std::string& function) const {
        return static_cast<int>(
            std::count_if(heard.begin(), heard.end(), [&](const Heard& h) { return h.function == function; }));
    }
    std::vector<float> Times(const std::string& function) const {
        std::vector<float> out;
        for (const Heard& h : heard) {
            if (h.function == function) out.push_back(h.at);
        }
        return out;
    }

protected:
    // Only the names listed here are recorded. A test that counts another function gets 0 whether
    // or not its event was sent, so a new event must be added to this list first.
    void OnCreate() override {
        for (const char* name : {"OnAttackHitted", "OnAbilityStarted", "OnCustomEventOne", "OnCustomEventTwo",
                                 "OnDeadBegin", "OnDeadEnd", "OnBarrelTurn"}) {
            // The handler keeps its own copy of the name, so each record carries the name it was
            // registered under after the loop has moved on.
            AddMessageReceiver(name, [this, n = std::string(name)] {
                heard.push_back({n, engine::Time::TimeSinceStart()});
            });
        }
    }
};

class AnimationControllerTest : public test::SceneFixture {
protected:
    // Each call points the ears at the newest model. A test that makes two models therefore hears
    // only the second one through Ears().
    AnimationController& Model(const std::string& controller, const std::string& name = "Model") {
        GameObject& go = GameObject::Create(name);
        ears_ = &go.AddComponent<EventEars>();
        return go.AddComponent<AnimationController>(AnimationController::Settings{controller, 1.0f});
    }
    // Needs an earlier call to Model(), since the pointer starts out null.
    EventEars& Ears() { return *ears_; }
    // Frames until `seconds` more of game time have passed.
    void Play(float seconds) { RunFor(seconds / engine::Time::TimeScale()); }
    // The frame length the timing tolerances assume: sixty frames to a second of game time.
    static float Frame() { return 1 / 60.f; }
    // Heard on the frame that reaches `expected`, or the next one (the
    // clip time adds up frame by frame in floats).
    static void ExpectOnTheFrameOf(float heardAfter, float expected) {
        // For an expected 0.5 this accepts roughly 0.4999 to 0.5168: the small margin absorbs
        // float rounding, and the rest is one whole frame.
        EXPECT_GE(heardAfter, expected - 1e-4f);
        EXPECT_LE(heardAfter, expected + Frame() + 1e-4f);
    }

private:
    EventEars* ears_ = nullptr;
};

TEST_F(AnimationControllerTest, AnAttackDeliversItsHitOnceAtHalfItsClipThenGoesBackByExitTime) {
    AnimationController& model = Model("Person");
    Step();
    ASSERT_TRUE(model.HasController());
    EXPECT_TRUE(model.CurrentStateInfo().IsTag("Locomotion"));
    model.SetTrigger("attack");
    // Taken before the step that enters the attack, so the measured delay can include the entering
    // frame.
    const float start = engine::Time::TimeSinceStart();
    Step();
    EXPECT_FALSE(model.GetTrigger("attack")) << "consumed by the transition it fired";
    const engine::AnimationStateInfo attack = model.CurrentStateInfo();
    EXPECT_EQ(attack.fullPathHash, AnimationController::HashOfName("Base Layer.Attack"));
    // A state answers to its short name as well as to the name qualified by its layer, as in "Base
    // Layer.Attack", but the full path hash is made from the qualified form.
    EXPECT_TRUE(attack.IsName("Attack"));
    EXPECT_TRUE(attack.IsTag("AttackAnimation"));
    EXPECT_FLOAT_EQ(attack.length, 1.0f);
    // With the entering frame this reaches about 0.47 seconds, just short of the hit at 0.5. The
    // next 0.1 carries it past, so the two counts bracket the event.
    Play(0.45f);
    EXPECT_EQ(Ears().Count("OnAttackHitted"), 0);
    Play(0.1f);
    ASSERT_EQ(Ears().Count("OnAttackHitted"), 1);
    // The state plays from the frame that enters it: half a second on, to within a frame.
    ExpectOnTheFrameOf(Ears().Times("OnAttackHitted")[0] - start, 0.5f);
    // Brings the total to about 1.57 seconds, beyond the one-second clip. The return to Locomotion
    // needs no parameter change here, and a second pass over the clip would have added another
    // hit.
    Play(1.0f);
    EXPECT_EQ(Ears().Count("OnAttackHitted"), 1) << "a clip that does not loop hits once";
    EXPECT_TRUE(model.CurrentStateInfo().IsName("Base Layer.Locomotion"));
}

TEST_F(AnimationControllerTest, ALoopingAttackHitsOncePerLoopAndItsOtherLayerPlaysAlongside) {
    AnimationController& turret = Model("Turret");
    ASSERT_EQ(turret.LayerCount(), 2);
    turret.SetBool("shooting", true);
    Step();
    EXPECT_TRUE(turret.CurrentStateInfo(0).IsName("Attack"));
    // At a quarter second a turn, 3.2 seconds is 12.8 turns, so the barrel comes round 12 times.
    // The stop lies between the turns at 3.0 and 3.25, which keeps a frame of drift from changing
    // the count.
    Play(3.2f);
    EXPECT_EQ(Ears().Count("OnAttackHitted"), 3);
    EXPECT_GT(turret.CurrentStateInfo(0).normalizedTime, 3.0f) << "the loop count shows in the whole part";
    // The barrel's event sits at 0: once on entry, then at each of its quarter-second loops.
    EXPECT_EQ(Ears().Count("OnBarrelTurn"), 1 + 12);
    // The second layer has its own name, so its states are qualified with "Barrel" instead of
    // "Base Layer".
    EXPECT_TRUE(turret.CurrentStateInfo(1).IsName("Barrel.Spin"));
    turret.SetBool("shooting", false);
    Step();
    EXPECT_TRUE(turret.CurrentStateInfo(0).IsName("Idle"));
}

TEST_F(AnimationControllerTest, ADisabledControllerStandsStillAndDeliversNothing) {
    AnimationController& model = Model("Person");
    model.SetTrigger("attack");
    // Stops at about 0.3 of the one-second clip, before the hit at 0.5.
    Play(0.3f);
    const float reached = model.CurrentStateInfo().normalizedTime;
    model.SetEnabled(false);
    // Long enough to pass the hit if clip time still ran while the controller was disabled.
    Play(1.0f);
    EXPECT_EQ(Ears().Count("OnAttackHitted"), 0);
    // Exact float equality is right here, because a controller that stands still adds nothing at
    // all to its time.
    EXPECT_EQ(model.CurrentStateInfo().normalizedTime, reached);
    model.SetEnabled(true);
    // From 0.3 this reaches about 0.55, just past the hit. Had the clip started again from 0 on
    // enabling, it would only be at 0.25 and no hit would be heard.
    Play(0.25f);
    EXPECT_EQ(Ears().Count("OnAttackHitted"), 1) << "it goes on from where it stood";
}

TEST_F(AnimationControllerTest, AnAnyStateTransitionToDeadWinsAndLeavesTheOtherTriggerSet) {
    AnimationController& model = Model("Person");
    Step();
    // All three parameters are set before a single step, so the transitions compete in the same
    // frame and only the one to Dead may fire.
    model.SetTrigger("attack");
    model.SetBool("isStunned", true);
    model.SetBool("isDead", true);
    Step();
    const engine::AnimationStateInfo info = model.CurrentStateInfo();
    EXPECT_EQ(info.fullPathHash, AnimationController::HashOfName("Base Layer.Dead"));
    EXPECT_TRUE(info.IsTag("Death"));
    EXPECT_TRUE(model.GetTrigger("attack")) << "only the transition that fires consumes a trigger";
    EXPECT_EQ(Ears().Count("OnDeadBegin"), 1) << "an event at 0 is heard on entry";
    // isDead stays true all this while, so the condition of the any-state transition still holds
    // on every frame. A restart would show as a second OnDeadBegin.
    Play(2.0f);
    EXPECT_TRUE(model.CurrentStateInfo().IsName("Dead")) << "no restart of the state it is already in";
    EXPECT_EQ(Ears().Count("OnDeadBegin"), 1);
    EXPECT_EQ(Ears().Count("OnDeadEnd"), 1);
}

TEST_F(AnimationControllerTest, ATriggerFiresOneTransitionAndAResetOneFiresNone) {
    AnimationController& model = Model("Person");
    model.SetTrigger("attack");
    // Covers the whole one-second attack and the return to Locomotion.
    Play(1.5f);
    EXPECT_TRUE(model.CurrentStateInfo().IsName("Locomotion"));
    // A trigger that was still set would start a new attack as soon as Locomotion was back, and
    // its hit would fall within this second.
    Play(1.0f);
    EXPECT_EQ(Ears().Count("OnAttackHitted"), 1);
    model.SetTrigger("attack");
    // No frame runs between the set and the reset, so no transition gets to see the trigger.
    model.ResetTrigger("attack");
    Play(0.2f);
    EXPECT_TRUE(model.CurrentStateInfo().IsName("Locomotion"));
}

// The hit sits half a second into the clip, so hitAfter is 0.5 / (playback * attackSpeed). Half
// attack speed gives 0.5 / (1 * 0.5) = 1 second, and double playback with half attack speed
// cancels out to 0.5.
struct SpeedCase {
    const char* name;
    float playback;
    float attackSpeed;
    float hitAfter;  // seconds from entering the attack state
};

// GoogleTest finds this by argument lookup and prints the case's name in failure messages instead
// of its raw bytes.
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

class AnimationSpeedTest : public AnimationControllerTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AnimationSpeedTest, PlaybackSpeedAndTheSpeedParameterScaleClipTime) {
    const SpeedCase& c = GetParam();
    AnimationController& model = Model("Person");
    model.SetSpeed(c.playback);
    model.SetFloat("attackSpeed", c.attackSpeed);
    model.SetTrigger("attack");
    const float start = engine::Time::TimeSinceStart();
    // The extra 0.1 leaves room for the entering frame and is too short for a second hit: even at
    // double speed, where the clip lasts half a second, play stops at about 0.35.
    Play(c.hitAfter + 0.1f);
    ASSERT_EQ(Ears().Count("OnAttackHitted"), 1);
    ExpectOnTheFrameOf(Ears().Times("OnAttackHitted")[0] - start, c.hitAfter);
}

INSTANTIATE_TEST_SUITE_P(Speeds, AnimationSpeedTest,
                         ::testing::Values(SpeedCase{"Normal", 1, 1, 0.5f}, SpeedCase{"DoublePlayback", 2, 1, 0.25f},
                                           SpeedCase{"HalfAttackSpeed", 1, 0.5f, 1.0f},
                                           SpeedCase{"Both", 2, 0.5f, 0.5f}),
                         [](const ::testing::TestParamInfo<SpeedCase>& p) { return std::string(p.param.name); });

TEST_F(AnimationControllerTest, ParametersByKindAndAnUnknownNameLoggedOnceReadingItsDefault) {
    AnimationController& model = Model("Person");
    model.SetInteger("abilityNumber", 2);
    model.SetFloat("moveSpeed", 3.5f);
    model.SetBool("isStunned", true);
    EXPECT_EQ(model.GetInteger("abilityNumber"), 2);
    EXPECT_FLOAT_EQ(model.GetFloat("moveSpeed"), 3.5f);
    EXPECT_TRUE(model.GetBool("isStunned"));
    EXPECT_FLOAT_EQ(model.GetFloat("attackSpeed"), 1.0f) << "the file's default";
    // Clears the log so that the error counts below include only what the wrong names cause.
    LogCapture().Clear();
    EXPECT_EQ(model.GetFloat("runSpeed"), 0.0f);
    // Setting an unknown parameter does not create it: the next read still gives 0, and the count
    // stays at one error for the read, the write and the read together.
    model.SetFloat("runSpeed", 4);
    EXPECT_EQ(model.GetFloat("runSpeed"), 0.0f);
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(LogCapture().Contains("has no float parameter 'runSpeed'"));
    // moveSpeed holds 3.5 as a float, yet asking for it as a bool gives false instead of
    // converting the value. It counts as a new mistake, hence the second error.
    EXPECT_FALSE(model.GetBool("moveSpeed")) << "another kind reads as this kind's default";
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 2);
}

TEST_F(AnimationControllerTest, AbilitiesPickTheirStateByNumberAndALoopingOneRaisesItsEventEachTurn) {
    AnimationController& model = Model("Person");
    model.SetInteger("abilityNumber", 2);
    model.SetTrigger("ability");
    Play(1.6f);  // three half-second turns
    EXPECT_TRUE(model.CurrentStateInfo().IsTag("AbilityAnimation"));
    EXPECT_EQ(Ears().Count("OnCustomEventTwo"), 3);
    // Changing the number ends the looping ability within one step, but it does not start ability
    // 1. The trigger was used up on entry, so it has to be set again below.
    model.SetInteger("abilityNumber", 1);
    Step();
    EXPECT_TRUE(model.CurrentStateInfo().IsName("Locomotion"));
    model.SetTrigger("ability");
    Play(2.5f);
    EXPECT_EQ(Ears().Count("OnAbilityStarted"), 1);
    EXPECT_EQ(Ears().Count("OnCustomEventOne"), 1);
}

TEST_F(AnimationControllerTest, AClipEventFiredDirectlyReachesTheReceiversOfTheModel) {
    AnimationController& model = Model("Person");
    // No frame runs in this test: firing an event and playing a state both take effect during the
    // call. FireEvent returns whether a receiver heard it, and PlayState whether the state exists.
    EXPECT_TRUE(model.FireEvent("OnAttackHitted"));
    EXPECT_EQ(Ears().Count("OnAttackHitted"), 1);
    EXPECT_FALSE(model.FireEvent("OnNobodyListens"));
    EXPECT_TRUE(model.PlayState("Dead"));
    EXPECT_TRUE(model.CurrentStateInfo().IsTag("Death"));
    EXPECT_FALSE(model.PlayState("Fly"));
    EXPECT_TRUE(LogCapture().Contains("has no state 'Fly'"));
}

TEST_F(AnimationControllerTest, AReceiverThatDestroysItsModelStopsTheEventsThere) {
    GameObject& go = GameObject::Create("Model");
    // Destroys its own object from inside the handler, while the controller that sent the event is
    // still delivering it. The count is raised first because the component's members are gone once
    // DestroyNow returns.
    struct Suicidal final : engine::Component {
        int heard = 0;
        void OnCreate() override {
            AddMessageReceiver("OnAbilityStarted", [this] {
                ++heard;
                engine::DestroyNow(&GetGameObject());
            });
        }
    };
    // Held through a Ref because it is tested after the object is destroyed, when it must read as
    // empty. The plain reference to the controller below must not be used after Play.
    engine::Ref<Suicidal> ears = &go.AddComponent<Suicidal>();
    AnimationController& model = go.AddComponent<AnimationController>(AnimationController::Settings{"Person", 1.0f});
    // From here Ears() means the bystander's ears. Its attack hits at half a second, so its hit
    // shows that the destroyed model did not stop the other controllers.
    Model("Person", "Bystander").SetTrigger("attack");
    model.SetInteger("abilityNumber", 1);
    model.SetTrigger("ability");
    Play(1.0f);
    EXPECT_FALSE(ears);
    EXPECT_EQ(Ears().Count("OnAttackHitted"), 1) << "the others play on";
}

// Points the runtime's resources at a temporary folder, so a controller named "Idle" is read from
// animation/Idle.json there and the tests can choose exactly what each file says.
class AnimationFileTest : public test::SceneFixture {
protected:
    void Configure(engine::RuntimeOptions& options) override { options.resourcesRoot = root_.Path(); }
    // Writing the same name again replaces the old text. The stream is a temporary that closes at
    // the end of the statement, so the file is complete before a controller tries to read it.
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(root_.Path() / "animation");
        std::ofstream(root_.Path() / "animation" / (name + ".json")) << text;
    }

private:
    test::TempDirectory root_{"animation"};
};

// The name serves three purposes: file name, controller name and the suffix of the test's name. It
// must therefore be unique in the table and made of letters and digits. The logged text is only a
// part of the expected message.
struct BadFile {
    const char* name;
    const char* text;  // nullptr: no file at all
    const char* logged;
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class BadAnimationFileTest : public AnimationFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadAnimationFileTest, IsLoggedWithItsPathAndLeavesTheObjectWithoutAController) {
    const BadFile& c = GetParam();
    // A null text writes nothing, which leaves the controller to look for a file that does not
    // exist.
    if (c.text) Write(c.name, c.text);
    GameObject& go = GameObject::Create("Model");
    AnimationController& model = go.AddComponent<AnimationController>(AnimationController::Settings{c.name, 1.0f});
    EXPECT_FALSE(model.HasController());
    EXPECT_TRUE(LogCapture().Contains(std::string("animation/") + c.name)) << "the path is in the log";
    EXPECT_TRUE(LogCapture().Contains(c.logged));
    // A controller that failed to load can still be asked anything: it has no layers, its state
    // hash is 0 and its parameters read as their kind's default.
    EXPECT_EQ(model.LayerCount(), 0);
    EXPECT_EQ(model.CurrentStateInfo().fullPathHash, 0);
    EXPECT_EQ(model.GetInteger("abilityNumber"), 0);
    Step(3);  // and it plays nothing
}

// Holds only the "layers" member, without the outer braces, so whoever uses it must add them. The
// layer has no name of its own.
const char* const kOneState = R"("layers": [{"states": [{"name": "Idle"}]}])";

// Every case differs from a loadable file in one respect, so the message can be tied to its cause.
// A length of 0 fails the "> 0" rule, while 1e-30 and 0.00099 pass it and fail the one-millisecond
// minimum. A length of exactly 0.001 is accepted, as the tiny clip tests below rely on.
INSTANTIATE_TEST_SUITE_P(
    Files, BadAnimationFileTest,
    ::testing::Values(
        BadFile{"Missing", nullptr, "no controller file"}, BadFile{"NotJson", "{ layers: ", "is not a JSON object"},
        BadFile{"NoLayers", R"({"layers": []})", "at least one layer"},
        BadFile{"ZeroLength", R"({"layers": [{"states": [{"name": "Idle", "length": 0}]}]})", "length (> 0)"},
        BadFile{"UnknownTarget",
                R"({"layers": [{"states": [{"name": "Idle", "transitions": [{"to": "Run", "exitTime": 1}]}]}]})",
                "transition to an unknown state"},
        BadFile{"UnknownParameter",
                R"({"layers": [{"states": [{"name": "Idle", "transitions": [{"to": "Idle",
                   "conditions": [{"parameter": "go", "mode": "true"}]}]}]}]})",
                "with a bad condition"},
        BadFile{"FloatEquals",
                R"({"parameters": [{"name": "f", "type": "float"}], "layers": [{"states": [{"name": "Idle",
                   "transitions": [{"to": "Idle", "conditions": [{"parameter": "f", "mode": "equals"}]}]}]}]})",
                "with a bad condition"},
        BadFile{"NeitherConditionNorExit",
                R"({"layers": [{"states": [{"name": "Idle", "transitions": [{"to": "Idle"}]}]}]})",
                "neither conditions nor an exit time"},
        BadFile{"EventOutOfClip",
                R"({"layers": [{"states": [{"name": "Idle", "events": [{"time": 1.5, "function": "F"}]}]}]})",
                "time in 0..1"},
        BadFile{"UnknownKind",
                R"({"parameters": [{"name": "p", "type": "double"}], "layers": [{"states": [{"name": "Idle"}]}]})",
                "a type (bool, int, float, trigger)"},
        BadFile{"BadDefaultState", R"({"layers": [{"defaultState": "Run", "states": [{"name": "Idle"}]}]})",
                "starts in an unknown state"},
        BadFile{"VanishinglyShortState",
                R"({"layers": [{"states": [{"name": "Idle", "length": 1e-30, "loop": true}]}]})",
                "state 'Idle' shorter than 1 ms"},
        BadFile{"JustUnderAMillisecond", R"({"layers": [{"states": [{"name": "Idle", "length": 0.00099}]}]})",
                "state 'Idle' shorter than 1 ms"}),
    [](const ::testing::TestParamInfo<BadFile>& p) { return std::string(p.param.name); });

TEST_F(AnimationFileTest, ANameOutsideTheDataFolderIsRefusedAndAGoodFileIsReadOnce) {
    GameObject& go = GameObject::Create("Model");
    // The name would lead out of the animation folder, so it is refused as a name, with a message
    // different from the one for a missing file.
    auto& escaped = go.AddComponent<AnimationController>(AnimationController::Settings{"../secrets", 1.0f});
    EXPECT_FALSE(escaped.HasController());
    EXPECT_TRUE(LogCapture().Contains("not a valid controller name"));
    Write("Idle", std::string("{") + kOneState + "}");
    auto& first = go.AddComponent<AnimationController>(AnimationController::Settings{"Idle", 1.0f});
    ASSERT_TRUE(first.HasController());
    EXPECT_TRUE(first.CurrentStateInfo().IsName("Base Layer.Idle")) << "the first layer is the base layer";
    // Broken on purpose: if the second controller read the file again, it would end up without a
    // controller and the last check would fail.
    Write("Idle", "not json any more");
    auto& second = go.AddComponent<AnimationController>(AnimationController::Settings{"Idle", 1.0f});
    EXPECT_TRUE(second.HasController()) << "the file is read once per runtime";
}

// A looping clip of the shortest length allowed, played at speeds that run
// it through many loops a frame.
struct TinyClipCase {
    const char* name;
    // Kept as text because it is pasted unquoted into the JSON, where 1e30 must stand as a number.
    const char* stateSpeed;  // as written in the file
    float playback;
    float rate;  // the speed parameter
};

void PrintTo(const TinyClipCase& c, std::ostream* os) { *os << c.name; }

class TinyClipTest : public AnimationFileTest, public ::testing::WithParamInterface<TinyClipCase> {};

TEST_P(TinyClipTest, DeliversEveryEventItsTimePassesAndAtMostSixtyFourLoopsOfThemAFrame) {
    const TinyClipCase& c = GetParam();
    // The raw strings close and reopen around the speed value. Line breaks inside them are plain
    // white space to JSON.
    Write("Buzz", std::string(R"({"parameters": [{"name": "rate", "type": "float", "default": 1}],
        "layers": [{"states": [{"name": "Buzz", "length": 0.001, "loop": true, "speedParameter": "rate",
        "speed": )") + c.stateSpeed +
                      R"(, "events": [{"time": 0.5, "function": "OnBarrelTurn"}]}]}]})");
    GameObject& go = GameObject::Create("Model");
    const EventEars& ears = go.AddComponent<EventEars>();
    AnimationController& model = go.AddComponent<AnimationController>(AnimationController::Settings{"Buzz", 1.0f});
    ASSERT_TRUE(model.HasController());
    model.SetSpeed(c.playback);
    model.SetFloat("rate", c.rate);
    int heard = 0;
    // Counts events frame by frame. At its own pace a frame of 1/60 second holds about 16.7 loops
    // of a millisecond, well under 64, so only the boundless speeds can come up against the limit.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        const int now = ears.Count("OnBarrelTurn");
        EXPECT_GT(now, heard) << "frame " << frame << " delivered nothing";
        EXPECT_LE(now - heard, 64) << "frame " << frame;
        heard = now;
    }
    // Once per loop whose half-way point the clip time has passed.
    const float reached = model.CurrentStateInfo().normalizedTime;
    // An assertion that stops the test, because converting an infinite or NaN value to int below
    // would be undefined.
    ASSERT_TRUE(std::isfinite(reached));
    // The events lie at 0.5, 1.5, 2.5 and so on in loop counts. Having reached 16.7, floor(16.2) +
    // 1 gives 17 events; at 16.4, floor(15.9) + 1 gives 16. The equality must hold at the limit
    // too, so clip time may not run ahead of the events delivered.
    EXPECT_EQ(heard, static_cast<int>(std::floor(reached - 0.5f)) + 1) << "reached " << reached;
}

// The last case multiplies three factors of 1e30. Their product, 1e90, is beyond what a float can
// hold, so a plain float multiplication would give infinity.
INSTANTIATE_TEST_SUITE_P(Speeds, TinyClipTest,
                         ::testing::Values(TinyClipCase{"AtItsOwnPace", "1", 1, 1},
                                           TinyClipCase{"BoundlessPlayback", "1", 1e30f, 1},
                                           TinyClipCase{"BoundlessSpeedParameter", "1", 1, 1e30f},
                                           TinyClipCase{"BoundlessStateSpeed", "1e30", 1, 1},
                                           TinyClipCase{"PastTheFloatRange", "1e30", 1e30f, 1e30f}),
                         [](const ::testing::TestParamInfo<TinyClipCase>& p) { return std::string(p.param.name); });

TEST_F(AnimationControllerTest, ControllersAndClipPlayersComeFromTemplateData) {
    auto data = engine::SceneData::Parse(R"({"name": "Chest", "components": [
        {"type": "AnimationController", "controller": "Turret", "speed": 0.5},
        {"type": "ClipPlayer", "clips": [{"name": "Open", "length": 0.5}, {"name": "Shine", "loop": true}],
         "playOnStart": "Shine"}]})",
                                         "Chest.json", engine::SceneData::Kind::Template);
    ASSERT_NE(data, nullptr);
    // No frame is run after this, so the clip named by playOnStart must already be playing when
    // the object has been instantiated.
    GameObject& chest = engine::Instantiate(engine::SceneData::MakeTemplate(data, "Chest"));
    const AnimationController* controller = chest.GetComponent<AnimationController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->HasController());
    EXPECT_FLOAT_EQ(controller->Speed(), 0.5f);
    const engine::ClipPlayer* clips = chest.GetComponent<engine::ClipPlayer>();
    ASSERT_NE(clips, nullptr);
    EXPECT_TRUE(clips->IsPlaying("Shine"));
    EXPECT_TRUE(clips->HasClip("Open"));
}

TEST_F(AnimationControllerTest, AClipPlayerPlaysAndStopsByNameAndAClipThatDoesNotLoopEnds) {
    GameObject& go = GameObject::Create("Trap");
    engine::ClipPlayer::Settings s;
    // Each clip gives its name, its length in seconds and whether it loops.
    s.clips = {{"Prepare", 0.5f, false}, {"Idle", 1.0f, true}};
    engine::ClipPlayer& clips = go.AddComponent<engine::ClipPlayer>(s);
    EXPECT_FALSE(clips.IsPlaying());
    ASSERT_TRUE(clips.Play("Prepare"));
    Play(0.3f);
    EXPECT_TRUE(clips.IsPlaying("Prepare"));
    EXPECT_FALSE(clips.IsPlaying("Idle"));
    // Together with the 0.3 above this is 0.6 seconds, past the half-second clip, which ends
    // without a call to Stop.
    Play(0.3f);
    EXPECT_FALSE(clips.IsPlaying()) << "ended at its length";
    ASSERT_TRUE(clips.Play("Idle"));
    Play(2.5f);
    EXPECT_EQ(clips.CurrentClip(), "Idle");
    // After 2.5 seconds a one-second loop stands half-way through its third turn, so the clip time
    // wraps at each loop instead of adding up. Two frames of slack cover the rounding.
    EXPECT_NEAR(clips.ClipTime(), 0.5f, 2 * Frame());
    clips.Stop("Prepare");
    EXPECT_TRUE(clips.IsPlaying()) << "stopping another clip leaves this one";
    clips.Stop("Idle");
    EXPECT_FALSE(clips.IsPlaying());
    EXPECT_FALSE(clips.Play("Fly"));
    EXPECT_TRUE(LogCapture().Contains("'Fly' on 'Trap' is not one of its clips"));
}

TEST_F(AnimationControllerTest, AClipPlayerAskedForNoClipPlaysItsFirst) {
    GameObject& go = GameObject::Create("Aura");
    engine::ClipPlayer::Settings s;
    s.clips = {{"Pulse", 0.5f, true}, {"Fade", 1.0f, false}};
    engine::ClipPlayer& clips = go.AddComponent<engine::ClipPlayer>(s);
    // Starts the second clip first, so that Play() without a name is seen to choose the first in
    // the list and not the one already playing.
    ASSERT_TRUE(clips.Play("Fade"));
    ASSERT_TRUE(clips.Play());
    EXPECT_EQ(clips.CurrentClip(), "Pulse");

    // Made with default settings and so without clips: Play() has nothing to choose, returns false
    // and logs the object's name.
    engine::ClipPlayer& empty = GameObject::Create("Bare").AddComponent<engine::ClipPlayer>();
    EXPECT_FALSE(empty.Play());
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_TRUE(LogCapture().Contains("'Bare' has no clip to play"));
}

}  // namespace
}  // namespace tarnvale
