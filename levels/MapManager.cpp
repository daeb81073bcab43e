/*
 * Draws the level's map picture and keeps markers on it for heroes, enemies and places. Start
 * chooses the picture and scale by the current scene and gives the fog the same size; unit events
 * and direct calls then create and remove markers. A marker comes from the pool of its kind or,
 * when that is empty, from a template; it stays in the active list until it is removed and then
 * goes back to its pool. Each frame the active markers are updated with this manager at hand,
 * which converts world positions to map positions.
 */
#include "levels/MapManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/flow/LoadingLevelManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "levels/AltarHero.h"
#include "levels/FogOfWarManager.h"
#include "levels/LevelBounds.h"
#include "levels/MapPoint.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/ui/AtlasCatalogue.h"
#include "profile/AtlasesManager.h"
#include "units/Enemy.h"
#include "units/EnemyBoss.h"
#include "units/EnemyManager.h"
#include "units/Hero.h"
#include "units/HeroManager.h"
#include "units/NeutralsManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MapManager::Settings, mapContainerBody, mapTexture, fogOfWarTexture,
                                                templatesPoint)
TARNVALE_REGISTER_COMPONENT(MapManager);

namespace {

// Creating and destroying an enemy's marker both ask here. Removal searches by kind as well as by
// target, so the two answers have to agree or the marker would stay on the map.
MapManager::PointType MapManagerEnemyKind(const Enemy& enemy) {
    return dynamic_cast<const EnemyBoss*>(&enemy) != nullptr ? MapManager::PointType::Boss
                                                             : MapManager::PointType::Enemy;
}

}  // namespace

MapManager::SceneMap MapManager::MapOfScene(Scenes scene) {
    const auto value = static_cast<std::int32_t>(scene);
    // Both ends belong to the range. The test, like the arithmetic below, relies on the scenes of
    // a group having consecutive enum values in level order.
    auto in = [value](Scenes first, Scenes last) {
        return value >= static_cast<std::int32_t>(first) && value <= static_cast<std::int32_t>(last);
    };
    // Levels count from 1, hence the minus one: number 1 gives Level_1 itself and number 3 the
    // value two further on, so the level textures must stay consecutive too.
    auto level = [](int number) {
        return static_cast<UITextures>(static_cast<std::int32_t>(UITextures::Level_1) + number - 1);
    };
    int number = 0;
    if (in(Scenes::AdventureLevel1_summer, Scenes::AdventureLevel16_summer)) {
        number = value - static_cast<std::int32_t>(Scenes::AdventureLevel1_summer) + 1;
    } else if (in(Scenes::AdventureLevel1_winter, Scenes::AdventureLevel11_winter)) {
        // A winter level draws its summer twin.
        number = value - static_cast<std::int32_t>(Scenes::AdventureLevel1_winter) + 1;
    }
    // Winter level 3 arrives here as number 3 and gets the third level texture with a scale of 261
    // by 441.4. Number 7 has no case of its own and takes the default, 180 by 180. Number 0 means
    // that the scene is no numbered adventure level, and the checks below decide.
    switch (number) {
        case 0: break;
        case 1: return {UITextures::Level_1, {180, 135}};
        case 2:
        case 3: return {level(number), {261, 441.4f}};
        case 4: return {UITextures::Level_4, {256.6f, 256.6f}};
        case 5: return {UITextures::Level_5, {308.5f, 308.5f}};
        case 16: return {UITextures::Level_16, {135, 180}};
        default: return {level(number), {180, 180}};
    }
    if (in(Scenes::AdventureBonusLevel1, Scenes::AdventureBonusLevel7)) {
        // The offset counts from 0, so the first bonus scene adds nothing and gets BonusLevel_1,
        // and the third adds 2.
        const auto bonus = value - static_cast<std::int32_t>(Scenes::AdventureBonusLevel1);
        return {static_cast<UITextures>(static_cast<std::int32_t>(UITextures::BonusLevel_1) + bonus), {180, 180}};
    }
    if (scene == Scenes::Multiplayer) return {UITextures::Level_7, {180, 180}};
    // Any scene not matched above, such as a test ground, ends here, so the caller always gets a
    // texture and a scale.
    return {UITextures::BonusLevel_3, {20, 180}};
}

