/*
 * Follows a GameChestControl through its life: it waits out a delay, opens once, sends an icon
 * towards the gold counter, has the counter refreshed when the icon lands and is later removed. If
 * its fly effect id is unknown, the counter is refreshed at opening instead. The fixture builds
 * what the chest works with: a players manager, a sound library, a FlyEffectsControl with two icon
 * templates and a HUDCounter writing to a label. Tests advance time with Step and RunFor, then
 * read the label, the opened_ count and engine::Ref handles, which turn false once their object is
 * gone.
 */
#include "presentation/GameChestControl.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/tools/TextFormat.h"
#include "levels/HUDCounter.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/sound/SoundLibrary.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiRoot.h"
#include "presentation/FlyEffectsControl.h"
#include "presentation/GamePlayEffectsManager.h"
#include "presentation/TransformTweening.h"
#include "profile/PlayersManager.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {
namespace {

// Both are in seconds. The chest gets kDelay as its wait and the icon templates get kFlight as
// their tween duration, so the waits in the tests follow from these two.
constexpr float kDelay = 1.0f;
constexpr float kFlight = 0.5f;

class GameChestControlTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject::Create("Players").AddComponent<PlayersManager>();
        engine::GameObject::Create("Sound").AddComponent<sound::SoundLibrary>();
        engine::Resources::RegisterTemplate("Fly/ChestIcon",
                                            engine::Template{"ChestIcon", true, [](engine::GameObject& root) {
                                                                 // This icon has a player but no tweening of its own,
                                                                 // so the template gives it a flight time and no
                                                                 // path.
                                                                 TweensPlayer::Settings flight;
                                                                 flight.tweenDuration = kFlight;
                                                                 root.AddComponent<TweensPlayer>(flight);
                                                             }});
        // An icon that blends its position from a fixed start, which the
        // chest replaces by where the icon stands.
        engine::Resources::RegisterTemplate(
            "Fly/AimedIcon", engine::Template{"AimedIcon", true, [](engine::GameObject& root) {
                                                  engine::GameObject& start =
                                                      engine::GameObject::Create("Start", &root.GetTransform());
                                                  // Halfway from -500 to the x of 100 used in the
                                                  // blend test is -200 on a straight line, so a blend
                                                  // that still used this start would stand out
                                                  // clearly.
                                                  start.GetTransform().SetPosition({-500, -500, 0});
                                                  TransformTweening::Settings blend;
                                                  blend.parameterType = TweeningParameter::Type::Position;
                                                  // The blend moves the icon's own root, which is why
                                                  // the tests can read its progress from the icon's
                                                  // position.
                                                  blend.target = &root.GetTransform();
                                                  blend.from = &start.GetTransform();
                                                  root.AddComponent<TransformTweening>(blend);
                                                  TweensPlayer::Settings flight;
                                                  flight.tweenDuration = kFlight;
                                                  root.AddComponent<TweensPlayer>(flight);
                                              }});
        FlyEffectsControl::Settings fly;
        FlyEffectsControl::FlyEffectContainer icon;
        icon.flyEffectId = "chest";
        icon.flyTemplate.path = "Fly/ChestIcon";
        fly.effects.push_back(icon);
        FlyEffectsControl::FlyEffectContainer aimed;
        aimed.flyEffectId = "aimed";
        aimed.flyTemplate.path = "Fly/AimedIcon";
        fly.effects.push_back(aimed);
        // Neither entry names a parent, so the clones land under this object, and the tests find
        // the icon by searching its children.
        fly_ = &engine::GameObject::Create("FlyEffects").AddComponent<FlyEffectsControl>(fly);

