/*
 * Checks the minimap: which picture and extent a scene gets, how world positions turn into map
 * positions, and how markers are made, shown, moved, pooled and animated. The scene table needs no
 * map and calls a static function directly. The other tests build a small level and a live
 * MapManager, then compare the markers heard through its static events with the lists the manager
 * itself returns. Derived fixtures change the marker templates through a hook that runs before the
 * manager is created.
 */
#include "levels/MapManager.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/AltarHero.h"
#include "levels/HeroHallMapPointPreferences.h"
#include "levels/MapPoint.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "tests/levels/MinimapTestSupport.h"
#include "tests/support/TestPerson.h"
#include "tests/units/EnemyKindsTestSupport.h"
#include "units/Gargoyle.h"
#include "units/GigantBoss.h"

namespace tarnvale::test {
namespace {

using engine::Vector2;
using engine::Vector3;
using Kind = MapManager::PointType;

// The map's picture and extent per scene.
struct SceneMapCase {
    const char* name;
    Scenes scene;
    UITextures texture;
    // The extent expected from MapOfScene, compared per axis with float tolerance.
    Vector2 mapScale;
};

// The name ends up in the test's name, so it has to be unique in the table and made of letters,
// digits or underscores.
std::string SceneMapCaseName(const testing::TestParamInfo<SceneMapCase>& param) { return param.param.name; }

class MapOfSceneTest : public testing::TestWithParam<SceneMapCase> {};

TEST_P(MapOfSceneTest, PictureAndExtent) {
    const MapManager::SceneMap got = MapManager::MapOfScene(GetParam().scene);
    EXPECT_EQ(got.texture, GetParam().texture) << ToString(got.texture);
    EXPECT_FLOAT_EQ(got.mapScale.x, GetParam().mapScale.x);
    EXPECT_FLOAT_EQ(got.mapScale.y, GetParam().mapScale.y);
}

// The rows need not pair a scene with a picture of its own: level 1 expects the same result for
// summer and winter, Multiplayer shares the picture of level 7, and Menu, Cooperative and None all
// expect BonusLevel_3 with {20, 180}.
INSTANTIATE_TEST_SUITE_P(
    Scenes, MapOfSceneTest,
    testing::Values(SceneMapCase{"Summer1", Scenes::AdventureLevel1_summer, UITextures::Level_1, {180, 135}},
                    SceneMapCase{"Winter1", Scenes::AdventureLevel1_winter, UITextures::Level_1, {180, 135}},
                    SceneMapCase{"Winter2", Scenes::AdventureLevel2_winter, UITextures::Level_2, {261, 441.4f}},
                    SceneMapCase{"Summer3", Scenes::AdventureLevel3_summer, UITextures::Level_3, {261, 441.4f}},
                    SceneMapCase{"Winter4", Scenes::AdventureLevel4_winter, UITextures::Level_4, {256.6f, 256.6f}},
                    SceneMapCase{"Summer5", Scenes::AdventureLevel5_summer, UITextures::Level_5, {308.5f, 308.5f}},
                    SceneMapCase{"Winter11", Scenes::AdventureLevel11_winter, UITextures::Level_11, {180, 180}},
                    SceneMapCase{"Summer15", Scenes::AdventureLevel15_summer, UITextures::Level_15, {180, 180}},
                    SceneMapCase{"Summer16", Scenes::AdventureLevel16_summer, UITextures::Level_16, {135, 180}},
                    SceneMapCase{"Bonus1", Scenes::AdventureBonusLevel1, UITextures::BonusLevel_1, {180, 180}},
                    SceneMapCase{"Bonus7", Scenes::AdventureBonusLevel7, UITextures::BonusLevel_7, {180, 180}},
                    SceneMapCase{"Multiplayer", Scenes::Multiplayer, UITextures::Level_7, {180, 180}},
                    SceneMapCase{"Menu", Scenes::Menu, UITextures::BonusLevel_3, {20, 180}},
                    SceneMapCase{"Cooperative", Scenes::Cooperative, UITextures::BonusLevel_3, {20, 180}},
                    SceneMapCase{"None", Scenes::None, UITextures::BonusLevel_3, {20, 180}}),
    SceneMapCaseName);

// The hero, the enemies' manager and a minimap 40 x 40 world units wide
// around the origin, its picture centred at (10, -20) of its container.
class MinimapFixture : public MinimapLevelFixture<EnemyKindFixture> {
protected:
    void SetUp() override {
        MinimapLevelFixture::SetUp();
        MakeMinimapLevel("MapContainer", {10, -20, 0});
        // The last point at which settings can still be changed, because the next line hands them
        // to the manager.
        BeforeMap();
        map = &engine::GameObject::Create("Minimap").AddComponent<MapManager>(settings);
        // Subscribed after the manager is added and before the first step, so the lists hold what
        // is raised from here on and nothing from the adding itself. The events are static and not
        // tied to this map, so TearDown has to drop the subscriptions.
        subscriptions.push_back(
            MapManager::OnCreatePoint.Subscribe([this](MapPoint& point) { made.push_back(&point); }));
        subscriptions.push_back(
            MapManager::OnDestroyPoint.Subscribe([this](MapPoint& point) { gone.push_back(&point); }));
        subscriptions.push_back(
            MapManager::OnChangeMapState.Subscribe([this](MapManager::MapState s) { states.push_back(s); }));
        Step();
    }
    // Derived fixtures override this to register templates or change settings; the minimap level
    // already exists when it runs.
    virtual void BeforeMap() {}
    void TearDown() override {
        subscriptions.clear();
        MinimapLevelFixture::TearDown();
    }