// These listeners are made at creation and not at start, so that units which spawn between the two
// already get their markers.
void MapManager::OnCreate() {
    Listen(HeroManager::OnHeroKilled, [this](Hero& hero) { DestroyHeroPoint(hero); });
    Listen(EnemyManager::OnEnemySpawned, [this](Enemy& enemy) { CreateEnemyPoint(enemy); });
    Listen(EnemyManager::OnEnemyKilled, [this](Enemy& enemy) { DestroyEnemyPoint(enemy); });
    Listen(NeutralsManager::OnSpawnEnemy, [this](Enemy& enemy) { CreateNeutralPoint(enemy); });
    Listen(NeutralsManager::OnKillEnemy, [this](Enemy& enemy) { DestroyNeutralPoint(enemy); });
}

void MapManager::OnStart() {
    // Set before the first marker is made, because creating one reads the state to tell it whether
    // the opponent's map is showing.
    state_ = MapState::My;
    Listen(HeroManager::OnHeroRespawned, [this](Hero& hero) { CreateHeroPoint(hero); });
    // A hero who is already there raises no further spawn event for this listener to catch, so he
    // is marked directly. Otherwise his spawn is awaited. Taking only one of the two ways keeps
    // him from being marked twice.
    if (Hero* current = HeroManager::CurrentHero()) {
        CreateHeroPoint(*current);
    } else {
        Listen(HeroManager::OnHeroSpawned, [this](Hero& hero) { CreateHeroPoint(hero); });
    }
    // Cleared first because the setup below can return early, and no old picture should then
    // remain.
    ClearMapPicture();
    InitMap();
}

void MapManager::OnDestroy() {
    // The static events stay: their listeners outlive a level.
    ClearMapPicture();
}

void MapManager::OnUpdate() {
    const float deltaTime = engine::Time::DeltaTime();
    // The list itself is walked here, not a copy, so a marker's update must not create or destroy
    // markers: both would change the list under the loop.
    for (const engine::Ref<MapPoint>& held : activePoints_) {
        MapPoint* point = held.Get();
        // Markers under a hidden map are inactive in the hierarchy and cost no update; they are
        // placed again once the map is shown.
        if (point != nullptr && point->GetGameObject().ActiveInHierarchy()) point->UpdatePoint(*this, deltaTime);
    }
}

void MapManager::ClearMapPicture() {
    if (ui::TextureWidget* picture = settings_.mapTexture.Get()) picture->SetTexture("");
}

void MapManager::InitMap() {
    const SceneMap sceneMap = MapOfScene(LoadingLevelManager::CurrentScene());
    // The scale is stored before the early returns below, so it is set even on a level that draws
    // no picture.
    mapScale_ = sceneMap.mapScale;
    const std::string path = AtlasesManager::GetTextureNameByEnum(sceneMap.texture);
    // Without an atlas manager the picture's data is looked up in the catalogue by its path.
    AtlasesManager* atlases = AtlasesManager::ExistingInstance();
    const ui::TextureInfo* picture =
        atlases != nullptr ? atlases->GetTexture(sceneMap.texture) : ui::AtlasCatalogue::FindTexture(path);
    ui::TextureWidget* map = settings_.mapTexture.Get();
    if (map == nullptr) {
        // A level without a map picture (a test ground) simply draws none.
        Console::Log("MapManager", "InitMap()", GetGameObject().Name(), "has no map texture; the map stays empty");
        return;
    }
    if (picture == nullptr) {
        Console::Warning("MapManager", "InitMap()", "no picture", ToString(sceneMap.texture), "in the catalogue");
        return;
    }
    map->SetTexture(picture->path);
    // The widget gets half the picture's size in whole units: 1024 by 600 becomes 512 by 300, and
    // an odd 301 is cut to 150.
    const int width = picture->width / 2;
    const int height = picture->height / 2;
    map->SetDimensions(width, height);
    ui::TextureWidget* fog = settings_.fogOfWarTexture.Get();
    if (fog == nullptr) return;
    if (FogOfWarManager* fogOfWar = FogOfWarManager::ExistingInstance()) {
        // The fog is built at the widget's size and masked with the map picture, so it covers the
        // same area and follows the same outline.
        engine::Material material = fog->GetMaterial();
        material.SetTexture("_MainTex", fogOfWar->Init(width, height));
        material.SetTexture("_Mask", picture->path);
        fog->SetMaterial(material);
        fog->SetDimensions(width, height);
        fog->SetAlpha(1);
    } else {
        // With no fog manager nothing fills the overlay, so it is made fully transparent and the
        // map beneath stays visible.
        fog->SetAlpha(0);
    }
}