        engine::GameObject& counter = engine::GameObject::Create("Counter");
        label_ = &counter.AddComponent<ui::Label>();
        HUDCounter::Settings counting;
        counting.counter = label_;
        counter_ = &counter.AddComponent<HUDCounter>(counting);
        target_ = &engine::GameObject::Create("CounterIcon").GetTransform();
        // Lets the counter start now. Without this frame its first write would come later, wipe
        // out the mark and look like a refresh by the chest.
        Step();
        // The counter showed the total when it started; a mark tells a later refresh.
        label_->SetText("-");
    }

    // Returns a chest that is initialised and shown but has not yet opened. An id missing from the
    // fly effects is allowed and selects the path without an icon.
    GameChestControl& MakeChest(const std::string& flyEffectId) {
        GameChestControl::Settings settings;
        settings.counter = counter_;
        settings.flyEffectId = flyEffectId;
        settings.flyEffectTo = target_;
        settings.delayBeforRunFlyEffect = kDelay;
        engine::GameObject& object = engine::GameObject::Create("Chest");
        // Switched off before the component is added, so the chest is not active before Init has
        // given it its id; Init shows it again.
        object.SetActive(false);
        GameChestControl& chest = object.AddComponent<GameChestControl>(settings);
        chest.Init("chest_wood");
        subscriptions_.push_back(chest.ChestOpened.Subscribe([this](GameChestControl&) { ++opened_; }));
        return chest;
    }

    // Frames until the chest opens; bounded well past its delay.
    void RunUntilOpened(const GameChestControl& chest) {
        // The bound turns a chest that never opens into a failed assertion instead of an endless
        // loop. That assertion leaves only this helper, and the calling test carries on after it.
        for (int i = 0; i < 200 && !chest.IsOpened(); ++i) Step();
        ASSERT_TRUE(chest.IsOpened());
    }

    // Reads the current total, so an expectation evaluated after the opening includes whatever the
    // chest has added.
    static int Gold() { return PlayersManager::Instance()->Gold(); }
    static std::string GoldText() { return "(gold) " + TextFormat::AmountText(Gold()); }

    void TearDown() override {
        // The handlers capture this fixture and count into it, so they are dropped before the
        // scene is taken down.
        subscriptions_.clear();
        SceneFixture::TearDown();
    }

    // The raw pointers below refer to objects owned by the scene and must not be used after
    // TearDown.
    FlyEffectsControl* fly_ = nullptr;
    std::vector<engine::Subscription> subscriptions_;
    ui::Label* label_ = nullptr;
    HUDCounter* counter_ = nullptr;
    engine::Transform* target_ = nullptr;
    int opened_ = 0;
};

TEST_F(GameChestControlTest, InitKeepsTheIdAndShowsTheChest) {
    GameChestControl& chest = MakeChest("chest");
    EXPECT_EQ(chest.ChestId(), "chest_wood");
    // MakeChest had switched the object off, so its being active is the work of Init.
    EXPECT_TRUE(chest.GetGameObject().ActiveSelf());
}

TEST_F(GameChestControlTest, StaysClosedUntilItsDelayHasPassedInRealTime) {
    GameChestControl& chest = MakeChest("chest");
    engine::Time::SetTimeScale(2.0f);  // the delay is real time: game speed does not shorten it
    // At double speed a delay counted in game time would be over after 0.5 real seconds, so a
    // chest still closed at 0.9 shows which clock it uses.
    RunFor(kDelay - 0.1f);
    EXPECT_FALSE(chest.IsOpened());
    EXPECT_EQ(opened_, 0);
    RunFor(0.2f);
    EXPECT_TRUE(chest.IsOpened());
    EXPECT_EQ(opened_, 1);
    // Runs on past the opening to show that the event is not raised a second time.
    RunFor(0.5f);
    EXPECT_EQ(opened_, 1);
}

TEST_F(GameChestControlTest, UnknownFlyEffectStillRefreshesTheCounterAndRemovesTheChestAfterItsPause) {
    // The handle can be asked after the chest is destroyed, when a plain reference would dangle.
    engine::Ref<GameChestControl> chest(MakeChest("no_such_icon"));
    RunUntilOpened(*chest);
    EXPECT_EQ(opened_, 1);
    // There is no icon to wait for, so the new total must already be shown when the chest opens.
    EXPECT_EQ(counter_->ShownValue(), Gold());
    EXPECT_EQ(label_->Text(), GoldText());
    EXPECT_TRUE(sound::SoundLibrary::Instance()->IsPlaying("WaveOver"));

    // The two checks sit 0.05 seconds before and after the pause, leaving room for whole frames.
    RunFor(GameChestControl::kRemoveDelay - 0.05f);
    EXPECT_TRUE(chest);
    RunFor(0.1f);
    EXPECT_FALSE(chest);
}

TEST_F(GameChestControlTest, KnownFlyEffectRefreshesTheCounterWhenTheIconLands) {
    engine::Ref<GameChestControl> chest(MakeChest("chest"));
    RunUntilOpened(*chest);
    TweensPlayer* icon = fly_->GetGameObject().GetComponentInChildren<TweensPlayer>();
    ASSERT_NE(icon, nullptr);
    engine::GameObject* flyingObject = &icon->GetGameObject();
    EXPECT_EQ(flyingObject->Name(), "ChestIcon");
    // Taken while the icon is alive, since the raw pointer could not tell later that the object is
    // gone.
    engine::Ref<engine::GameObject> flying(flyingObject);
    EXPECT_TRUE(flyingObject->GetComponent<TweensPlayer>()->Enabled());
    // The mark is still there, so opening alone does not refresh the counter while an icon is on
    // its way.
    EXPECT_EQ(label_->Text(), "-");

    // Just after the flight the icon is gone and the counter is fresh, while the chest is still
    // there; it goes within one more pause.
    RunFor(kFlight + 0.05f);
    EXPECT_FALSE(flying);
    EXPECT_EQ(label_->Text(), GoldText());
    EXPECT_TRUE(chest);
    RunFor(GameChestControl::kRemoveDelay + 0.05f);
    EXPECT_FALSE(chest);
    EXPECT_EQ(opened_, 1);
}

