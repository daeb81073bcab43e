/*
 * Steps the minimap through its three views. The current view is read from the map manager and the
 * next one written back, so nothing is stored here.
 */
#include "online/MapStateSwitch.h"

#include "foundation/tools/Console.h"
#include "platform/ui/Sprite.h"

namespace tarnvale {

MapStateSwitch::Step MapStateSwitch::Next(MapManager::MapState current) {
    switch (current) {
        case MapManager::MapState::Both: return {MapManager::MapState::My, "map_ico_01", "My"};
        case MapManager::MapState::My: return {MapManager::MapState::Opponent, "map_ico_03", "Opponent"};
        case MapManager::MapState::Opponent: return {MapManager::MapState::Both, "map_ico_02", "Both"};
    }
    // Reached only by a value outside the three cases; it joins the cycle at the same step as
    // Both.
    return {MapManager::MapState::My, "map_ico_01", "My"};
}

void MapStateSwitch::SwitchMap(ui::Sprite* icon) {
    MapManager* map = MapManager::ExistingInstance();
    if (map == nullptr) return;
    const Step next = Next(map->State());
    map->SetState(next.state);
    // The icon belongs to the view just set, not the one left.
    if (icon != nullptr) icon->SetSpriteName(next.icon);
    Console::Log("MapStateSwitch", "SwitchMap()", "the map shows", next.name, "with the icon", next.icon);
}

}  // namespace tarnvale
