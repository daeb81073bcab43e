/*
 * Checks the bars over enemies, bosses and the hero, from the registry that hands them out to the
 * way they follow a unit on screen. The fixture sets up camera, game and registry; spawning a unit
 * or starting the game then binds a bar, and the tests change health, selection, life or camera
 * and read the bar. A bar moves between an active list and a pool for its kind, so a test keeps
 * the pointer it found while the unit lived. Alpha and position take time, hence the fades between
 * steps.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/flow/GameManager.h"
#include "levels/EnemyBossInfoBar.h"
#include "levels/EnemyInfoBar.h"
#include "levels/GamePersonInfoPanelControl.h"
#include "levels/HeroInfoBar.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Widget.h"
#include "tests/levels/InfoBarsTestSupport.h"
#include "tests/units/EnemyKindsTestSupport.h"
#include "units/DemonBoss.h"

namespace tarnvale::test {
namespace {

// A level with the overhead camera and its manager, the game and the bars
// registry with the level's templates, around the enemy factory.
class InfoBarsTest : public EnemyKindFixture {
protected:
    void SetUp() override {
        EnemyKindFixture::SetUp();
        cameras = &MakeInfoBarsCamera();
        game = &engine::GameObject::Create("Game").AddComponent<GameManager>();
        // The registry has to exist before a test spawns a unit, since spawning is what asks it
        // for a bar.
        bars = &engine::GameObject::Create("InfoBars").AddComponent<GamePersonInfoPanelControl>(InfoBarTemplates());
    }

    // Longer than any fade of a bar.
    void Fade() { RunFor(0.3f); }

    // Searches the active bars by owner. It gives null once a bar has gone back to its pool, so
    // take the bar before killing the enemy.
    EnemyInfoBar* BarOf(const Enemy& enemy) const {
        for (EnemyInfoBar* bar : bars->ActiveEnemyInfo()) {
            if (bar->Owner() == &enemy) return bar;
        }
        return nullptr;
    }
    // Multiplies before dividing to stay in whole numbers: 98 percent of 200 is 19600 / 100 = 196.
    // It is exact when the maximum is a multiple of 100.
    static int Health(const Enemy& enemy, int percent) { return const_cast<Enemy&>(enemy).MaxHealth() * percent / 100; }
    // Foreground first, then background; the foreground has the higher depth of the two.
    static std::pair<int, int> Depths(const EnemyInfoBar& bar) {
        const ui::ProgressBar* health = bar.Health();
        return {health->Foreground()->Depth(), health->Background()->Depth()};
    }
    engine::Transform& Eye() const { return cameras->MainCamera()->GetTransform(); }

    CameraManager* cameras = nullptr;
    GameManager* game = nullptr;
    GamePersonInfoPanelControl* bars = nullptr;
};

// ---- an enemy's bar shows how hurt and how chosen the enemy is ---------------------------

struct VisibilityCase {
    std::string name;
    int healthPercent;
    bool select;
    bool deselect;
    float alpha;
};

class EnemyBarVisibilityTest : public InfoBarsTest, public ::testing::WithParamInterface<VisibilityCase> {};

// Selection shows the bar in full. Without it a bar below 99 percent shows at half and a healthier
// one not at all.
TEST_P(EnemyBarVisibilityTest, TheBarsAlphaFollowsHealthAndSelection) {
    const VisibilityCase& c = GetParam();
    Enemy& enemy = SpawnEnemy();
    ASSERT_EQ(enemy.MaxHealth() % 100, 0) << "whole percentages of it";
    Fade();
    EnemyInfoBar* bar = BarOf(enemy);
    ASSERT_NE(bar, nullptr);
    // At 100 percent health is left untouched, so those cases cover a bar that never heard of a
    // change.
    if (c.healthPercent < 100) enemy.SetHealth(Health(enemy, c.healthPercent));
    Fade();
    if (c.select) {
        enemy.TurnOnSelection();
        Fade();
    }
    if (c.deselect) {
        enemy.TurnOffSelection();
        Fade();
    }
    EXPECT_NEAR(bar->Alpha(), c.alpha, 1e-4f);
    EXPECT_FLOAT_EQ(bar->HealthValue(), static_cast<float>(c.healthPercent) / 100.0f);
    // IsVisible goes by health alone: a selected enemy at full health has alpha 1 and still
    // answers false. Exactly 99 counts as unhurt.
    EXPECT_EQ(bar->IsVisible(), c.healthPercent < 99);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyBarVisibilityTest,
                         ::testing::Values(VisibilityCase{"FullHealthShowsNone", 100, false, false, 0.0f},
                                           VisibilityCase{"HurtTo98ShowsHalf", 98, false, false, 0.5f},
                                           VisibilityCase{"Exactly99StaysHidden", 99, false, false, 0.0f},
                                           VisibilityCase{"SelectedShowsFull", 100, true, false, 1.0f},
                                           VisibilityCase{"HurtAndSelectedShowsFull", 98, true, false, 1.0f},
                                           VisibilityCase{"HurtDeselectedBackToHalf", 98, true, true, 0.5f},
                                           VisibilityCase{"UnhurtDeselectedBackToNone", 100, true, true, 0.0f}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

// ---- pools and depths --------------------------------------------------------------------

TEST_F(InfoBarsTest, NewEnemyBarsTakeTheNextDepthsAndAReusedOneKeepsItsOwn) {
    Enemy& first = SpawnEnemy();
    Enemy& second = SpawnEnemy({1, 0, 0});
    Enemy& third = SpawnEnemy({2, 0, 0});
    ASSERT_EQ(bars->ActiveEnemyInfo().size(), 3u);
    EnemyInfoBar* firstBar = BarOf(first);
    ASSERT_NE(firstBar, nullptr);
    // A new bar takes two depths, counting down from 0, so no two bars share one: -1 and -2, then
    // -3 and -4, then -5 and -6.
    EXPECT_EQ(Depths(*firstBar), std::make_pair(-1, -2));
    EXPECT_EQ(Depths(*BarOf(second)), std::make_pair(-3, -4));
    EXPECT_EQ(Depths(*BarOf(third)), std::make_pair(-5, -6));
    EXPECT_EQ(bars->EnemyInfoDepthOrder(), -6);

    first.KillSelf();
    Fade();
    ASSERT_EQ(bars->PoolEnemyInfo(), std::vector<EnemyInfoBar*>{firstBar});
    // The freed bar is taken before a new one is made, so the counter stays at -6 and the bar
    // keeps the depths it was first given.
    Enemy& fourth = SpawnEnemy({3, 0, 0});
    EXPECT_EQ(BarOf(fourth), firstBar) << "the pool's bar, not a new one";
    EXPECT_TRUE(bars->PoolEnemyInfo().empty());
    EXPECT_EQ(Depths(*firstBar), std::make_pair(-1, -2));
    EXPECT_EQ(bars->EnemyInfoDepthOrder(), -6);
}

TEST_F(InfoBarsTest, AnEnemyKilledByOneBlowHasItsEmptyBarBackInThePoolWithinAFade) {
    Enemy& enemy = SpawnEnemy();
    Fade();
    EnemyInfoBar* bar = BarOf(enemy);
    ASSERT_NE(bar, nullptr);
    // The blow's health drop, then the death, in one go.
    enemy.SetHealth(0);
    // Both changes fall in the same frame. The fade begun by the health drop must not delay or
    // double the one that death asks for.
    enemy.KillSelf();
    // One fade and a small margin; two fades in a row would not fit.
    RunFor(UnitInfoBar::kUnitFade + 0.02f);
    EXPECT_EQ(bars->PoolEnemyInfo(), std::vector<EnemyInfoBar*>{bar});
    EXPECT_TRUE(bars->ActiveEnemyInfo().empty());
    EXPECT_FLOAT_EQ(bar->Alpha(), 0);
    EXPECT_FLOAT_EQ(bar->HealthValue(), 0);
    EXPECT_EQ(bar->Owner(), nullptr);
    // Its fade is over: a later frame leaves the pool as it is.
    Fade();
    // A second return of the same bar would make this 2.
    EXPECT_EQ(bars->PoolEnemyInfo().size(), 1u);
}

class NoBarKindTest : public InfoBarsTest, public ::testing::WithParamInterface<PersonType> {};

TEST_P(NoBarKindTest, TheUnitGetsNoBarAndNothingIsMade) {
    RewardedPerson& person = MakeAttacker(GetParam());
    // Counted after the person is made, so a difference could only come from AssignInfoBar.
    const std::size_t before = bars->GetTransform().Children().size();
    bars->AssignInfoBar(person);
    Fade();
    EXPECT_TRUE(bars->BarOwners().empty());
    EXPECT_TRUE(bars->PoolEnemyInfo().empty());
    EXPECT_TRUE(bars->PoolHeroInfo().empty());
    EXPECT_TRUE(bars->PoolEnemyBossInfo().empty());
    EXPECT_TRUE(bars->PoolTrapInfo().empty());
    EXPECT_EQ(bars->GetTransform().Children().size(), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NoBarKindTest, ::testing::Values(PersonType::Ally, PersonType::Neutral),
                         [](const auto& caseInfo) {
                             return std::string(caseInfo.param == PersonType::Ally ? "Ally" : "Neutral");
                         });

// Three enemies at half health have visible bars and the fourth has a hidden one. Losing the game
// frees the visible ones and leaves the hidden one with its owner.
TEST_F(InfoBarsTest, GameOverFreesTheHurtEnemiesBarsWithinAFrameAndLeavesHiddenOnesBound) {
    std::vector<Enemy*> hurt;
    for (int i = 0; i < 3; ++i) hurt.push_back(&SpawnEnemy({static_cast<float>(i), 0, 0}));
    Enemy& unhurt = SpawnEnemy({0, 0, 2});
    for (Enemy* enemy : hurt) enemy->SetHealth(Health(*enemy, 50));
    Fade();
    ASSERT_EQ(bars->ActiveEnemyInfo().size(), 4u);
    game->StartGame();
    game->LoseGame();
    // A single frame and no fade, so the bars must go back without waiting to turn clear.
    Step();
    EXPECT_EQ(bars->PoolEnemyInfo().size(), 3u);
    ASSERT_EQ(bars->ActiveEnemyInfo().size(), 1u);
    EXPECT_EQ(bars->ActiveEnemyInfo()[0]->Owner(), &unhurt);
}

// ---- the hero's bar ------------------------------------------------------------------------

TEST_F(InfoBarsTest, TheHerosBarIsPooledAtHisDeathAndShowsAgainAtHisRespawnStillInThePool) {
    // The bar goes to the pool when the hero dies and stays listed there when he respawns,
    // although it is bound and shown again. So a hero bar found in the pool may be in use.
    MakeHero();
    game->StartGame();
    ASSERT_EQ(bars->ActiveHeroInfo().size(), 1u);
    HeroInfoBar* bar = bars->ActiveHeroInfo()[0];
    Fade();
    EXPECT_FLOAT_EQ(bar->Alpha(), 1);
    EXPECT_TRUE(bar->IsMyOwner(hero));

    hero->Death();
    Fade();
    EXPECT_EQ(bars->PoolHeroInfo(), std::vector<HeroInfoBar*>{bar});
    EXPECT_TRUE(bars->ActiveHeroInfo().empty());
    EXPECT_FLOAT_EQ(bar->Alpha(), 0);
    EXPECT_FALSE(bar->IsMyOwner(hero));

    // Changes health while the bar is unbound, so the right share afterwards has to be read at the
    // respawn.
    hero->SetHealth(hero->MaxHealth() / 2);
    hero->Respawn();
    Fade();
    EXPECT_FLOAT_EQ(bar->Alpha(), 1);
    EXPECT_TRUE(bar->IsMyOwner(hero));
    // Taken from the hero's present values, which leaves open how much health a respawn restores.
    EXPECT_FLOAT_EQ(bar->HealthValue(), static_cast<float>(hero->Health()) / static_cast<float>(hero->MaxHealth()));
    EXPECT_EQ(bars->PoolHeroInfo(), std::vector<HeroInfoBar*>{bar}) << "rebound without the registry";

    // The hero asks once: a second start makes no second bar.
    game->StartGame();
    EXPECT_TRUE(bars->ActiveHeroInfo().empty());
}

// ---- following the unit through the camera -------------------------------------------------

struct FollowCase {
    std::string name;
    bool boss;
    engine::Vector3 eye;
    bool moves;
};

class BarFollowTest : public InfoBarsTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(BarFollowTest, TheBarMovesOnlyWhereItsKindMay) {
    const FollowCase& c = GetParam();
    // The cast gives both branches the same type, so unit refers to the spawned object itself.
    Enemy& unit = c.boss ? static_cast<Enemy&>(SpawnKind<DemonBoss>()) : SpawnEnemy();
    unit.SetHealth(Health(unit, 50));
    Fade();
    UnitInfoBar* bar = c.boss ? static_cast<UnitInfoBar*>(bars->ActiveEnemyBossInfo().at(0)) : BarOf(unit);
    ASSERT_NE(bar, nullptr);
    const engine::Vector3 before = bar->LocalPosition();
    // The unit stands at the origin straight below the camera, so x is 0 and y is just the bar's
    // own offset.
    EXPECT_NEAR(before.x, 0, 1e-3f) << "under the camera's centre";
    EXPECT_NEAR(before.y, bar->OffsetY(), 1e-3f);
    // An eye at y -10 is below the ground and still looks down, which puts the unit behind it.
    Eye().SetPosition(c.eye);
    RunFor(1);
    const float moved = glm::length(bar->LocalPosition() - before);
    if (c.moves) {
        EXPECT_GT(moved, 10.0f);
    } else {
        EXPECT_FLOAT_EQ(moved, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BarFollowTest,
                         ::testing::Values(FollowCase{"EnemyAheadFollows", false, {3, 10, 0}, true},
                                           FollowCase{"EnemyBehindStays", false, {3, -10, 0}, false},
                                           FollowCase{"BossBehindFollows", true, {3, -10, 0}, true}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

// For the hero, being behind the camera is a pause: the bar holds its exact place and follows
// again once he is in front.
TEST_F(InfoBarsTest, TheHerosBarStaysWhenHeIsBehindTheCamera) {
    MakeHero();
    game->StartGame();
    HeroInfoBar* bar = bars->ActiveHeroInfo().at(0);
    Fade();
    const engine::Vector3 before = bar->LocalPosition();
    Eye().SetPosition({3, -10, 0});
    RunFor(1);
    EXPECT_EQ(bar->LocalPosition(), before);
    Eye().SetPosition({3, 10, 0});
    RunFor(1);
    EXPECT_GT(glm::length(bar->LocalPosition() - before), 10.0f) << "in front again, it follows";
}

// With the camera 10 above the ground and 60 degrees of view on a 1080-pixel
// screen, a world unit is 540 / (10 tan 30) = 93.53 pixels, or 66.51 UI units.
struct OffScreenCase {
    std::string name;
    float eyeX;
    // Moving the eye right shifts the unit left: 5 x 66.51 = 332.6 and 16 x 66.51 = 1064.2. At 40
    // the result would be 2660, which is held at 1920.
    float targetX;
    bool jumps;
};

class OffScreenTest : public InfoBarsTest, public ::testing::WithParamInterface<OffScreenCase> {};

TEST_P(OffScreenTest, PastHalfAScreenTheBarJumpsAndBeyondTheBoundItStops) {
    const OffScreenCase& c = GetParam();
    Enemy& enemy = SpawnEnemy();
    enemy.SetHealth(Health(enemy, 50));
    Fade();
    EnemyInfoBar* bar = BarOf(enemy);
    ASSERT_NE(bar, nullptr);
    Eye().SetPosition({c.eyeX, 10, 0});
    // Exactly one frame, which tells a jump from a glide: a jump is already at the target, a glide
    // has covered part of the way.
    Step();
    const float x = bar->LocalPosition().x;
    if (c.jumps) {
        EXPECT_NEAR(x, c.targetX, 0.5f);
    } else {
        EXPECT_GT(x, c.targetX + 1.0f) << "a share of the way only";
        EXPECT_LT(x, 0.0f);
    }
    // Long enough for the glide to end, so near and far cases finish at their target alike.
    RunFor(2);
    EXPECT_NEAR(bar->LocalPosition().x, c.targetX, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, OffScreenTest,
                         ::testing::Values(OffScreenCase{"NearGlides", 5, -332.6f, false},
                                           OffScreenCase{"PastHalfAScreenJumps", 16, -1064.2f, true},
                                           OffScreenCase{"BeyondTheBoundStopsAtIt", 40, -1920.0f, true}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

}  // namespace
}  // namespace tarnvale::test
