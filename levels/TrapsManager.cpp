/*
 * Listens to the three state events of each registered trap and funnels them into
 * UpdateActiveTraps(), which recounts the active traps and then raises the static events. The
 * counts skip references whose trap is gone, so a destroyed trap drops out of both the used and
 * the total number. Listeners take no arguments and read the counts back from the manager.
 */
#include "levels/TrapsManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "levels/MarshTrap.h"
#include "levels/TowerTrap.h"
#include "levels/Trap.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TrapsManager::Settings, needCreateMinimapTick)
TARNVALE_REGISTER_COMPONENT(TrapsManager);

void TrapsManager::RegisterTrap(Trap& trap) {
    const bool known = std::any_of(trapsOnLevel_.begin(), trapsOnLevel_.end(),
                                   [&trap](const engine::Ref<Trap>& held) { return held.Get() == &trap; });
    if (known) {
        Console::Warning("TrapsManager", "RegisterTrap()", trap.GetGameObject().Name(), "is registered already");
        return;
    }
    // Held by value in three listeners, this one handler serves activation, deactivation and
    // arming alike.
    const auto changed = [this](Trap& which) { UpdateActiveTraps(which); };
    stateChanges_.push_back(Listen(trap.OnTrapActivate, changed));
    stateChanges_.push_back(Listen(trap.OnTrapDeactivate, changed));
    stateChanges_.push_back(Listen(trap.OnTrapPrepare, changed));
    trapsOnLevel_.emplace_back(&trap);
}

void TrapsManager::UpdateActiveTraps(Trap& trap) {
    // Counted afresh rather than stepped up and down, so a repeated event can't skew it. It is
    // stored before any event is raised, so listeners read the new number.
    activeTraps_ = static_cast<int>(std::count_if(trapsOnLevel_.begin(), trapsOnLevel_.end(), [](const auto& held) {
        const Trap* each = held.Get();
        return each != nullptr && each->CurrentTrapState() == TrapState::Active;
    }));
    ActionExtension::SafeInvoke(OnActiveTrapsChanged);
    // With three traps of which two were used and the third destroyed, this compares 2 with 2 and
    // raises the event.
    if (IsAllTrapsActivated()) ActionExtension::SafeInvoke(OnAllTrapsActivatedAtLeastOnce);
    if (dynamic_cast<MarshTrap*>(&trap) != nullptr) {
        ActionExtension::SafeInvoke(OnWireTrapActivate);
    } else if (dynamic_cast<TowerTrap*>(&trap) != nullptr) {
        ActionExtension::SafeInvoke(OnTowerTrapActivate);
    }
}

int TrapsManager::CountAllTraps() const {
    return static_cast<int>(std::count_if(trapsOnLevel_.begin(), trapsOnLevel_.end(),
                                          [](const engine::Ref<Trap>& held) { return held.Get() != nullptr; }));
}

int TrapsManager::CountUsedTraps() const {
    return static_cast<int>(std::count_if(trapsOnLevel_.begin(), trapsOnLevel_.end(), [](const auto& held) {
        const Trap* each = held.Get();
        return each != nullptr && each->Used();
    }));
}

void TrapsManager::OnDestroy() {
    // The events are static and outlive the manager, so listeners left on them would still be
    // called in the next level.
    OnActiveTrapsChanged.Clear();
    OnWireTrapActivate.Clear();
    OnTowerTrapActivate.Clear();
    OnAllTrapsActivatedAtLeastOnce.Clear();
}

}  // namespace tarnvale
