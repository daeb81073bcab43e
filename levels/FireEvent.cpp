/*
 * Lights a fireplace once, when a hero touches its trigger, and tells the listeners of
 * OnFireLighted. At start it puts itself on the map and registers with the fire manager, which
 * from then on hears of the lighting through that event.
 */
#include "levels/FireEvent.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "levels/FireEventManager.h"
#include "levels/LevelContact.h"
#include "levels/MapManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/Hero.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FireEvent::Settings, fireEffects, triggerEffect)
TARNVALE_REGISTER_COMPONENT(FireEvent);

void FireEvent::OnStart() {
    if (MapManager* map = MapManager::Instance()) map->CreateFirePlacePoint(GetGameObject());
    if (FireEventManager* manager = FireEventManager::Instance()) manager->RegisterFirePlace(*this);
}

void FireEvent::OnTriggerEnter(engine::Collider& other) {
    // The collider goes off with the first lighting; the flag holds where
    // another touch was already on its way in the same step.
    if (lighted_ || UnitOnContact<Hero>(other) == nullptr) return;
    Light();
}

void FireEvent::Light() {
    // Set before the event goes out, so listeners already read IsLighted() as true and a further
    // touch is turned away.
    lighted_ = true;
    for (const engine::Ref<engine::ParticleEmitter>& effect : settings_.fireEffects) {
        if (engine::ParticleEmitter* fire = effect.Get()) {
            fire->GetGameObject().SetActive(true);
            fire->Play();
        }
    }
    if (engine::ParticleEmitter* waiting = settings_.triggerEffect.Get()) waiting->GetGameObject().SetActive(false);
    (void)ActionExtension::SafeInvoke(OnFireLighted, *this);
    // The lit fireplace needs no more contacts, so its trigger goes off.
    if (engine::Collider* collider = CachedCollider()) collider->SetEnabled(false);
}

}  // namespace tarnvale
