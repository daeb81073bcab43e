/*
 * Runs single enemy kinds in a simulated scene and checks what sets each apart: the ork's heal,
 * the effects on dragon and yeti hits, the fly armor's invisibility cycle, the rider's spear and
 * the timed removal of an object. A test spawns a kind with chosen settings, moves time on with
 * RunFor or Step, then reads public state or the hits a HitRecorder kept. Many run times end just
 * before or just after an expected change, so they depend on the intervals and clip lengths in
 * use. The last tests build models from scene data and search the log for complaints.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/Timer.h"
#include "platform/engine/ObjectPool.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/SceneData.h"
#include "tests/units/EnemyKindsTestSupport.h"
#include "units/BisonRider.h"
#include "units/DemonBoss.h"
#include "units/Dragon.h"
#include "units/EnemyAnimation.h"
#include "units/EnemyManager.h"
#include "units/FlyArmor.h"
#include "units/Gargoyle.h"
#include "units/Ork.h"
#include "units/OrkEffects.h"
#include "units/Sensor.h"
#include "units/Suicide.h"
#include "units/Yeti.h"

namespace tarnvale {
namespace {

using test::HitRecorder;

class EnemyKindsTest : public test::EnemyKindFixture {};

// ---- Ork ------------------------------------------------------------------------

class OrkTest : public EnemyKindsTest {
protected:
    // Half health leaves the ork room to gain, so an unchanged 50 shows that it skipped itself and
    // not that it was already full.
    Ork& MakeOrk(float interval) {
        Ork::Settings settings;
        settings.restoreHealtInterval = interval;
        Ork& ork = SpawnKind<Ork>(settings, {0, 0, 0}, KindClass(100));
        ork.SetHealth(50);
        return ork;
    }
    Enemy& Wounded(const engine::Vector3& position) {
        Gargoyle& other = SpawnKind<Gargoyle>({}, position, KindClass(100));
        other.SetHealth(50);
        return other;
    }
};

// With an interval of 2, nothing has happened at 1.9 s; by 2.6 s the first heal has added 10, and
// by 5.2 s the second. The distances bracket the default reach: 5 is still healed, 6 is not. The
// boss at distance 4 shows that bosses are healed like common enemies.
TEST_F(OrkTest, TheOrkHealsTheEnemiesAroundItEachIntervalButNeverItself) {
    Ork& ork = MakeOrk(2);
    Enemy& near = Wounded({3, 0, 0});
    Enemy& edge = Wounded({0, 0, 5});
    Enemy& far = Wounded({6, 0, 0});
    DemonBoss& boss = SpawnKind<DemonBoss>({}, {-4, 0, 0}, KindClass(100));
    boss.SetHealth(50);
    RunFor(1.9f);
    EXPECT_EQ(near.Health(), 50);
    RunFor(0.7f);  // the cooldown's end, then the heal clip's custom event
    EXPECT_EQ(near.Health(), 60);
    EXPECT_EQ(edge.Health(), 60);
    EXPECT_EQ(far.Health(), 50);
    EXPECT_EQ(boss.Health(), 60);
    EXPECT_EQ(ork.Health(), 50);
    RunFor(2.6f);
    EXPECT_EQ(near.Health(), 70);
}

// Zero switches the heal off instead of making it run without a pause.
TEST_F(OrkTest, AnOrkWithIntervalZeroNeverHeals) {
    Ork& ork = MakeOrk(0);
    Enemy& near = Wounded({3, 0, 0});
    RunFor(25.0f);
    EXPECT_EQ(near.Health(), 50);
    // Not even when a clip of its own raises the custom event.
    ork.ActivateAbility();
    EXPECT_EQ(near.Health(), 50);
}

// At 2.1 s the cooldown is over and the clip runs, but its custom event has not come yet. Breaking
// the clip there loses that heal, and a full cooldown plus the clip's lead-in must pass again. The
// final 60, not 70, shows that just one heal got through.
TEST_F(OrkTest, AHealBrokenOffRestartsTheCooldown) {
    Ork& ork = MakeOrk(2);
    Enemy& near = Wounded({3, 0, 0});
    RunFor(2.1f);
    ASSERT_TRUE(ork.CanActivateAbility());
    ork.Animator()->BreakAttack();
    EXPECT_FALSE(ork.CanActivateAbility());
    EXPECT_EQ(near.Health(), 50);
    RunFor(2.6f);
    EXPECT_EQ(near.Health(), 60);
}

// The clip plays even with nobody to heal. Two cycles of at most 2.6 s fit into 5.5 s, while a
// third would need three cooldowns, 6 s, before its clip could even start.
TEST_F(OrkTest, AnOrkAlonePlaysItsHealEveryInterval) {
    Ork& ork = MakeOrk(2);
    int heals = 0;
    auto token = ork.Animator()->OnCustomOneCall.Subscribe([&heals] { ++heals; });
    RunFor(5.5f);
    EXPECT_EQ(heals, 2);
}

TEST_F(OrkTest, TheHammerLightningPlaysOnTheClipsFirstCustomEvent) {
    Ork& ork = MakeOrk(2);
    engine::GameObject& holder = engine::GameObject::Create("Lightning");
    engine::ParticleEmitter::Settings emitter;
    // The emitter must start silent, or the later check could not tell the heal event's doing from
    // its own start.
    emitter.playOnCreate = false;
    engine::ParticleEmitter& lightning = holder.AddComponent<engine::ParticleEmitter>(emitter);
    OrkEffects::Settings settings;
    settings.hummerLightning = engine::Ref<engine::ParticleEmitter>(&lightning);
    ork.GetGameObject().AddComponent<OrkEffects>(settings);
    Step();
    EXPECT_FALSE(lightning.IsPlaying());
    RunFor(2.6f);  // the heal clip's custom event
    EXPECT_TRUE(lightning.IsPlaying());
}

// ---- Dragon and Yeti ----------------------------------------------------------

struct RollCase {
    std::string name;
    bool dragon;
    // The tests use 0 and 1.01 to take the luck out of the roll; a value above 1 succeeds even if
    // the roll comes out as exactly 1.
    float chance;
    bool carries;
};

class RollingAttackTest : public EnemyKindsTest, public ::testing::WithParamInterface<RollCase> {};

// A dragon's hit may carry a slowdown and a yeti's a stun. The counter of the other kind's effect
// must stay at 0, so a mix-up between the two fails as well.
TEST_P(RollingAttackTest, TheAttacksRollDecidesItsHitsEffect) {
    HitRecorder& target = MakeRecorder();
    Enemy* enemy = nullptr;
    if (GetParam().dragon) {
        Dragon::Settings settings;
        settings.slowdownChance = GetParam().chance;
        enemy = &SpawnKind<Dragon>(settings);
    } else {
        Yeti::Settings settings;
        settings.stunChance = GetParam().chance;
        settings.stunDuration = 2;
        enemy = &SpawnKind<Yeti>(settings);
    }
    for (int i = 0; i < 4; ++i) AttackOnce(*enemy, target);
    ASSERT_EQ(target.hits.size(), 4u);
    for (const HitRecorder::Hit& hit : target.hits) {
        EXPECT_EQ(GetParam().dragon ? hit.slowdowns : hit.stuns, GetParam().carries ? 1 : 0);
        EXPECT_EQ(GetParam().dragon ? hit.stuns : hit.slowdowns, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Chances, RollingAttackTest,
                         ::testing::Values(RollCase{"DragonNever", true, 0, false},
                                           RollCase{"DragonAlways", true, 1.01f, true},
                                           RollCase{"YetiNever", false, 0, false},
                                           RollCase{"YetiAlways", false, 1.01f, true}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

// AttackHit is called by hand instead of waiting for the clip. SetAttackTarget has already made
// the roll by then, as IsStunAttack shows, and the hit must carry that result.
TEST_F(EnemyKindsTest, TheLatestRollDecidesTheHit) {
    Yeti::Settings settings;
    settings.stunChance = 1.01f;
    settings.stunDuration = 2;
    Yeti& yeti = SpawnKind<Yeti>(settings);
    HitRecorder& target = MakeRecorder();
    ASSERT_TRUE(yeti.SetAttackTarget(&target));
    EXPECT_TRUE(yeti.IsStunAttack());
    yeti.AttackHit();
    Step();
    ASSERT_EQ(target.hits.size(), 1u);
    EXPECT_EQ(target.hits[0].stuns, 1);
}

// ---- FlyArmor -----------------------------------------------------------------

class FlyArmorTest : public EnemyKindsTest {
protected:
    // Takes one sample at the end of each second, 'I' or 'V', so 40 seconds give 40 letters. A
    // change that comes and goes between two samples is not seen; the cycle's ten invisible
    // seconds are far too long to slip through.
    std::string Watch(FlyArmor& armor, float seconds) {
        std::string seen;
        for (float t = 0; t < seconds; t += 1.0f) {
            RunFor(1.0f);
            seen += armor.IsInvisible() ? 'I' : 'V';
        }
        return seen;
    }
};

// The checks fall at 4.9, 5.1, 14.9, 15.1 and 20.1 s, on both sides of the changes at 5 and 15 and
// just after the one at 20. The sensor's mode has to change together with the armor's.
TEST_F(FlyArmorTest, VisibleForFiveSecondsThenInvisibleForTen) {
    FlyArmor& armor = SpawnKind<FlyArmor>();
    Sensor* sensor = armor.GetGameObject().GetComponentInChildren<Sensor>(true);
    ASSERT_NE(sensor, nullptr);
    RunFor(4.9f);
    EXPECT_FALSE(armor.IsInvisible());
    EXPECT_FALSE(sensor->InvisibleMode());
    RunFor(0.2f);
    EXPECT_TRUE(armor.IsInvisible());
    EXPECT_TRUE(sensor->InvisibleMode());
    RunFor(9.8f);
    EXPECT_TRUE(armor.IsInvisible());
    RunFor(0.2f);
    EXPECT_FALSE(armor.IsInvisible());
    EXPECT_FALSE(sensor->InvisibleMode());
    RunFor(5.0f);
    EXPECT_TRUE(armor.IsInvisible());
}

TEST_F(FlyArmorTest, WhileInvisibleItsParticlesAndShadowAreOff) {
    engine::GameObject& glow = engine::GameObject::Create("Glow");
    engine::GameObject& shadowHolder = engine::GameObject::Create("Shadow");
    // A collider can play the shadow because the setting takes a plain component and only its
    // Enabled flag is read.
    engine::Collider& shadow = shadowHolder.AddComponent<engine::Collider>();
    FlyArmor::Settings settings;
    settings.particles = {engine::Ref<engine::GameObject>(&glow)};
    settings.shadow = engine::Ref<engine::Component>(&shadow);
    SpawnKind<FlyArmor>(settings);
    RunFor(5.1f);
    EXPECT_FALSE(glow.ActiveSelf());
    EXPECT_FALSE(shadow.Enabled());
    RunFor(10.0f);
    EXPECT_TRUE(glow.ActiveSelf());
    EXPECT_TRUE(shadow.Enabled());
}

TEST_F(FlyArmorTest, AHeroAsTargetKeepsTheCycle) {
    FlyArmor& armor = SpawnKind<FlyArmor>();
    HitRecorder& someHero = MakeRecorder({1, 0, 0}, PersonType::Hero);
    armor.SetLastTarget(&someHero);
    EXPECT_FALSE(armor.IsBlockedAbility());
    RunFor(5.1f);
    EXPECT_TRUE(armor.IsInvisible());
}

struct AltarCase {
    std::string name;
    // Seconds after the spawn: 2 lies in the first five visible seconds, 7 lies two seconds into
    // the invisible ones.
    float targetedAt;
};

class FlyArmorAltarTest : public FlyArmorTest, public ::testing::WithParamInterface<AltarCase> {};

// No time runs between setting the target and the first checks, so an armor that is invisible at 7
// s must show itself at once. The 40 seconds after that cover more than two full cycles of 15.
TEST_P(FlyArmorAltarTest, OnceTheAltarIsItsTargetItStaysVisible) {
    FlyArmor& armor = SpawnKind<FlyArmor>();
    HitRecorder& altar = MakeRecorder({1, 0, 0}, PersonType::Altar);
    RunFor(GetParam().targetedAt);
    armor.SetLastTarget(&altar);
    EXPECT_TRUE(armor.IsBlockedAbility());
    EXPECT_FALSE(armor.IsInvisible());
    EXPECT_EQ(Watch(armor, 40), std::string(40, 'V'));
}

INSTANTIATE_TEST_SUITE_P(Moments, FlyArmorAltarTest,
                         ::testing::Values(AltarCase{"WhileVisible", 2}, AltarCase{"WhileInvisible", 7}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

// ---- BisonRider and Suicide ---------------------------------------------------

TEST_F(EnemyKindsTest, TheBisonRidersSpearHidesForAMomentAfterEachThrow) {
    BisonRider::Settings settings;
    engine::GameObject& spear = engine::GameObject::Create("Spear");
    settings.spearObj = engine::Ref<engine::GameObject>(&spear);
    BisonRider& rider = SpawnKind<BisonRider>(settings);
    HitRecorder& target = MakeRecorder();
    rider.SetLastTarget(&target);
    // The spear vanishes within the call itself, is still gone after 0.1 s and is back by 0.2 s.
    rider.ShotActivate();
    EXPECT_FALSE(spear.ActiveSelf());
    RunFor(0.1f);
    EXPECT_FALSE(spear.ActiveSelf());
    RunFor(0.1f);
    EXPECT_TRUE(spear.ActiveSelf());
}

TEST_F(EnemyKindsTest, ASuicideGoesInTheFirstFrameItsLifetimeHasPassed) {
    engine::GameObject& object = engine::GameObject::Create("Short");
    // The reference turns false once the object is destroyed, so it can still be asked after the
    // plain C++ reference has become invalid.
    const engine::Ref<engine::GameObject> held(&object);
    object.AddComponent<Suicide>(Suicide::Settings{2});
    RunFor(1.95f);
    EXPECT_TRUE(held);
    RunFor(0.1f);
    EXPECT_FALSE(held);
}

// ---- content ------------------------------------------------------------------

struct ModelCase {
    // Names both the model and its class template, and may differ from the type: EntTutorial comes
    // to life as an Ent.
    std::string model;
    std::string type;
    PersonType personType;
};

class EnemyModelsTest : public EnemyKindsTest, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(EnemyModelsTest, TheModelComesToLifeAsItsKind) {
    std::shared_ptr<const engine::Template> model = EnemyManager::LoadEnemyTemplate(GetParam().model);
    ASSERT_NE(model, nullptr);
    Enemy* enemy = manager->CreateEnemy(*model);
    ASSERT_NE(enemy, nullptr);
    enemy->SetControlType(ControlTypeEnum::Client);
    // Each listed model needs a class template under this name, for example OrkClass for Ork; Init
    // takes its stats from there.
    const std::string classPath = "EnemyModels/Classes/" + GetParam().model + "Class";
    enemy->Init(engine::Resources::Load(classPath).get(), EnemyCost{}, 8, nullptr, Enemy::SpawnPoint{}, {});
    RunFor(1.5f);
    EXPECT_EQ(enemy->Type(), GetParam().type);
    EXPECT_EQ(enemy->PersonType(), GetParam().personType);
    EXPECT_GT(enemy->MaxHealth(), 0);
    EXPECT_EQ(enemy->Health(), enemy->MaxHealth());
    // Every authored field was known and of its kind.
    EXPECT_FALSE(LogCapture().Contains("Scene data")) << GetParam().model;
}

INSTANTIATE_TEST_SUITE_P(
    Content, EnemyModelsTest,
    ::testing::Values(ModelCase{"Demon", "Demon", PersonType::Boss}, ModelCase{"Ent", "Ent", PersonType::Boss},
                      ModelCase{"EntTutorial", "Ent", PersonType::Boss}, ModelCase{"Skat", "Skat", PersonType::Boss},
                      ModelCase{"Poseidon", "Poseidon", PersonType::Boss},
                      ModelCase{"Mamont", "Mamont", PersonType::Boss}, ModelCase{"Gigant", "Gigant", PersonType::Boss},
                      ModelCase{"Ork", "Ork", PersonType::Enemy}, ModelCase{"Gargoyle", "Gargoyle", PersonType::Enemy},
                      ModelCase{"BisonRider", "BisonRider", PersonType::Enemy},
                      ModelCase{"Dragon", "Dragon", PersonType::Enemy}, ModelCase{"Yeti", "Yeti", PersonType::Enemy},
                      ModelCase{"FlyArmor", "FlyArmor", PersonType::Enemy}),
    [](const auto& caseInfo) { return caseInfo.param.model; });

// The multiplier is a word on purpose. The complaint may come while parsing, which may then give
// null, or only when the template is built, so both ways are allowed. What counts is that the log
// names the file.
TEST_F(EnemyKindsTest, ABossModelWithAMalformedHitIsLoggedWithItsFile) {
    auto parsed = engine::SceneData::Parse(R"({"name": "Broken", "children": [{"name": "Body", "components": [
      {"type": "DemonBoss", "superHit": {"damageMultiplier": "three"}}]}]})",
                                           "broken-boss.json", engine::SceneData::Kind::Template);
    if (parsed != nullptr) engine::Instantiate(engine::SceneData::MakeTemplate(parsed, "EnemyModels/Broken"));
    Step();
    EXPECT_TRUE(LogCapture().Contains("broken-boss.json"));
}

}  // namespace
}  // namespace tarnvale
