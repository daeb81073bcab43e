/*
 * Keeps blinking map marks on a group of fireplaces until they are lit. Configuring fills the
 * member list, the game's start listens to each fireplace that still exists, and a run, at that
 * start or on request, adds the marks that are lacking. Lighting a fireplace removes its mark and
 * its member, so later runs pass it by.
 */
#include "levels/LightFireplacesEvent.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/flow/GameManager.h"
#include "levels/FireEvent.h"
#include "levels/MapManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LightFireplacesEvent::Settings, runAtStart, eventNumber, fireplaces)
TARNVALE_REGISTER_COMPONENT(LightFireplacesEvent);

void LightFireplacesEvent::Configure(const Settings& settings) {
    settings_ = settings;
    fireplaces_.clear();
    // Members begin with an empty handle; listening waits for the game's start.
    for (const engine::Ref<FireEvent>& fire : settings_.fireplaces) fireplaces_.push_back(Member{fire, {}});
}

void LightFireplacesEvent::OnCreate() {
    Listen(GameManager::OnStartGame, [this] { GameStarted(); });
}

std::vector<FireEvent*> LightFireplacesEvent::Fireplaces() const {
    std::vector<FireEvent*> unlit;
    for (const Member& member : fireplaces_) {
        if (FireEvent* fire = member.fire.Get()) unlit.push_back(fire);
    }
    return unlit;
}

void LightFireplacesEvent::GameStarted() {
    for (Member& member : fireplaces_) {
        // A second game start would otherwise leave the earlier listener in place, and one
        // lighting would be handled twice.
        Drop(member.lighted);
        if (FireEvent* fire = member.fire.Get()) {
            member.lighted = Listen(fire->OnFireLighted, [this](FireEvent& lit) { Fire_OnLighted(lit); });
        }
    }
    if (settings_.runAtStart) Run();
}

void LightFireplacesEvent::Run() {
    MapManager* map = MapManager::Instance();
    if (map == nullptr) return;  // the look-up has logged it
    // This is a snapshot, so adding marks in the loop does not disturb the search through it.
    const std::vector<MapManager::Mark> points = map->Points();
    for (FireEvent* fire : Fireplaces()) {
        // Run again while its mark still blinks, a fireplace would get a
        // second one, and lighting it takes only one away.
        const bool blinking = std::any_of(points.begin(), points.end(), [fire](const MapManager::Mark& point) {
            return point.type == MapManager::PointType::Blink && point.owner.Get() == &fire->GetGameObject();
        });
        if (!blinking) map->CreateBlinkPoint(fire->GetGameObject());
    }
}

void LightFireplacesEvent::Fire_OnLighted(FireEvent& fire) {
    const auto found = std::find_if(fireplaces_.begin(), fireplaces_.end(),
                                    [&fire](const Member& member) { return member.fire.Get() == &fire; });
    if (found == fireplaces_.end()) return;
    if (MapManager* map = MapManager::Instance()) map->DestroyBlinkPoint(fire.GetGameObject());
    // The handle lives inside the member, so it has to be dropped before the erase destroys it.
    Drop(found->lighted);
    fireplaces_.erase(found);
}

}  // namespace tarnvale
