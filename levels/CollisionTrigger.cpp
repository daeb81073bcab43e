/*
 * Turns the engine's trigger callbacks into three events that carry the touching object. The three
 * callbacks share Report, which filters by layer and then raises the event it was handed.
 */
#include "levels/CollisionTrigger.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/LayerSetExtension.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CollisionTrigger::Settings, detectByMask)
TARNVALE_REGISTER_COMPONENT(CollisionTrigger);

void CollisionTrigger::Activate() { GetGameObject().SetActive(true); }

void CollisionTrigger::Deactivate() { GetGameObject().SetActive(false); }

// Activating the trigger again does not bring listeners back; they have to register anew.
void CollisionTrigger::Reset() {
    OnEnter.Clear();
    OnStay.Clear();
    OnExit.Clear();
}

void CollisionTrigger::OnTriggerEnter(engine::Collider& other) { Report(OnEnter, other); }

void CollisionTrigger::OnTriggerStay(engine::Collider& other) { Report(OnStay, other); }

void CollisionTrigger::OnTriggerExit(engine::Collider& other) { Report(OnExit, other); }

void CollisionTrigger::Report(engine::Event<void(engine::GameObject&)>& event, engine::Collider& other) {
    engine::GameObject& object = other.GetGameObject();
    // A mask of 5 has bits 0 and 2 set, so layers 0 and 2 pass; a mask of 0 stops everything.
    if (!LayerSetExtension::Contains(settings_.detectByMask, object.Layer())) return;
    (void)ActionExtension::SafeInvoke(event, object);
}

}  // namespace tarnvale