void MapManager::SetState(MapState state) {
    // Stored before the event is raised, so that a listener which creates a marker already does so
    // under the new state.
    state_ = state;
    ActionExtension::SafeInvoke(OnChangeMapState, state);
    for (MapPoint* point : ActivePoints()) {
        if (state == MapState::Opponent) {
            // Hidden markers stay in the active list: they can still be found and removed, and
            // they reappear when the state changes back.
            point->HidePoint();
        } else {
            point->ShowPoint();
        }
    }
}

void MapManager::ShowMap() {
    if (engine::GameObject* body = settings_.mapContainerBody.Get()) body->SetActive(true);
}

void MapManager::HideMap() {
    if (engine::GameObject* body = settings_.mapContainerBody.Get()) body->SetActive(false);
}

engine::Vector2 MapManager::GetPosition(const engine::Vector3& position) {
    const ui::TextureWidget* map = settings_.mapTexture.Get();
    // Found once: markers are placed every frame.
    if (!bounds_) bounds_ = LevelBounds::ExistingInstance();
    LevelBounds* bounds = bounds_.Get();
    // Without a picture or bounds there is nothing to measure against, and the marker goes to the
    // origin.
    if (map == nullptr || bounds == nullptr) return {0, 0};
    const engine::Vector2 offset = bounds->GetFactorPivotOffset(position, map->GetPivot());
    const engine::Vector3 at = map->GetTransform().LocalPosition();
    // The offset is a fraction of the map's size, moved by the widget's own position. An offset of
    // (0.25, -0.5) on a 400 by 300 map at (10, 20) gives (110, -130).
    return {offset.x * static_cast<float>(map->Width()) + at.x, offset.y * static_cast<float>(map->Height()) + at.y};
}

MapPoint* MapManager::CopyOfTemplate(PointType type) {
    // A template's kind is known only from a copy of it. What earlier calls have learnt is kept
    // here, and entries not looked at yet stay empty.
    templateTypes_.resize(settings_.templatesPoint.size());
    engine::Transform* parent =
        settings_.mapContainerBody ? &settings_.mapContainerBody.Get()->GetTransform() : &GetTransform();
    for (std::size_t i = 0; i < settings_.templatesPoint.size(); ++i) {
        // A template known to be of another kind is skipped without loading; an unknown one has to
        // be copied to find out.
        if (templateTypes_[i] && *templateTypes_[i] != type) continue;
        const std::shared_ptr<const engine::Template> templ = settings_.templatesPoint[i].Load();
        if (!templ) continue;
        engine::GameObject& copy = engine::Instantiate(*templ, {0, 0, 0}, {1, 0, 0, 0}, parent);
        MapPoint* point = copy.GetComponent<MapPoint>();
        if (point == nullptr) {
            Console::Error("MapManager", "GetPoint()", settings_.templatesPoint[i].path, "holds no map point");
            engine::DestroyNow(&copy);
            continue;
        }
        templateTypes_[i] = point->Type();
        if (point->Type() == type) return point;
        // Learnt on the way: the copy waits in its own kind's pool.
        copy.SetActive(false);
        // If the first request is for a hero and the enemy and boss templates stand before his,
        // both are copied and pooled on the way, and the first enemy and boss markers need no new
        // copy.
        poolPoints_[point->Type()].emplace_back(point);
    }
    return nullptr;
}

