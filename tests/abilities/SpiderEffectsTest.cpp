/*
 * Puts the spider effects straight onto live enemies, without the abilities that normally create
 * them, and follows each from attachment to its end by time, death, removal or refusal. Effects
 * are handed over with AddEffect(), time is advanced by Step() or Run(), and results are read from
 * the hits the enemies recorded, their speeds and the effects they still carry. Each bomb or
 * cobweb is given a visual that must disappear with it; an engine::Ref to that visual turns false
 * once it is destroyed.
 */
#include "abilities/SpiderEffects.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/SceneManager.h"
#include "platform/engine/TemplateRef.h"
#include "tests/abilities/LiveEnemySupport.h"

namespace tarnvale {
namespace {

class SpiderEffectsTest : public test::LiveKitFixture {
protected:
    // The bombs and bites below take hero as their source, so it has to exist before a test body
    // starts.
    void SetUp() override {
        LiveKitFixture::SetUp();
        MakeKitHero();
    }

    // Mind the order: the helper takes the poison first and the explosion last, while the
    // constructor wants the explosion before the poison. Both are floats, so a swap would compile.
    std::shared_ptr<EffectSpiderPoisonBomb> Bomb(float periodic, AbilitiesParticleSystem* smoke = nullptr,
                                                 float explosion = 30) {
        return std::make_shared<EffectSpiderPoisonBomb>(5.0f, explosion, periodic, hero, smoke,
                                                        engine::TemplateRef{"Effects/PoisonBombExplosion"});
    }

    template <class E>
    static int Count(GamePerson& unit) {
        int found = 0;
        // The cast picks out one kind of effect, so others on the same unit do not disturb the
        // count.
        for (const auto& effect : unit.Effects()) found += dynamic_cast<E*>(effect.get()) != nullptr ? 1 : 0;
        return found;
    }