    // Keeps the order of ActivePoints, which the tests compare along with the kinds.
    std::vector<Kind> ActiveKinds() const {
        std::vector<Kind> kinds;
        for (MapPoint* point : map->ActivePoints()) kinds.push_back(point->Type());
        return kinds;
    }

    MapManager* map = nullptr;
    // A log of events, not of live markers: a marker stays listed after it is destroyed, and one
    // taken from the pool is listed again.
    std::vector<MapPoint*> made;
    std::vector<MapPoint*> gone;
    std::vector<MapManager::MapState> states;
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(MinimapFixture, TheMapIsHalfThePicturesPixelsAndWithoutFogTheOverlayIsClear) {
    // The test scene is none of the levels: the menu's picture and extent.
    EXPECT_EQ(picture->Texture(), "Textures/MiniMaps/BonusLevel_003");
    EXPECT_EQ(picture->Width(), 256);
    EXPECT_EQ(picture->Height(), 256);
    // The extent does not shape the picture, which stays 256 square although the scale is 20 by
    // 180.
    EXPECT_EQ(map->MapScale(), Vector2(20, 180));
    EXPECT_EQ(overlay->Alpha(), 0);
}

TEST_F(MinimapFixture, PositionsFollowTheBoundsAndThePicturesPlaceWithOutsidePointsOnTheEdge) {
    // World x and z become map x and y, and height is ignored, so the 5 changes nothing.
    EXPECT_EQ(map->GetPosition({0, 5, 0}), Vector2(10, -20)) << "the level's centre is the picture's";
    // The picture's 256 pixels cover 40 world units, or 6.4 a unit. 20 units are 128 pixels, which
    // gives 10 + 128 = 138 and -20 + 128 = 108.
    EXPECT_EQ(map->GetPosition({20, 0, 20}), Vector2(138, 108));
    EXPECT_EQ(map->GetPosition({-20, 0, -20}), Vector2(-118, -148));
    // Each axis is clamped by itself: 90 is held at 20 and gives 138, -70 is held at -20 and gives
    // -20 - 128 = -148.
    EXPECT_EQ(map->GetPosition({90, 0, -70}), Vector2(138, -148));
}

TEST_F(MinimapFixture, MarkersMadeForTheOpponentAreHiddenAndMyShowsThemAllAtTheirTargets) {
    // Set before the markers exist, so this covers markers that are hidden from birth and not ones
    // hidden by a later change.
    map->SetState(MapManager::MapState::Opponent);
    engine::GameObject& portal = Thing({20, 0, 20});
    engine::GameObject& tower = Thing({-20, 0, -20});
    map->CreatePortalPoint(portal);
    map->CreateTowerPoint(tower);
    // Hidden markers are still created and announced, at once and without a step.
    ASSERT_EQ(made.size(), 2u);
    EXPECT_FALSE(made[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(made[1]->GetGameObject().ActiveSelf());
    // The target moves while its marker is hidden. No step follows, so SetState itself has to
    // bring the marker to the new place.
    portal.GetTransform().SetPosition({0, 0, 0});
    map->SetState(MapManager::MapState::My);
    EXPECT_EQ(states, (std::vector<MapManager::MapState>{MapManager::MapState::Opponent, MapManager::MapState::My}));
    EXPECT_TRUE(made[0]->GetGameObject().ActiveSelf());
    EXPECT_TRUE(made[1]->GetGameObject().ActiveSelf());
    EXPECT_EQ(made[0]->LocalPosition(), Vector3(10, -20, 0)) << "where its target is now";
    EXPECT_EQ(made[1]->LocalPosition(), Vector3(-118, -148, 0));
    EXPECT_EQ(made[0]->Parent(), &container->GetTransform());
    map->SetState(MapManager::MapState::Both);
    EXPECT_TRUE(made[0]->GetGameObject().ActiveSelf());
}

TEST_F(MinimapFixture, OfTwoMarkersOfAKindOnOneOwnerTheFirstGoesAndIsPooledForReuse) {
    engine::GameObject& owner = Thing({0, 0, 0});
    map->CreateTickPoint(owner);
    map->CreateTickPoint(owner);
    ASSERT_EQ(made.size(), 2u);
    // Owner and kind together pick the marker, and one call takes one marker: the older of the two
    // goes and the newer stays active.
    map->DestroyPoint(owner.GetTransform(), Kind::Tick);
    EXPECT_EQ(gone, std::vector<MapPoint*>{made[0]});
    EXPECT_EQ(map->ActivePoints(), std::vector<MapPoint*>{made[1]});
    EXPECT_EQ(map->PooledPoints(Kind::Tick), std::vector<MapPoint*>{made[0]});
    EXPECT_FALSE(made[0]->GetGameObject().ActiveSelf());
    map->DestroyPoint(owner.GetTransform(), Kind::Tower);
    EXPECT_EQ(gone.size(), 1u) << "another kind on the owner takes nothing";
    engine::GameObject& other = Thing({20, 0, 20});
    map->CreateTickPoint(other);
    // Reuse is announced like a new marker, so made now has three entries and the third is the
    // same object as the first.
    EXPECT_EQ(made.back(), made[0]) << "the pooled marker serves the next";
    EXPECT_EQ(made[0]->Target(), &other.GetTransform());
    EXPECT_TRUE(map->PooledPoints(Kind::Tick).empty());
}

TEST_F(MinimapFixture, AKilledBossDropsItsBossMarkerAndAnEnemyItsEnemyMarker) {
    GigantBoss& boss = SpawnKind<GigantBoss>({}, {5, 0, 5});
    Gargoyle& gargoyle = SpawnKind<Gargoyle>({}, {-5, 0, 5});
    Step();
    // Nothing here calls a Create method: the markers come from the enemies being spawned, in the
    // order of spawning.
    EXPECT_EQ(ActiveKinds(), (std::vector<Kind>{Kind::Boss, Kind::Enemy}));
    boss.KillSelf();
    Step();
    EXPECT_EQ(ActiveKinds(), std::vector<Kind>{Kind::Enemy});
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_EQ(gone[0]->Type(), Kind::Boss);
    gargoyle.KillSelf();
    Step();
    EXPECT_TRUE(ActiveKinds().empty());
}

TEST_F(MinimapFixture, TheHeroMarkerTurnsWithTheHero) {
    MakeHero();
    map->CreateHeroPoint(*hero);
    ASSERT_EQ(made.size(), 1u);
    hero->GetTransform().SetLocalEulerAngles({0, 30, 0});
    Step();
    // The marker turns about z by 180 minus the hero's heading: 180 - 30 = 150 here, and 180 - 250
    // = -70 below.
    const engine::Quaternion expected = engine::Euler({0, 0, 150});
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::fabs(glm::dot(made[0]->LocalRotation(), expected)), 1, 1e-5f);
    hero->GetTransform().SetLocalEulerAngles({0, 250, 0});
    Step();
    EXPECT_NEAR(std::fabs(glm::dot(made[0]->LocalRotation(), engine::Euler({0, 0, -70}))), 1, 1e-5f);
    map->DestroyHeroPoint(*hero);
    EXPECT_EQ(gone, std::vector<MapPoint*>{made[0]});
}

TEST_F(MinimapFixture, ABlinkingMarkerFadesInOverASecondAndOutOverTheNext) {
    map->CreateBlinkPoint(Thing({0, 0, 0}));
    ASSERT_EQ(made.size(), 1u);
    const ui::Widget* widget = made[0]->Widget();
    ASSERT_NE(widget, nullptr);
    // Alpha climbs from 0 to 1 in one second and falls back in the next, so readings half a second
    // apart give 0.5, 1, 0.5, 0 and 0.5. A single 0.5 does not tell the direction; the readings
    // around it do. The tolerance widens along the way, leaving room for error that adds up over
    // the steps.
    RunFor(0.5f);
    EXPECT_NEAR(widget->Alpha(), 0.5f, 0.02f);
    RunFor(0.5f);
    EXPECT_NEAR(widget->Alpha(), 1, 0.02f);
    RunFor(0.5f);
    EXPECT_NEAR(widget->Alpha(), 0.5f, 0.04f) << "on its way out";
    RunFor(0.5f);
    EXPECT_NEAR(widget->Alpha(), 0, 0.04f);
    RunFor(0.5f);
    EXPECT_NEAR(widget->Alpha(), 0.5f, 0.05f) << "and in again";
}

// A minimap whose templates are a missing one and the portal's.
class MissingTemplateTest : public MinimapFixture {
protected:
    void BeforeMap() override {
        // Replaces the whole list, so the portal is the one kind left with a usable template. The
        // missing entry comes first, which shows that it does not stop the entry after it from
        // being used.
        settings.templatesPoint = {engine::TemplateRef{"Test/NoSuchMarker"},
                                   engine::TemplateRef{MarkerTemplatePath(Kind::Portal)}};
    }
};

TEST_F(MissingTemplateTest, AKindWithoutATemplateIsLoggedOnceAndMakesNothing) {
    map->CreateTowerPoint(Thing({0, 0, 0}));
    // The second attempt is what puts the "once" to the test: it has to fail again without another
    // log line.
    map->CreateTowerPoint(Thing({0, 0, 0}));
    EXPECT_TRUE(map->ActivePoints().empty());
    EXPECT_TRUE(made.empty());
    int said = 0;
    for (const auto& line : LogCapture().Lines()) {
        // The comparison adds 1 for a line that holds the text and 0 otherwise, so lines are
        // counted. The text has to match the logged wording.
        said += line.text.find("no marker template of kind 10") != std::string::npos;
    }
    EXPECT_EQ(said, 1) << "once per kind";
    map->CreatePortalPoint(Thing({0, 0, 0}));
    EXPECT_EQ(ActiveKinds(), std::vector<Kind>{Kind::Portal}) << "the kinds it has still work";
}

// Shared by the template's registration and the altar's settings, which have to name the same
// path.
constexpr const char* kMinimapAltarClass = "Altars/MinimapAltarClass";

// The altar's marker pulses 1 to 1.5 at 1 a second and calms after 1 s.
class AltarMarkerTest : public MinimapFixture {
protected:
    void BeforeMap() override {
        HeroHallMapPointPreferences::Settings pulse;
        pulse.originalHeight = 1;
        pulse.blinkingHeightDirection = 1.5f;
        pulse.animTimer = 1;
        pulse.normalColor = {1, 1, 1, 1};
        pulse.hitColor = {1, 0, 0, 1};
        pulse.calmTimer = 1;
        // Registered before the manager exists, so the altar's marker is built with these short
        // times and not with those of another template.
        RegisterMarkerTemplate(Kind::HeroHall, pulse);
        Warrior::Settings stats;
        stats.baseMaxHealth = 100;
        engine::Resources::RegisterTemplate(kMinimapAltarClass, WarriorTemplate(stats));
    }
    AltarHero& MakeAltar() {
        AltarHero::Settings altarSettings;
        altarSettings.altarParametersTemplate.path = kMinimapAltarClass;
        AltarHero& altar = engine::GameObject::Create("Altar").AddComponent<AltarHero>(altarSettings);
        // The altar gets one frame before it is returned; the test expects its marker to be there
        // by then.
        Step();
        return altar;
    }
};

TEST_F(AltarMarkerTest, AHitTurnsItRedItPulsesWhileHitsComeAndCalmsToNormalAfterTheCalmTime) {
    AltarHero& altar = MakeAltar();
    MapPoint* marker = map->GetHeroHallPoint(altar);
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(marker->HeroHallPreferences(), nullptr);
    const ui::Widget* widget = marker->Widget();
    // The event is raised directly, so the marker is tested without any real attack on the altar.
    // The colour is checked with no step in between and so has to change inside the handler, while
    // the scale still stands at its start.
    altar.OnAltarHitted.Raise(altar, 5.0f);
    EXPECT_EQ(widget->Color(), engine::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(marker->LocalScale().x, 1);
    RunFor(0.25f);
    // The height grows by 1 a second from 1, so 0.25 s gives 1.25.
    EXPECT_NEAR(marker->LocalScale().x, 1.25f, 0.03f) << "pulsing";
    RunFor(0.45f);
    altar.OnAltarHitted.Raise(altar, 5.0f);  // within the calm time: it goes on
    // The second hit came at 0.25 + 0.45 = 0.7 s. This run ends at 1.6 s, which is past the calm
    // time of the first hit but only 0.9 s after the second.
    RunFor(0.9f);
    EXPECT_EQ(widget->Color(), engine::Color(1, 0, 0, 1)) << "the second hit restarted the calm time";
    EXPECT_TRUE(marker->HeroHallPreferences()->IsBlinking());
    // Now 1.1 s have passed since the second hit, more than the calm time of 1 s.
    RunFor(0.2f);
    EXPECT_FALSE(marker->HeroHallPreferences()->IsBlinking());
    EXPECT_EQ(widget->Color(), engine::Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(marker->LocalScale().x, 1) << "back at its original height";
    // A pulse still running would have moved the height by now, so this tells a marker at rest
    // from one that happened to pass through 1.
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(marker->LocalScale().x, 1);
}

}  // namespace
}  // namespace tarnvale::test
