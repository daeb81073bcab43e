/*
 * Keeps one map point for each opponent unit, keyed by the unit's id, and follows the multiplayer
 * manager's created, destroyed and moved events. A new point is copied from the template whose
 * kind matches the unit; the kinds are learnt once, at the first request. Changes of the map state
 * show or hide all points together. The table holds references that can go empty, so each point is
 * resolved before use.
 */
#include "online/MultiplayerMapController.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "online/MultiplayerMapPoint.h"
#include "online/MultiplayerModeManager.h"
#include "online/PersonInfo.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(MultiplayerMapController::Settings, mapContainerBody, templatesPoint)
TARNVALE_REGISTER_COMPONENT(MultiplayerMapController);

void MultiplayerMapController::OnCreate() {
    Listen(MapManager::OnChangeMapState, [this](MapManager::MapState state) { SwitchMap(state); });
    Listen(MultiplayerModeManager::OnOpponentPersonCreatedOnMap,
           [this](const PersonInfo& person) { CreatePerson(person); });
    Listen(MultiplayerModeManager::OnOpponentPersonDestroyedOnMap,
           [this](const PersonInfo& person) { DestroyPerson(person); });
    Listen(MultiplayerModeManager::OnOpponentPersonsPositionChangedOnMap,
           [this](const std::vector<PersonInfo>& persons) { UpdatePositions(persons); });
}

// Only the references are dropped here; the point objects are not destroyed by this call.
void MultiplayerMapController::OnDestroy() { activePoints_.clear(); }

void MultiplayerMapController::SwitchMap(MapManager::MapState state) {
    if (state == MapManager::MapState::Opponent || state == MapManager::MapState::Both) {
        ShowPoints();
    } else {
        // Every state other than Opponent and Both hides the points.
        HidePoints();
    }
}

void MultiplayerMapController::ShowPoints() {
    for (const auto& [id, held] : activePoints_) {
        if (MultiplayerMapPoint* point = held.Get()) point->Show();
    }
}

void MultiplayerMapController::HidePoints() {
    for (const auto& [id, held] : activePoints_) {
        if (MultiplayerMapPoint* point = held.Get()) point->Hide();
    }
}

void MultiplayerMapController::LearnTemplateTypes() {
    // Set before the work starts, so templates that fail to load are reported once and not tried
    // again at each request.
    typesLearnt_ = true;
    // One slot per configured template, with matching indices. A slot left empty marks a template
    // that GetPoint must skip.
    templateTypes_.assign(settings_.templatesPoint.size(), std::nullopt);
    for (std::size_t i = 0; i < settings_.templatesPoint.size(); ++i) {
        const std::shared_ptr<const engine::Template> templ = settings_.templatesPoint[i].Load();
        if (!templ) {
            Console::Error("MultiplayerMapController", "GetPoint()", "no point template at",
                           settings_.templatesPoint[i].path, "; it is left out");
            continue;
        }
        // The kind is read from a component on a live object, so a temporary copy is made for each
        // template and removed again below.
        engine::GameObject& probe = engine::Instantiate(*templ, {0, 0, 0}, {1, 0, 0, 0}, &GetTransform());
        if (const MultiplayerMapPoint* point = probe.GetComponent<MultiplayerMapPoint>()) {
            templateTypes_[i] = point->Type();
        } else {
            Console::Error("MultiplayerMapController", "GetPoint()", settings_.templatesPoint[i].path,
                           "holds no map point; it is left out");
        }
        engine::DestroyNow(&probe);
    }
}

MultiplayerMapPoint* MultiplayerMapController::GetPoint(PersonType type) {
    if (!typesLearnt_) LearnTemplateTypes();
    // The last template of the kind wins.
    for (std::size_t i = templateTypes_.size(); i-- > 0;) {
        // With kinds A, B, A a request for A tries index 2 first, and index 0 only if that one
        // cannot be loaded or holds no point.
        if (!templateTypes_[i] || *templateTypes_[i] != type) continue;
        const std::shared_ptr<const engine::Template> templ = settings_.templatesPoint[i].Load();
        if (!templ) continue;
        // Without a configured container the points hang under this controller's own transform.
        engine::Transform* parent =
            settings_.mapContainerBody ? &settings_.mapContainerBody.Get()->GetTransform() : &GetTransform();
        engine::GameObject& copy = engine::Instantiate(*templ, {0, 0, 0}, {1, 0, 0, 0}, parent);
        MultiplayerMapPoint* point = copy.GetComponent<MultiplayerMapPoint>();
        if (point == nullptr) {
            // The file changed under a learnt kind: the copy is useless.
            engine::DestroyNow(&copy);
            continue;
        }
        point->SetLocalPosition({0, 0, 0});
        point->SetLocalScale({1, 1, 1});
        return point;
    }
    return nullptr;
}

void MultiplayerMapController::CreatePerson(const PersonInfo& person) {
    // A repeated id replaces the old point. It must be removed first, because emplace leaves an
    // existing entry untouched and the new point would not be tracked.
    if (activePoints_.contains(person.id)) DestroyPerson(person);
    MultiplayerMapPoint* point = GetPoint(person.type);
    // The unit then has no entry, and later moves or removals of it are ignored.
    if (point == nullptr) return;
    activePoints_.emplace(person.id, point);
    const MapManager* map = MapManager::ExistingInstance();
    // Matches SwitchMap for a point created between state changes: it starts hidden on the
    // player's own map, and visible if there is no map manager.
    const bool hidden = map != nullptr && map->State() == MapManager::MapState::My;
    point->Init(person.position, hidden);
    point->UpdatePosition(person.position);
}

void MultiplayerMapController::DestroyPerson(const PersonInfo& person) {
    const auto found = activePoints_.find(person.id);
    if (found == activePoints_.end()) return;
    // Read before the erase, which invalidates the iterator.
    MultiplayerMapPoint* point = found->second.Get();
    activePoints_.erase(found);
    if (point != nullptr) engine::Destroy(&point->GetGameObject());
}

void MultiplayerMapController::UpdatePositions(const std::vector<PersonInfo>& persons) {
    for (const PersonInfo& person : persons) {
        const auto found = activePoints_.find(person.id);
        // A move for an unknown id is skipped; it does not create a point.
        if (found == activePoints_.end()) continue;
        if (MultiplayerMapPoint* point = found->second.Get()) point->UpdatePosition(person.position);
    }
}

MultiplayerMapPoint* MultiplayerMapController::PointOf(std::int64_t id) const {
    const auto found = activePoints_.find(id);
    // Null means either an unknown id or a point that no longer exists.
    return found == activePoints_.end() ? nullptr : found->second.Get();
}

}  // namespace tarnvale