    // The explosion copies out of the pool and playing.
    static int PlayingExplosions() {
        int playing = 0;
        for (AbilitiesParticleSystem* system : engine::FindActiveComponents<AbilitiesParticleSystem>()) {
            engine::ParticleEmitter* emitter = system->ParentSystem();
            // The name keeps smoke and webs out of the count, and the playing check leaves out
            // copies that are active but idle.
            if (system->GetGameObject().Name() == "PoisonBombExplosion" && emitter != nullptr && emitter->IsPlaying()) {
                ++playing;
            }
        }
        return playing;
    }
};

// ---- poison bomb

TEST_F(SpiderEffectsTest, ABombPoisonsItsCarrierEverySecondForcedAndPassiveForAsLongAsItLives) {
    test::LiveEnemy& carrier = Foe({0, 0, 0});
    AbilitiesParticleSystem& smoke = Visual("Smoke");
    carrier.AddEffect(Bomb(7, &smoke));
    EXPECT_TRUE(smoke.ParentSystem()->IsPlaying());
    Run(6.0f);
    ASSERT_EQ(carrier.hits.size(), 6u);
    for (const auto& hit : carrier.hits) {
        EXPECT_FLOAT_EQ(hit.amount, 7);
        EXPECT_EQ(hit.type, DamageTypeEnum::Magic);
        EXPECT_TRUE(hit.forced);
        EXPECT_TRUE(hit.passive);
    }
    // Six strikes of 7 take 42, leaving 958.
    EXPECT_EQ(carrier.Health(), 1000 - 6 * 7);
}

TEST_F(SpiderEffectsTest, TheSmokeFollowsTheCarrier) {
    test::LiveEnemy& carrier = Foe({0, 0, 0});
    AbilitiesParticleSystem& smoke = Visual("Smoke");
    carrier.AddEffect(Bomb(7, &smoke));
    carrier.GetTransform().SetPosition({4, 0, 2});
    Step();
    EXPECT_EQ(smoke.GetTransform().Position(), engine::Vector3(4, 0, 2));
}

TEST_F(SpiderEffectsTest, ASecondBombIsDroppedWithItsSmokeAndOnlyTheFirstExplodes) {
    test::LiveEnemy& carrier = Foe({0, 0, 0}, 200);
    test::LiveEnemy& near = Foe({2, 0, 0});
    AbilitiesParticleSystem& firstSmoke = Visual("FirstSmoke");
    AbilitiesParticleSystem& secondSmoke = Visual("SecondSmoke");
    // Taken before the bomb gets the visual, since the plain reference may not be used once the
    // object is destroyed.
    engine::Ref<AbilitiesParticleSystem> second(&secondSmoke);
    carrier.AddEffect(Bomb(7, &firstSmoke, 30));
    carrier.AddEffect(Bomb(20, &secondSmoke, 90));
    EXPECT_EQ(Count<EffectSpiderPoisonBomb>(carrier), 1);
    Run(2.0f);
    // A stacked bomb would add hits of 20, and a replacing one would leave no 7s.
    EXPECT_EQ(carrier.Amounts(), (std::vector<float>{7, 7}));
    EXPECT_FALSE(second) << "the dropped bomb's smoke is gone";
    EXPECT_TRUE(firstSmoke.ParentSystem()->IsPlaying());
    carrier.KillSelf();
    Step();
    // The near enemy takes 30 once: neither the second bomb's 90 nor both.
    EXPECT_EQ(near.Amounts(), std::vector<float>{30});
}

TEST_F(SpiderEffectsTest, TheCarriersDeathStrikesEveryOtherLiveEnemyInTheRadiusOnceAndDodgeably) {
    test::LiveEnemy& carrier = Foe({0, 0, 0}, 200);
    test::LiveEnemy& close = Foe({3, 0, 0});
    // Exactly 5 units away, so the edge of the radius counts as inside; the next enemy at 5.5 is
    // out of reach.
    test::LiveEnemy& onTheEdge = Foe({0, 0, -5});
    test::LiveEnemy& far = Foe({5.5f, 0, 0});
    test::LiveEnemy& alreadyDead = Foe({1, 0, 0});
    // Dies before the bomb goes off, one unit from its centre, so only its death can spare it.
    alreadyDead.KillSelf();
    AbilitiesParticleSystem& smoke = Visual("Smoke");
    engine::Ref<AbilitiesParticleSystem> smokeRef(&smoke);
    carrier.AddEffect(Bomb(7, &smoke));
    carrier.KillSelf();
    Step();
    EXPECT_EQ(close.Amounts(), std::vector<float>{30});
    EXPECT_EQ(onTheEdge.Amounts(), std::vector<float>{30});
    EXPECT_TRUE(far.hits.empty());
    EXPECT_TRUE(alreadyDead.hits.empty());
    // Stops the test here if there was no hit, because the lines below read the first one.
    ASSERT_FALSE(close.hits.empty());
    EXPECT_FALSE(close.hits[0].forced) << "the explosion can be dodged";
    EXPECT_FALSE(close.hits[0].passive);
    EXPECT_EQ(close.hits[0].type, DamageTypeEnum::Magic);
    EXPECT_EQ(Count<EffectSpiderPoisonBomb>(carrier), 0);
    EXPECT_FALSE(smokeRef) << "the smoke went with the bomb";
    EXPECT_EQ(PlayingExplosions(), 1);
    Run(3.0f);
    // Three more seconds add nothing, so neither the blast nor the poison goes on after the
    // carrier's death.
    EXPECT_EQ(close.hits.size(), 1u) << "once";
}

TEST_F(SpiderEffectsTest, ABombEndedByARemovalNeitherPoisonsNorExplodesAnyMore) {
    test::LiveEnemy& carrier = Foe({0, 0, 0}, 200);
    test::LiveEnemy& near = Foe({2, 0, 0});
    AbilitiesParticleSystem& smoke = Visual("Smoke");
    engine::Ref<AbilitiesParticleSystem> smokeRef(&smoke);
    // The test keeps its own pointer, so the bomb can still be asked about its poison after the
    // carrier has let it go.
    auto bomb = Bomb(7, &smoke);
    carrier.AddEffect(bomb);
    Run(1.0f);
    ASSERT_EQ(carrier.hits.size(), 1u);
    ASSERT_TRUE(bomb->IsPoisoning());
    carrier.RemoveAllEffects();
    Run(3.0f);
    EXPECT_EQ(carrier.hits.size(), 1u);
    EXPECT_FALSE(bomb->IsPoisoning()) << "its second counter is let go";
    EXPECT_FALSE(smokeRef);
    // The carrier dies only after the bomb was taken off, so its death must no longer set off a
    // blast.
    carrier.KillSelf();
    Step();
    EXPECT_TRUE(near.hits.empty());
    EXPECT_EQ(PlayingExplosions(), 0);
}

TEST_F(SpiderEffectsTest, AnExplosionTemplateThatDoesNotLoadIsLoggedAndTheBlastStillStrikes) {
    test::LiveEnemy& carrier = Foe({0, 0, 0}, 200);
    test::LiveEnemy& near = Foe({2, 0, 0});
    // Passes no smoke, which the bomb accepts, and a template path that cannot be loaded. Damage
    // must not depend on the visual.
    carrier.AddEffect(std::make_shared<EffectSpiderPoisonBomb>(5.0f, 30.0f, 7.0f, hero, nullptr,
                                                               engine::TemplateRef{"Effects/NoSuchExplosion"}));
    carrier.KillSelf();
    Step();
    EXPECT_EQ(near.Amounts(), std::vector<float>{30});
    EXPECT_EQ(LogCapture().Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(LogCapture().Contains("Effects/NoSuchExplosion"));
}

// ---- sticky cobwebs

TEST_F(SpiderEffectsTest, CobwebsTakeTheirShareOfTheInnerSpeedsUntilTheCarrierDies) {
    test::LiveEnemy& carrier = Foe({0, 0, 0});
    AbilitiesParticleSystem& web = Visual("Web");
    engine::Ref<AbilitiesParticleSystem> webRef(&web);
    // On a speed of 4 and an attack speed of 1 this gives 4 x 0.5 = 2 and 1 - 0.25 = 0.75.
    carrier.AddEffect(std::make_shared<EffectSpiderStickyCobwebs>(0.5f, -0.25f, &web));
    EXPECT_FLOAT_EQ(carrier.MoveSpeed(), 2);
    EXPECT_FLOAT_EQ(carrier.AttackSpeed(), 0.75f);
    EXPECT_TRUE(web.ParentSystem()->IsPlaying());
    Run(20.0f);
    EXPECT_FLOAT_EQ(carrier.MoveSpeed(), 2) << "no timer ends them";
    carrier.GetTransform().SetPosition({1, 0, 3});
    Step();
    EXPECT_EQ(web.GetTransform().Position(), engine::Vector3(1, 0, 3));
    carrier.KillSelf();
    Step();
    EXPECT_EQ(Count<EffectSpiderStickyCobwebs>(carrier), 0);
    EXPECT_FALSE(webRef);
    // Back to 4: the speed is worked out from the effects present, so nothing lingers once the
    // cobwebs are gone.
    EXPECT_FLOAT_EQ(carrier.MoveSpeed(), 4);
}

TEST_F(SpiderEffectsTest, SecondCobwebsDoNotStackAndTheirVisualGoesAtOnce) {
    test::LiveEnemy& carrier = Foe({0, 0, 0});
    AbilitiesParticleSystem& first = Visual("FirstWeb");
    AbilitiesParticleSystem& second = Visual("SecondWeb");
    engine::Ref<AbilitiesParticleSystem> secondRef(&second);
    carrier.AddEffect(std::make_shared<EffectSpiderStickyCobwebs>(0.5f, 0.0f, &first));
    // A different coefficient from the first, so a speed of 2 can only come from the first
    // cobwebs.
    carrier.AddEffect(std::make_shared<EffectSpiderStickyCobwebs>(0.25f, 0.0f, &second));
    EXPECT_EQ(Count<EffectSpiderStickyCobwebs>(carrier), 1);
    EXPECT_FLOAT_EQ(carrier.MoveSpeed(), 2) << "the first cobwebs stay as they were";
    // Stopped within AddEffect(), while the object can still be read; it is destroyed by the next
    // frame.
    EXPECT_FALSE(second.ParentSystem()->IsPlaying());
    Step();
    EXPECT_FALSE(secondRef);
    EXPECT_TRUE(first.ParentSystem()->IsPlaying());
}

TEST_F(SpiderEffectsTest, CobwebsThatNeverReachAUnitLeaveNoVisualBehind) {
    AbilitiesParticleSystem& web = Visual("Web");
    engine::Ref<AbilitiesParticleSystem> webRef(&web);
    { auto unused = std::make_shared<EffectSpiderStickyCobwebs>(0.5f, 0.0f, &web); }
    Step();
    EXPECT_FALSE(webRef);
}

// ---- bite

TEST_F(SpiderEffectsTest, ABiteDrainsItsCarrierEverySecondAndHealsTheBiter) {
    test::LiveEnemy& carrier = Foe({0, 0, 0});
    hero->SetHealth(400);
    // The arguments are the biter, the healing per second, the damage per second and the duration.
    carrier.AddEffect(std::make_shared<EffectSpiderBite>(hero, 5, 8.0f, 3.0f));
    Run(5.0f);
    EXPECT_EQ(carrier.Amounts(), (std::vector<float>{8, 8, 8}));
    EXPECT_TRUE(carrier.hits[0].forced);
    // Three bites heal 5 each: 400 + 15 = 415. The healing is its own figure and not the 8
    // drained.
    EXPECT_EQ(hero->Health(), 415);
    EXPECT_EQ(Count<EffectSpiderBite>(carrier), 0);
}

TEST_F(SpiderEffectsTest, ABiteStopsAtOnceWhenTheBiterDies) {
    test::LiveEnemy& carrier = Foe({0, 0, 0});
    carrier.AddEffect(std::make_shared<EffectSpiderBite>(hero, 5, 8.0f, 10.0f));
    Run(1.0f);
    ASSERT_EQ(carrier.hits.size(), 1u);
    hero->KillSelf();
    // No frame runs between the death and this check, so the biter's death itself must remove the
    // effect, with nine of its ten seconds left.
    EXPECT_EQ(Count<EffectSpiderBite>(carrier), 0);
    Run(3.0f);
    EXPECT_EQ(carrier.hits.size(), 1u);
}

}  // namespace
}  // namespace tarnvale