MapPoint* MapManager::GetPoint(PointType type) {
    MapPoint* point = nullptr;
    std::vector<engine::Ref<MapPoint>>& pool = poolPoints_[type];
    // A pooled marker may have been destroyed meanwhile; its empty reference is thrown away and
    // the next one tried, until one is alive or the pool is used up.
    while (point == nullptr && !pool.empty()) {
        point = pool.front().Get();
        pool.erase(pool.begin());
    }
    if (point == nullptr) point = CopyOfTemplate(type);
    if (point == nullptr) {
        const auto index = static_cast<std::size_t>(type);
        // The flag limits the error to one line per kind, however many units ask for it. The index
        // is checked first because the kind's number addresses a fixed array.
        if (index < std::size(loggedMissing_) && !loggedMissing_[index]) {
            loggedMissing_[index] = true;
            Console::Error("MapManager", "GetPoint()", GetGameObject().Name(), "has no marker template of kind",
                           static_cast<std::int32_t>(type), "; such markers are left out");
        }
        return nullptr;
    }
    point->GetGameObject().SetActive(true);
    if (engine::GameObject* body = settings_.mapContainerBody.Get()) {
        point->SetParent(&body->GetTransform());
    }
    // A reused marker still has the placement of its last use, so parent, position and scale are
    // set anew for pooled and fresh ones alike.
    point->SetLocalPosition({0, 0, 0});
    point->SetLocalScale({1, 1, 1});
    return point;
}

// Nothing here checks for an existing marker: calling twice for one target gives two, and a
// removal takes away only one. A caller that may repeat itself has to look first.
void MapManager::CreatePoint(engine::Transform& target, PointType type, bool isTrackRotation, bool isBlinking) {
    MapPoint* point = GetPoint(type);
    if (point == nullptr) return;
    point->Init(target, isTrackRotation, isBlinking, state_ == MapState::Opponent);
    activePoints_.emplace_back(point);
    ActionExtension::SafeInvoke(OnCreatePoint, *point);
}

void MapManager::CreateEnemyPoint(Enemy& enemy) {
    CreatePoint(enemy.GetTransform(), MapManagerEnemyKind(enemy), false, false);
}

void MapManager::CreateNeutralPoint(Enemy& enemy) {
    CreatePoint(enemy.GetTransform(), PointType::Neutral, false, false);
}

// The hero's is the only marker that is made to follow its target's rotation.
void MapManager::CreateHeroPoint(Hero& hero) { CreatePoint(hero.GetTransform(), PointType::Hero, true, false); }

void MapManager::CreateHeroHallPoint(engine::GameObject& owner) {
    CreatePoint(owner.GetTransform(), PointType::HeroHall, false, false);
}

void MapManager::CreatePortalPoint(engine::GameObject& owner) {
    CreatePoint(owner.GetTransform(), PointType::Portal, false, false);
}

void MapManager::CreateBlinkPoint(engine::GameObject& owner) {
    CreatePoint(owner.GetTransform(), PointType::Blink, false, true);
}

// This kind has its own pool and template. DestroyBlinkPoint searches for Blink and so does not
// touch these markers.
void MapManager::CreateBlinkingPoint(engine::GameObject& owner) {
    CreatePoint(owner.GetTransform(), PointType::Blinling, false, true);
}

void MapManager::CreateTickPoint(engine::GameObject& owner) {
    CreatePoint(owner.GetTransform(), PointType::Tick, false, false);
}

