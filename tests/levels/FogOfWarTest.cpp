/*
 * Follows the chain from a mark on the minimap to a hole in the fog. The map raises an event when
 * a mark comes or goes, the fog keeps a reveal point for the kinds that lift it, and that point
 * takes its radius, glow and colour from the marker's fog values and its place from the marked
 * object. The fixture registers the templates first, then adds the fog and last the map, and one
 * step lets them start. The tests read the reveal points' values and positions and do not look at
 * drawn pixels.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/DynamicFogOfWarPointPreferences.h"
#include "levels/DynamicFogOfWarPointPreferencesUpdater.h"
#include "levels/FireEvent.h"
#include "levels/FogOfWarManager.h"
#include "levels/FogOfWarPoint.h"
#include "levels/MapManager.h"
#include "levels/MapPoint.h"
#include "levels/StaticFogOfWarPointPreferences.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "tests/levels/MinimapTestSupport.h"
#include "tests/units/HeroTestSupport.h"
#include "units/HeroManager.h"

namespace tarnvale::test {
namespace {

using engine::Vector2;
using engine::Vector3;
using Kind = MapManager::PointType;

// Used both to register the template and in the fog's settings; the two must agree or the fog
// finds no reveal point to build.
constexpr const char* kRevealPointPath = "Test/FogRevealPoint";

// A 40 x 40 level, a minimap with a marker template for every kind (the
// hero's and the altar's with fixed fog values, the fireplace's growing) and
// the fog with its camera (orthographic size 10) and reveal point.
class FogOfWarFixture : public MinimapLevelFixture<HeroFixture> {
protected:
    void SetUp() override {
        MinimapLevelFixture::SetUp();
        MakeMinimapLevel("Minimap", {0, 0, 0});

        engine::Template reveal;
        reveal.name = "RevealPoint";
        reveal.build = [](engine::GameObject& root) {
            engine::Renderer::Settings look;
            look.material.name = "FogPoint";
            // This 0.1 matches none of the radii the tests expect, so a reveal point that never
            // got its marker's values would stand out.
            look.material.SetFloat(FogOfWarPoint::kRadiusKey, 0.1f);
            // The renderer comes first because the reveal point's settings take a pointer to it.
            engine::Renderer& renderer = root.AddComponent<engine::Renderer>(look);
            root.AddComponent<FogOfWarPoint>(FogOfWarPoint::Settings{&renderer});
        };
        engine::Resources::RegisterTemplate(kRevealPointPath, reveal);

        // Colour, radius and glow, in that order. Both numbers lie inside the drawable limits, so
        // the hero's point must show exactly 0.3 and 0.8.
        const StaticFogOfWarPointPreferences::Settings heroFog{{1, 1, 1, 1}, 0.3f, 0.8f};
        RegisterMarkerTemplate(Kind::Hero, {}, [heroFog](engine::GameObject& marker) {
            marker.AddComponent<StaticFogOfWarPointPreferences>(heroFog);
        });
        // Beyond what a reveal point draws: 0.5 and 1 at most.
        const StaticFogOfWarPointPreferences::Settings altarFog{{0, 1, 0, 1}, 0.7f, 1.3f};
        RegisterMarkerTemplate(Kind::HeroHall, {}, [altarFog](engine::GameObject& marker) {
            marker.AddComponent<StaticFogOfWarPointPreferences>(altarFog);
        });
        RegisterMarkerTemplate(Kind::FirePlace, {}, [](engine::GameObject& marker) {
            // Added with its default curves and duration; the growth test at the end relies on
            // them.
            marker.AddComponent<DynamicFogOfWarPointPreferences>();
        });

        engine::Camera::Settings eye;
        // The orthographic size is half the view's height, so the camera sees 20 units while the
        // level is 40 wide. Positions in the fog are therefore half of those in the level.
        eye.orthographicSize = 10;
        camera = &engine::GameObject::Create("FogCamera").AddComponent<engine::Camera>(eye);
        FogOfWarManager::Settings fogSettings;
        fogSettings.fowCamera = camera;
        fogSettings.pointTemplate.path = kRevealPointPath;
        fogSettings.pointsParent = &engine::GameObject::Create("RevealPoints").GetTransform();
        fog = &engine::GameObject::Create("FogOfWar").AddComponent<FogOfWarManager>(fogSettings);
        // Added after the fog, so that the fog is in place when the map starts during the step
        // below.
        map = &container->AddComponent<MapManager>(settings);
        Step();
    }

    engine::Camera* camera = nullptr;
    FogOfWarManager* fog = nullptr;
    MapManager* map = nullptr;
};

TEST_F(FogOfWarFixture, TheMinimapGivesTheFogItsPictureAndTheOverlayShowsIt) {
    const engine::RenderTextureHandle& target = camera->TargetTexture();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Width(), 256);
    EXPECT_EQ(target->Height(), 256);
    EXPECT_EQ(target->DepthBits(), 24);
    EXPECT_TRUE(camera->Enabled());
    EXPECT_TRUE(camera->Orthographic());
    EXPECT_EQ(camera->GetClearMode(), engine::Camera::ClearMode::SolidColor);
    EXPECT_EQ(fog->Size(), Vector2(256, 256));
    // The overlay combines two pictures: what the fog camera draws, and the minimap picture's own
    // texture as the mask.
    const engine::MaterialTexture* main = overlay->GetMaterial().GetTexture("_MainTex");
    const engine::MaterialTexture* mask = overlay->GetMaterial().GetTexture("_Mask");
    ASSERT_NE(main, nullptr);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(main->target, target);
    EXPECT_EQ(mask->path, picture->Texture());
    EXPECT_EQ(overlay->Alpha(), 1);
    EXPECT_EQ(overlay->Width(), 256);

    // A copy that keeps the old picture within reach after Init has put a new one on the camera;
    // `target` is a reference and may follow the camera to the new one.
    const engine::RenderTextureHandle first = target;
    (void)fog->Init(64, 32);
    EXPECT_TRUE(first->IsReleased()) << "a fresh picture gives the old one back";
    EXPECT_EQ(camera->TargetTexture()->Width(), 64);
    // For a picture of 64 by 32 the factor is one over the height, 1/32, and not 1/64. The square
    // 256 picture could not tell the two apart.
    EXPECT_FLOAT_EQ(fog->Factor(), 1.0f / 32);
}

struct LiftCase {
    const char* name;
    Kind kind;
    bool lifts;
};

// gtest accepts only letters, digits and underscores in these names, and no two cases may share
// one.
std::string LiftCaseName(const testing::TestParamInfo<LiftCase>& param) { return param.param.name; }

class FogOfWarKindsTest : public FogOfWarFixture, public testing::WithParamInterface<LiftCase> {};

TEST_P(FogOfWarKindsTest, OnlyTheHeroAltarsAndFireplacesLiftTheFog) {
    // The marker is made by hand without any fog values, and the map's events are raised directly,
    // so the kind alone decides whether the fog reacts.
    engine::GameObject& marker = engine::GameObject::Create("Marker");
    MapPoint& point = marker.AddComponent<MapPoint>(MapPoint::Settings{GetParam().kind});
    engine::GameObject& target = Thing({5, 0, 5});
    point.Init(target.GetTransform(), false, false, false);
    MapManager::OnCreatePoint.Raise(point);
    ASSERT_EQ(fog->Points().size(), GetParam().lifts ? 1u : 0u);
    // Nothing more to check for the other kinds, and Points()[0] below must not be read from an
    // empty list.
    if (!GetParam().lifts) return;
    EXPECT_EQ(fog->Points()[0]->Type(), GetParam().kind);
    EXPECT_EQ(fog->Points()[0]->Target(), &target.GetTransform());
    EXPECT_TRUE(fog->Points()[0]->IsShown());
    MapManager::OnDestroyPoint.Raise(point);
    EXPECT_TRUE(fog->Points().empty());
}

// Three of the twelve kinds lift the fog. A kind added to the map needs its own row here, or
// nothing checks how the fog treats it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FogOfWarKindsTest,
    testing::Values(LiftCase{"Enemy", Kind::Enemy, false}, LiftCase{"Boss", Kind::Boss, false},
                    LiftCase{"Hero", Kind::Hero, true}, LiftCase{"Neutral", Kind::Neutral, false},
                    LiftCase{"HeroHall", Kind::HeroHall, true}, LiftCase{"Portal", Kind::Portal, false},
                    LiftCase{"Blink", Kind::Blink, false}, LiftCase{"Blinling", Kind::Blinling, false},
                    LiftCase{"Tick", Kind::Tick, false}, LiftCase{"FirePlace", Kind::FirePlace, true},
                    LiftCase{"Tower", Kind::Tower, false}, LiftCase{"MarshTrap", Kind::MarshTrap, false}),
    LiftCaseName);

TEST_F(FogOfWarFixture, TheHerosDeathTakesHisRevealPointAndTheRespawnMakesANewOne) {
    MakeHero();
    map->CreateHeroPoint(*hero);
    ASSERT_EQ(fog->Points().size(), 1u);
    FogOfWarPoint* first = fog->Points()[0];
    EXPECT_FLOAT_EQ(first->PointRadius(), 0.3f);
    EXPECT_FLOAT_EQ(first->PointGlow(), 0.8f);
    // By its id: the new point may take the freed one's memory.
    const auto firstId = first->InstanceId();
    HeroManager::OnHeroKilled.Raise(*hero);
    // Checked before the step: the fog forgets the point at once and does not wait for the object
    // to be destroyed.
    EXPECT_TRUE(fog->Points().empty());
    Step();
    // Only the events are raised and the hero object stays the same throughout, so the new point
    // must aim at the same transform as the first.
    HeroManager::OnHeroRespawned.Raise(*hero);
    ASSERT_EQ(fog->Points().size(), 1u);
    EXPECT_NE(fog->Points()[0]->InstanceId(), firstId) << "a new reveal point";
    EXPECT_EQ(fog->Points()[0]->Target(), &hero->GetTransform());
}

// Radius and glow are each held to their own limit, while the colour passes through unchanged.
TEST_F(FogOfWarFixture, ValuesBeyondTheLimitsAreDrawnAtTheLimits) {
    map->CreateHeroHallPoint(Thing({0, 0, 0}));
    ASSERT_EQ(fog->Points().size(), 1u);
    EXPECT_FLOAT_EQ(fog->Points()[0]->PointRadius(), 0.5f) << "0.7 asked";
    EXPECT_FLOAT_EQ(fog->Points()[0]->PointGlow(), 1) << "1.3 asked";
    EXPECT_EQ(fog->Points()[0]->PointColor(), engine::Color(0, 1, 0, 1));
}

TEST_F(FogOfWarFixture, RevealPointsFollowTheirTargetsAcrossTheFogCamerasView) {
    engine::GameObject& thing = Thing({20, 0, 20});
    map->CreateHeroHallPoint(thing);
    ASSERT_EQ(fog->Points().size(), 1u);
    FogOfWarPoint* point = fog->Points()[0];
    // The upper right corner: half the view up and half to the left, as the fog camera is turned.
    EXPECT_EQ(point->LocalPosition(), Vector3(10, -10, 0));
    // World z becomes local x, and world x becomes local y with its sign turned, both scaled by
    // 20/40. So x = -10 gives y = 5, and z = 0 gives x = 0.
    thing.GetTransform().SetPosition({-10, 0, 0});
    // The reveal point catches up during the step, not at the moment its target moves.
    Step();
    EXPECT_EQ(point->LocalPosition(), Vector3(0, 5, 0));
}

// An updater exists only while a fireplace's reveal point is growing, so the number found tells
// whether a growth is under way.
std::vector<DynamicFogOfWarPointPreferencesUpdater*> FogOfWarUpdaters() {
    return engine::FindActiveComponents<DynamicFogOfWarPointPreferencesUpdater>();
}

TEST_F(FogOfWarFixture, ALitFireplaceGrowsAlongItsCurvesOverItsDurationAndKeepsTheEndValues) {
    engine::GameObject& hearth = Thing({0, 0, 0});
    // Nobody asks the map for a mark here: the fireplace's own start during the step leads to the
    // mark and so to the reveal point.
    FireEvent& fire = hearth.AddComponent<FireEvent>();
    Step();
    ASSERT_EQ(fog->Points().size(), 1u);
    FogOfWarPoint* point = fog->Points()[0];
    EXPECT_EQ(point->Type(), Kind::FirePlace);
    EXPECT_FLOAT_EQ(point->PointRadius(), 0) << "the curves' start";
    EXPECT_FLOAT_EQ(point->PointGlow(), 0);
    // Raised by hand, so the growth can be timed without a hero, a collider or a walk.
    fire.OnFireLighted.Raise(fire);
    const std::vector<DynamicFogOfWarPointPreferencesUpdater*> running = FogOfWarUpdaters();
    ASSERT_EQ(running.size(), 1u);
    EXPECT_EQ(running[0]->GetGameObject().Name(), "FirePlaceFogOfWarPointUpdater");
    // One second is half of the two the growth takes. The curves run from 0 to 0.5 and from 0 to
    // 1, which gives 0.25 and 0.5; the tolerances leave room for the length of a frame.
    RunFor(1.0f);
    // Halfway along curves with flat ends: half their rise.
    EXPECT_NEAR(point->PointRadius(), 0.25f, 0.02f);
    EXPECT_NEAR(point->PointGlow(), 0.5f, 0.04f);
    // 2.1 s in all, just past the end, so the values must now be exact and the updater gone.
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(point->PointRadius(), 0.5f);
    EXPECT_FLOAT_EQ(point->PointGlow(), 1);
    EXPECT_TRUE(FogOfWarUpdaters().empty()) << "the growth is over";
    // Another second without an updater shows that the end values stay on the point and do not
    // fall back to the curves' start.
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(point->PointRadius(), 0.5f);
    EXPECT_FLOAT_EQ(point->PointGlow(), 1);
}

}  // namespace
}  // namespace tarnvale::test