TEST_F(GameChestControlTest, GlowsUnderTheChestWhenItStarts) {
    GamePlayEffectsManager::Settings effects;
    // Only this kind has a template, so the single instance counted below cannot come from another
    // effect.
    effects.effectLevelUp.path = "Effects/LevelUp";
    GamePlayEffectsManager& manager =
        engine::GameObject::Create("Effects").AddComponent<GamePlayEffectsManager>(effects);
    GameChestControl& chest = MakeChest("chest");
    chest.GetTransform().SetPosition({4, 0, 7});
    // The glow comes with the chest's start, which this frame runs; the manager therefore has to
    // be in the scene already.
    Step();
    ASSERT_EQ(manager.EffectInstanceCount(), 1);
    const GamePlayEffect* glow = chest.GetGameObject().GetComponentInChildren<GamePlayEffect>();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->GetTransform().Parent(), &chest.GetTransform());
    // A world position, so a glow parented to the chest must sit at its local origin to match.
    EXPECT_EQ(glow->GetTransform().Position(), engine::Vector3(4, 0, 7));
}

TEST_F(GameChestControlTest, FlyingIconStartsAtTheChestsScreenPoint) {
    // A fixed size keeps the projected point independent of whatever size was set before.
    engine::Application::SetScreenSize(1024, 768);
    engine::GameObject& root = engine::GameObject::Create("UIRoot");
    root.AddComponent<ui::UiRoot>();
    const ui::UiCamera& camera =
        engine::GameObject::Create("UICamera", &root.GetTransform()).AddComponent<ui::UiCamera>();
    GameChestControl& chest = MakeChest("chest");
    // The coordinates differ in size and sign, so a swapped or dropped axis would show.
    chest.GetTransform().SetPosition({30, -40, 5});
    RunUntilOpened(chest);
    const TweensPlayer* icon = fly_->GetGameObject().GetComponentInChildren<TweensPlayer>();
    ASSERT_NE(icon, nullptr);
    const engine::Vector2 screen = camera.WorldToScreen({30, -40, 5});
    EXPECT_NEAR(icon->GetTransform().Position().x, screen.x, 1e-3f);
    EXPECT_NEAR(icon->GetTransform().Position().y, screen.y, 1e-3f);
    // The chest stands at z 5 but the icon must be at 0: only the two screen coordinates are
    // carried over.
    EXPECT_FLOAT_EQ(icon->GetTransform().Position().z, 0.0f);
}

TEST_F(GameChestControlTest, FlyingIconBlendsFromWhereItStandsToTheCounter) {
    target_->SetPosition({100, 50, 0});
    GameChestControl& chest = MakeChest("aimed");
    RunUntilOpened(chest);
    TweensPlayer* icon = fly_->GetGameObject().GetComponentInChildren<TweensPlayer>();
    ASSERT_NE(icon, nullptr);
    const engine::Vector3 start = icon->GetTransform().Position();
    // The bounds are loose so that they hold for more than one blend curve. From a start at the
    // origin, for example, a straight blend would be at (50, 25) here, well inside 10 to 100 and 5
    // to 50.
    RunFor(kFlight * 0.5f);
    const engine::Vector3 halfway = icon->GetTransform().Position();
    // Between its own start and the counter, never from the template's start.
    EXPECT_GT(halfway.x, start.x + 10.0f);
    EXPECT_LT(halfway.x, 100.0f);
    EXPECT_GT(halfway.y, start.y + 5.0f);
    EXPECT_LT(halfway.y, 50.0f);
    const TransformTweening* blend = icon->GetGameObject().GetComponent<TransformTweening>();
    ASSERT_NE(blend, nullptr);
    // The template's From has been cleared, which makes the blend begin where the icon stands, and
    // To is the transform given as flyEffectTo.
    EXPECT_EQ(blend->From(), nullptr);
    EXPECT_EQ(blend->To(), target_);
}

}  // namespace
}  // namespace tarnvale::test