void MapManager::CreateFirePlacePoint(engine::GameObject& owner) {
    CreatePoint(owner.GetTransform(), PointType::FirePlace, false, false);
}

void MapManager::CreateTowerPoint(engine::GameObject& owner) {
    CreatePoint(owner.GetTransform(), PointType::Tower, false, false);
}

void MapManager::CreateMarshTrapPoint(engine::GameObject& owner) {
    CreatePoint(owner.GetTransform(), PointType::MarshTrap, false, false);
}

void MapManager::DestroyPoint(const engine::Transform& owner, PointType type) {
    std::vector<engine::Ref<MapPoint>>& pool = poolPoints_[type];
    // Kind and target must both match, because one object can carry several markers, such as a
    // fireplace with its own mark and a blinking one. A removal without a match does nothing.
    const auto found = std::find_if(activePoints_.begin(), activePoints_.end(), [&owner, type](const auto& held) {
        const MapPoint* point = held.Get();
        return point != nullptr && point->Type() == type && point->Target() == &owner;
    });
    if (found == activePoints_.end()) return;
    // The marker is read before the erase, which invalidates the iterator.
    MapPoint* point = found->Get();
    activePoints_.erase(found);
    point->GetGameObject().SetActive(false);
    pool.emplace_back(point);
    // Listeners hear of it when the marker is already inactive and back in its pool.
    ActionExtension::SafeInvoke(OnDestroyPoint, *point);
}

void MapManager::DestroyHeroPoint(Hero& hero) { DestroyPoint(hero.GetTransform(), PointType::Hero); }

void MapManager::DestroyEnemyPoint(Enemy& enemy) { DestroyPoint(enemy.GetTransform(), MapManagerEnemyKind(enemy)); }

void MapManager::DestroyNeutralPoint(Enemy& enemy) { DestroyPoint(enemy.GetTransform(), PointType::Neutral); }

void MapManager::DestroyBlinkPoint(const engine::GameObject& owner) {
    DestroyPoint(owner.GetTransform(), PointType::Blink);
}

MapPoint* MapManager::GetHeroHallPoint(const AltarHero& altar) const {
    return GetFirePlaceBlinkPoint(altar.GetGameObject());
}

MapPoint* MapManager::GetFirePlaceBlinkPoint(const engine::GameObject& owner) const {
    for (const engine::Ref<MapPoint>& held : activePoints_) {
        MapPoint* point = held.Get();
        // Only the target is compared, not the kind. If an object has several active markers, the
        // one created first is returned.
        if (point != nullptr && point->Target() == &owner.GetTransform()) return point;
    }
    return nullptr;
}

std::vector<MapPoint*> MapManager::ActivePoints() const {
    std::vector<MapPoint*> points;
    for (const engine::Ref<MapPoint>& held : activePoints_) {
        // Markers destroyed from elsewhere leave empty references in the list, which are passed
        // over here.
        if (MapPoint* point = held.Get()) points.push_back(point);
    }
    return points;
}

std::vector<MapPoint*> MapManager::PooledPoints(PointType type) const {
    std::vector<MapPoint*> points;
    // Searching with find keeps this method const and adds no empty pool for a kind that was never
    // asked for.
    const auto found = poolPoints_.find(type);
    if (found == poolPoints_.end()) return points;
    for (const engine::Ref<MapPoint>& held : found->second) {
        if (MapPoint* point = held.Get()) points.push_back(point);
    }
    return points;
}

std::vector<MapManager::Mark> MapManager::Points() const {
    std::vector<Mark> living;
    for (MapPoint* point : ActivePoints()) {
        engine::Transform* target = point->Target();
        // A marker whose target has gone is left out. The others are returned as references, so
        // that a caller who keeps the list can test whether the owner still exists.
        if (target != nullptr)
            living.push_back(Mark{engine::Ref<engine::GameObject>(&target->GetGameObject()), point->Type()});
    }
    return living;
}

}  // namespace tarnvale
