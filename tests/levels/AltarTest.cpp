/*
 * Builds a small scene by hand and checks how an altar behaves in it together with its manager,
 * the minimap and the info bars. SetUp registers a stats template and creates the managers,
 * MakeAltar then assembles an altar whose settings name that template, and Hit sends it a damage
 * order and returns the altar's answer. The manager's events are caught in counters and a list on
 * the fixture, so a test can compare what a call returned, what state the altar is in and what was
 * announced. The managers come first because an altar registers and marks the minimap while it
 * starts. Time is moved on with Step and RunFor, which lets the delayed and fading effects be
 * checked just before and after they are due.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/AdventureModeManager.h"
#include "combat/Damage.h"
#include "levels/AltarHero.h"
#include "levels/AltarHeroInfoBar.h"
#include "levels/AltarManager.h"
#include "levels/GamePersonInfoPanelControl.h"
#include "levels/MapManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "presentation/PercentLimitsParticleSystemControl.h"
#include "tests/levels/InfoBarsTestSupport.h"
#include "tests/levels/MinimapTestSupport.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/StageRows.h"
#include "tests/support/TestPerson.h"
#include "tests/units/GamePersonTestSupport.h"

namespace tarnvale::test {
namespace {

// SetUp registers the template under this key and MakeAltar puts the same key in the altar's
// settings. The two must agree, or the altar would not get the 100 health that the tests count
// from.
constexpr const char* kAltarClassPath = "Altars/TestAltarClass";

// A level with the altars' manager, the minimap and the bars, and an altar
// class of 100 health that never dodges.
class AltarFixture : public SceneFixture {
protected:
    // The base scene has to stand before objects are created in it, and the template has to be
    // registered before the first altar asks for its stats.
    void SetUp() override {
        SceneFixture::SetUp();
        Warrior::Settings stats;
        stats.baseMaxHealth = 100;
        stats.dodgeChanceCoef = 0;
        engine::Resources::RegisterTemplate(kAltarClassPath, WarriorTemplate(stats));
        engine::GameObject& managers = engine::GameObject::Create("Managers");
        altars = &managers.AddComponent<AltarManager>();
        map = &managers.AddComponent<MapManager>(MinimapSettings());
        bars = &managers.AddComponent<GamePersonInfoPanelControl>(InfoBarTemplates());
        // These events belong to the class and not to one manager object, and the handlers capture
        // the fixture, so the subscriptions are kept in a list that TearDown can empty.
        subscriptions.push_back(AltarManager::OnAltarDestroyed.Subscribe([this](AltarHero&) { ++destroyed; }));
        subscriptions.push_back(
            AltarManager::OnAltarHitted.Subscribe([this](AltarHero&, float damage) { hits.push_back(damage); }));
        subscriptions.push_back(AltarManager::OnAltarAdded.Subscribe([this] { ++added; }));
    }
    void TearDown() override {
        // Dropped before the scene is torn down, so that nothing raised during the teardown can
        // call a handler that writes to this fixture.
        subscriptions.clear();
        SceneFixture::TearDown();
    }

    // An altar at a position with bones at the given offsets, started.
    AltarHero& MakeAltar(const engine::Vector3& at = {0, 0, 0}, const std::vector<engine::Vector3>& bones = {}) {
        engine::GameObject& object = engine::GameObject::Create("Altar");
        object.GetTransform().SetPosition(at);
        AltarHero::Settings settings;
        settings.altarParametersTemplate.path = kAltarClassPath;
        for (const engine::Vector3& offset : bones) {
            engine::GameObject& bone = engine::GameObject::Create("Bone", &object.GetTransform());
            // The offset is added to the altar's own position: an altar at x = 5 with an offset of
            // -4 has its bone at x = 1.
            bone.GetTransform().SetPosition(at + offset);
            settings.bones.emplace_back(&bone.GetTransform());
        }
        engine::GameObject& model = engine::GameObject::Create("Model", &object.GetTransform());
        engine::Renderer::Settings look;
        look.material.name = "Built";
        // The two materials differ in this number as well as in name, 0 for the standing model and
        // 1 for the ruin, so a test can tell that the values were swapped along with the name.
        look.material.SetFloat("wear", 0);
        settings.buildRenderer = &model.AddComponent<engine::Renderer>(look);
        settings.destroyedBuildMaterial.name = "Ruin";
        settings.destroyedBuildMaterial.SetFloat("wear", 1);
        PercentLimitsParticleSystemControl::Settings fires;
        PercentLimitsParticleSystemControl::PlayCondition low;
        // The fire burns below half health: at 60 of 100 the share is 0.6 and it stays out, at 40
        // it is 0.4 and it burns.
        low.percentValue = 0.5f;
        low.playIf = PercentLimitsParticleSystemControl::PlayConditionEnum::Less;
        engine::ParticleEmitter::Settings still;
        // Keeps the emitter silent on creation, so a burning fire can be put down to the health
        // condition.
        still.playOnCreate = false;
        still.loop = true;
        low.targets.emplace_back(
            &engine::GameObject::Create("Fire", &object.GetTransform()).AddComponent<engine::ParticleEmitter>(still));
        fires.conditions.push_back(low);
        settings.destroyedFire = &object.AddComponent<PercentLimitsParticleSystemControl>(fires);
        AltarHero& altar = object.AddComponent<AltarHero>(settings);
        // One step lets the altar run its start, after which its health, its registration and its
        // minimap point can be read by the caller.
        Step();
        return altar;
    }

    // A hit of `amount` from a plain attacker, taken at once.
    float Hit(AltarHero& altar, float amount, bool* failed = nullptr) {
        // The attacker is made on the first hit and used again for later ones, so a test that
        // never hits has no extra unit in its scene.
        if (attacker == nullptr) attacker = &MakeUnitOf<PlainPerson>(Warrior::Settings{});
        // The last argument is the callback for a hit that fails. It holds a copy of the caller's
        // pointer, which may be null, and so the flag must live until the hit has been answered.
        Damage order(attacker, &altar, DamageTypeEnum::Physics, amount, {}, [failed](const DamageInfo&, float) {
            if (failed != nullptr) *failed = true;
        });
        return altar.TakeDamage(order.Info());
    }

    // Both tests that use this call it before MakeAltar, because the kind of stage decides the
    // health an altar starts with.
    static void PlayStage(StageType type) {
        engine::GameObject::Create("Adventure").AddComponent<AdventureModeManager>();
        AdventureModeManager::SetSelectedStage(test::MakeStage({.id = "1_1", .type = ToString(type)}));
    }

    // Plain pointers to components that belong to scene objects; the fixture does not delete them.
    AltarManager* altars = nullptr;
    MapManager* map = nullptr;
    GamePersonInfoPanelControl* bars = nullptr;
    PlainPerson* attacker = nullptr;
    int destroyed = 0;
    int added = 0;
    std::vector<float> hits;
    std::vector<engine::Subscription> subscriptions;
};

class AltarTest : public AltarFixture {};

TEST_F(AltarTest, AtTheStartItTakesItsStatsRegistersAndMarksTheMinimap) {
    AltarHero& altar = MakeAltar();
    EXPECT_EQ(altar.MaxHealth(), 100);
    EXPECT_EQ(altar.Health(), 100);
    EXPECT_EQ(altar.PersonType(), PersonType::Altar);
    ASSERT_EQ(altars->AltarsOnLevel().size(), 1u);
    EXPECT_EQ(altars->AltarsOnLevel()[0].Get(), &altar);
    EXPECT_EQ(added, 1);
    ASSERT_EQ(map->Points().size(), 1u);
    EXPECT_EQ(map->Points()[0].type, MapManager::PointType::HeroHall);

    // The altar already registered itself while starting, so this is its second time. The
    // unchanged count of added altars shows that a refusal raises no event either.
    altars->RegisterAltar(altar);
    EXPECT_EQ(altars->AltarsOnLevel().size(), 1u) << "a second registration is refused";
    EXPECT_EQ(added, 1);
    EXPECT_TRUE(LogCapture().Contains("is registered already"));
}

TEST_F(AltarTest, OnABonusStageTheFirstDamagingHitDestroysIt) {
    PlayStage(StageType::Bonus);
    AltarHero& altar = MakeAltar();
    // The bonus stage overrides the template: the altar starts with 1 health instead of 100. The
    // hit of 5 is still returned and relayed as 5, not cut down to the 1 health that was left.
    EXPECT_EQ(altar.Health(), 1);
    EXPECT_EQ(Hit(altar, 5), 5.0f);
    EXPECT_TRUE(altar.IsDestroyed());
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(hits, std::vector<float>{5.0f});
}

TEST_F(AltarTest, OnANormalStageItStartsFull) {
    PlayStage(StageType::Normal);
    AltarHero& altar = MakeAltar();
    EXPECT_EQ(altar.Health(), 100);
    EXPECT_EQ(Hit(altar, 30), 30.0f);
    EXPECT_FALSE(altar.IsDestroyed());
}

TEST_F(AltarTest, HitsAreRelayedAndFiresFollowTheHealthLeft) {
    AltarHero& altar = MakeAltar();
    std::vector<int> healths;
    // The healths are collected as they stand after each hit: 100 - 40 = 60, then 60 - 20 = 40.
    subscriptions.push_back(
        altar.OnAltarHealthChanged.Subscribe([&healths](AltarHero&, int health, int) { healths.push_back(health); }));
    std::vector<float> ownHits;
    subscriptions.push_back(altar.OnAltarHitted.Subscribe([&ownHits](AltarHero&, float d) { ownHits.push_back(d); }));
    // Found by the child's name, so it depends on MakeAltar calling that object Fire.
    const auto* fire =
        altar.GetGameObject().GetTransform().Find("Fire")->GetGameObject().GetComponent<engine::ParticleEmitter>();
    EXPECT_FALSE(fire->IsEmitting());
    EXPECT_EQ(Hit(altar, 40), 40.0f);
    EXPECT_FALSE(fire->IsEmitting()) << "60 of 100 left";
    EXPECT_EQ(Hit(altar, 20), 20.0f);
    EXPECT_TRUE(fire->IsEmitting()) << "40 of 100 left";
    EXPECT_EQ(healths, (std::vector<int>{60, 40}));
    EXPECT_EQ(hits, (std::vector<float>{40, 20}));
    // The altar's own event and the manager's relay must carry the same amounts in the same order.
    EXPECT_EQ(ownHits, hits);
}

TEST_F(AltarTest, AHitOnADestroyedAltarFailsWithZeroAndRaisesNothing) {
    AltarHero& altar = MakeAltar();
    // Death is called directly, without any damage, so the altar is destroyed while its health
    // still reads 100. That is why the check at the end can show that the later hit took nothing.
    altar.Death();
    // Empties the record so that only the hit on the destroyed altar could fill it.
    hits.clear();
    bool failed = false;
    EXPECT_EQ(Hit(altar, 30, &failed), 0.0f);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(altar.Health(), 100) << "nothing was taken";
}

TEST_F(AltarTest, ItFallsOnceShowsItsRuinAndAsksForTheEndPanelThreeSecondsLater) {
    AltarHero& altar = MakeAltar();
    int own = 0;
    subscriptions.push_back(altar.OnAltarDestroyed.Subscribe([&own](AltarHero&) { ++own; }));
    altar.Death();
    // The second call must be ignored, which is seen in both counters staying at 1.
    altar.Death();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(own, 1);
    EXPECT_TRUE(altar.IsDestroyed());
    EXPECT_FALSE(altar.IsDeath()) << "enemies keep it as a live target";
    const engine::Renderer* model =
        altar.GetGameObject().GetTransform().Find("Model")->GetGameObject().GetComponent<engine::Renderer>();
    EXPECT_EQ(model->CurrentMaterial().name, "Ruin");
    EXPECT_EQ(model->CurrentMaterial().GetFloat("wear"), 1.0f);

    // The two runs bracket the delay: nothing at 2.9 seconds, and the request is in the log by
    // 3.1.
    RunFor(2.9f);
    EXPECT_FALSE(LogCapture().Contains("asks for the end panel"));
    RunFor(0.2f);
    EXPECT_TRUE(LogCapture().Contains("asks for the end panel"));
    EXPECT_EQ(destroyed, 1);
}

TEST_F(AltarTest, RestoringRefillsEveryAltarAndPutsItsModelBack) {
    AltarHero& first = MakeAltar({0, 0, 0});
    AltarHero& second = MakeAltar({10, 0, 0});
    // One altar is brought down and the other only damaged, to 75 of 100, so the restore is
    // checked on both kinds.
    EXPECT_EQ(Hit(first, 100), 100.0f);
    EXPECT_EQ(Hit(second, 25), 25.0f);
    ASSERT_TRUE(first.IsDestroyed());
    altars->RestoreAllAltars();
    EXPECT_FALSE(first.IsDestroyed());
    EXPECT_EQ(first.Health(), 100);
    EXPECT_EQ(second.Health(), 100);
    const engine::Renderer* model =
        first.GetGameObject().GetTransform().Find("Model")->GetGameObject().GetComponent<engine::Renderer>();
    EXPECT_EQ(model->CurrentMaterial().name, "Built");
    // Restoring must also reopen the way to a second fall; if the altar still counted as fallen,
    // this hit would return 0 and the count would stay at 1.
    EXPECT_EQ(Hit(first, 100), 100.0f);
    EXPECT_EQ(destroyed, 2) << "a restored altar can fall again";
}

struct RangeCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    std::string name;
    float centre;               // distance of the altar's centre from the query point
    std::optional<float> bone;  // distance of its one bone, on the same line
    bool found;
};

class AltarRangeTest : public AltarFixture, public ::testing::WithParamInterface<RangeCase> {};

// The query asks at the origin with range 3, so √3 × 3 = 5.196.
TEST_P(AltarRangeTest, ABoneCountsOnlyWhileTheCentreIsWithinRootThreeTimesTheRange) {
    std::vector<engine::Vector3> bones;
    const float centre = GetParam().centre;
    // The case gives the bone's distance from the query point, while MakeAltar wants an offset
    // from the centre. With centre 5 and bone 1 the offset is -4.
    if (GetParam().bone) bones.push_back({*GetParam().bone - centre, 0, 0});
    AltarHero& altar = MakeAltar({centre, 0, 0}, bones);
    const auto found = altars->GetAltarsInRange({0, 0, 0}, 3);
    if (GetParam().found) {
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].Get(), &altar);
    } else {
        EXPECT_TRUE(found.empty());
    }
}

// The edge counts as inside, as the centre at exactly 3 shows. Bones at 1 are well in range, so
// the centres at 5 and 5.3 fall on either side of 5.196 and decide alone. In the last case the
// centre at 4 would allow a bone, but 3.5 is out of range.
INSTANTIATE_TEST_SUITE_P(Altars, AltarRangeTest,
                         ::testing::Values(RangeCase{"CentreInside", 2, std::nullopt, true},
                                           RangeCase{"CentreOnTheEdge", 3, std::nullopt, true},
                                           RangeCase{"CentreOutsideNoBone", 4, std::nullopt, false},
                                           RangeCase{"BoneInsideCentreWithinRootThree", 5, 1, true},
                                           RangeCase{"BoneInsideCentreBeyondRootThree", 5.3f, 1, false},
                                           RangeCase{"BoneOutsideToo", 4, 3.5f, false}),
                         [](const ::testing::TestParamInfo<RangeCase>& p) { return p.param.name; });

TEST_F(AltarTest, AGoneAltarIsLeftOutOfTheRangeQuery) {
    AltarHero& altar = MakeAltar();
    MakeAltar({1, 0, 0});
    // Removed at once and not at the end of a step, so the query right after it already meets the
    // empty entry and has to skip it.
    engine::DestroyNow(&altar.GetGameObject());
    ASSERT_EQ(altars->GetAltarsInRange({0, 0, 0}, 3).size(), 1u);
    EXPECT_EQ(altars->AltarsOnLevel().size(), 2u) << "the list keeps its entry, empty";
}

TEST_F(AltarTest, EachSpawnMakesANewBarInNoListAndAFallenAltarsBarEmptiesAndFades) {
    AltarHero& first = MakeAltar({-4, 0, 0});
    AltarHero& second = MakeAltar({4, 0, 0});
    first.Spawn();
    second.Spawn();
    Step();
    // The bars are gathered from the panel's children, since the panel's list of owners does not
    // include them. The checks by index rely on the children standing in the order of the two
    // spawns.
    std::vector<AltarHeroInfoBar*> made;
    for (engine::Transform* child : bars->GetTransform().Children()) {
        if (auto* bar = child->GetGameObject().GetComponent<AltarHeroInfoBar>()) made.push_back(bar);
    }
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->Owner(), &first);
    EXPECT_EQ(made[1]->Owner(), &second);
    EXPECT_TRUE(bars->BarOwners().empty()) << "altar bars are kept in no list";
    RunFor(AltarHeroInfoBar::kBuildingFade);
    EXPECT_FLOAT_EQ(made[0]->Alpha(), 1);
    EXPECT_FLOAT_EQ(made[0]->HealthValue(), 1);

    first.Death();
    // The bar reads empty right after the death, with no step in between, while its alpha still
    // has the whole fade to go.
    EXPECT_FLOAT_EQ(made[0]->HealthValue(), 0);
    RunFor(AltarHeroInfoBar::kBuildingFade / 2);
    EXPECT_GT(made[0]->Alpha(), 0.0f) << "still fading";
    EXPECT_LT(made[0]->Alpha(), 1.0f);
    // With the half before it this makes one and a half fade times, so the bar is certain to have
    // reached zero.
    RunFor(AltarHeroInfoBar::kBuildingFade);
    EXPECT_FLOAT_EQ(made[0]->Alpha(), 0);
    EXPECT_FLOAT_EQ(made[1]->Alpha(), 1) << "the other stands";
}

}  // namespace
}  // namespace tarnvale::test
