#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/flow/Scenes.h"
#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TextureWidget.h"
#include "profile/UITextures.h"

namespace tarnvale {

class AltarHero;
class Enemy;
class Hero;
class LevelBounds;
class MapPoint;

// The level's minimap: the picture of the level, one pooled marker per
// hero, enemy, neutral, altar, portal, fireplace, tower and trap, and the
// blinking marks of what is still to be done. Every marker made or taken
// away is announced, so the fog of war can follow.
class MapManager final : public SingletonComponent<MapManager> {
public:
    // The numbers are fixed: the fog of war and the online modes read them.
    enum class PointType : std::int32_t {
        Enemy = 0,
        Boss = 1,
        Hero = 2,
        Neutral = 3,
        HeroHall = 4,
        Portal = 5,
        Blink = 6,
        Blinling = 7,
        Tick = 8,
        FirePlace = 9,
        Tower = 10,
        MarshTrap = 11,
    };
    // Markers show in My and Both, and hide in Opponent.
    enum class MapState : std::int32_t { Opponent = 0, My = 1, Both = 2 };

    struct Settings {
        // The map picture and every marker; shown and hidden with the HUD.
        engine::Ref<engine::GameObject> mapContainerBody;
        engine::Ref<ui::TextureWidget> mapTexture;
        engine::Ref<ui::TextureWidget> fogOfWarTexture;
        // One marker template per kind; the kind is the template's own.
        std::vector<engine::TemplateRef> templatesPoint;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // What a marker marks, as the older callers read it.
    struct Mark {
        engine::Ref<engine::GameObject> owner;
        PointType type;
    };

    // The picture and the level's world extent of a scene.
    struct SceneMap {
        UITextures texture;
        engine::Vector2 mapScale;
    };
    static SceneMap MapOfScene(Scenes scene);

    static inline engine::StaticEvent<void(MapState)> OnChangeMapState;
    static inline engine::StaticEvent<void(MapPoint&)> OnCreatePoint;
    static inline engine::StaticEvent<void(MapPoint&)> OnDestroyPoint;

    void CreateEnemyPoint(Enemy& enemy);
    void CreateNeutralPoint(Enemy& enemy);
    void CreateHeroPoint(Hero& hero);
    // Marks an altar.
    void CreateHeroHallPoint(engine::GameObject& owner);
    // Marks an enemy spawn point on the map.
    void CreatePortalPoint(engine::GameObject& owner);
    // A blinking mark on a fireplace still to be lit.
    void CreateBlinkPoint(engine::GameObject& owner);
    // A blinking mark a tutorial quest puts on something.
    void CreateBlinkingPoint(engine::GameObject& owner);
    // Marks a trap that has been used.
    void CreateTickPoint(engine::GameObject& owner);
    void CreateFirePlacePoint(engine::GameObject& owner);
    void CreateTowerPoint(engine::GameObject& owner);
    void CreateMarshTrapPoint(engine::GameObject& owner);

    // Takes away the first active marker of the kind on the owner; nothing
    // happens when there is none.
    void DestroyPoint(const engine::Transform& owner, PointType type);
    void DestroyHeroPoint(Hero& hero);
    void DestroyEnemyPoint(Enemy& enemy);
    void DestroyNeutralPoint(Enemy& enemy);
    // Takes away the first blinking mark on the object, if it has one.
    void DestroyBlinkPoint(const engine::GameObject& owner);

    MapState State() const { return state_; }
    void SetState(MapState state);
    // World extent of the level per axis, for the camera's pan.
    engine::Vector2 MapScale() const { return mapScale_; }
    void ShowMap();
    void HideMap();
    // Where a world position lies on the map, in the map container's space.
    engine::Vector2 GetPosition(const engine::Vector3& position);
    engine::Vector2 GetPosition(const engine::Transform& transform) { return GetPosition(transform.Position()); }
    MapPoint* GetHeroHallPoint(const AltarHero& altar) const;
    MapPoint* GetFirePlaceBlinkPoint(const engine::GameObject& owner) const;
    // Picks the picture and extent for the scene and lays the fog over it.
    void InitMap();

    // The markers in use, in the order they were made.
    std::vector<MapPoint*> ActivePoints() const;
    // The pooled markers of a kind, first to be reused first.
    std::vector<MapPoint*> PooledPoints(PointType type) const;
    // The marks whose owners still exist, in the order they came.
    std::vector<Mark> Points() const;

    bool IsSingletonObject() const override { return true; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    MapPoint* GetPoint(PointType type);
    MapPoint* CopyOfTemplate(PointType type);
    void CreatePoint(engine::Transform& target, PointType type, bool isTrackRotation, bool isBlinking);
    void ClearMapPicture();

    Settings settings_;
    MapState state_ = MapState::My;
    std::map<PointType, std::vector<engine::Ref<MapPoint>>> poolPoints_;
    engine::Vector2 mapScale_{180, 180};
    std::vector<engine::Ref<MapPoint>> activePoints_;
    // The kind of each template, learnt from its first copy.
    std::vector<std::optional<PointType>> templateTypes_;
    bool loggedMissing_[12] = {};
    engine::Ref<LevelBounds> bounds_;
};

}  // namespace tarnvale
