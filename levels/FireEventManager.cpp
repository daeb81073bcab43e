/*
 * Tracks the fireplaces still unlit and reports each lighting, then the moment none is left.
 * Fireplaces register themselves; their event leads to Fire_OnLighted, which removes the entry.
 * Apart from that, a dialog trigger's number starts the matching group of fireplaces.
 */
#include "levels/FireEventManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "levels/DialogScenarioAfterDestroyWaveTrigger.h"
#include "levels/FireEvent.h"
#include "levels/LightFireplacesEvent.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FireEventManager::Settings, lightFireplacesEvents)
TARNVALE_REGISTER_COMPONENT(FireEventManager);

void FireEventManager::OnCreate() {
    Listen(DialogScenarioAfterDestroyWaveTrigger::OnCreateFireplaceMinimap,
           [this](int number) { RunFireplaceEvent(number); });
}

void FireEventManager::OnDestroy() {
    OnLightedFire.Clear();
    OnAllFirePlacesLighted.Clear();
}

void FireEventManager::RegisterFirePlace(FireEvent& fire) {
    engine::ListenHandle lighted = Listen(fire.OnFireLighted, [this](FireEvent& lit) { Fire_OnLighted(lit); });
    // The handle is stored with the fireplace so that its follower can be dropped when it lights.
    firePlaces_.push_back(Unlit{engine::Ref<FireEvent>(&fire), lighted});
    // Counts registrations and is not lowered when a fire is lit, unlike the list's size.
    ++countAllFirePlaces_;
}

void FireEventManager::RunFireplaceEvent(int fireplaceEventNumber) {
    // Only the first group with the number runs; an unknown number does nothing.
    for (const engine::Ref<LightFireplacesEvent>& group : settings_.lightFireplacesEvents) {
        if (LightFireplacesEvent* found = group.Get();
            found != nullptr && found->EventNumber() == fireplaceEventNumber) {
            found->Run();
            return;
        }
    }
}

std::vector<FireEvent*> FireEventManager::FirePlaces() const {
    std::vector<FireEvent*> unlit;
    for (const Unlit& entry : firePlaces_) {
        if (FireEvent* fire = entry.fire.Get()) unlit.push_back(fire);
    }
    return unlit;
}

void FireEventManager::Fire_OnLighted(FireEvent& fire) {
    const auto found = std::find_if(firePlaces_.begin(), firePlaces_.end(),
                                    [&fire](const Unlit& entry) { return entry.fire.Get() == &fire; });
    if (found == firePlaces_.end()) return;
    // Must come before the erase, which destroys the entry holding the handle.
    Drop(found->lighted);
    firePlaces_.erase(found);
    (void)ActionExtension::SafeInvoke(OnLightedFire, fire);
    // The entry is already gone when the events go out. Of three fireplaces, the first two raise
    // only OnLightedFire; the third raises it and then OnAllFirePlacesLighted.
    if (firePlaces_.empty()) (void)ActionExtension::SafeInvoke(OnAllFirePlacesLighted);
}

}  // namespace tarnvale
