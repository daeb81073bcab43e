/*
 * Filters what enters the collider down to units of the configured kind, reports the first one
 * through OnPersonEnter and then disables the collider. Activate() must be called before it can
 * fire again. The kind is stored in the scene data by name, and Hero stands in when the key is
 * absent.
 */
#include "levels/TrapTriggerEvent.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "levels/LevelContact.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneData.h"
#include "units/GamePerson.h"

namespace tarnvale {

void to_json(nlohmann::json& j, const TrapTriggerEvent::Settings& settings) {
    j = nlohmann::json::object();
    engine::SceneData::WriteNamed(j["personTypeMask"], settings.personTypeMask, kPersonTypeNames);
}

void from_json(const nlohmann::json& j, TrapTriggerEvent::Settings& settings) {
    TrapTriggerEvent::Settings read;
    if (j.contains("personTypeMask")) {
        engine::SceneData::ReadNamed(j.at("personTypeMask"), read.personTypeMask, kPersonTypeNames, "personTypeMask",
                                     PersonType::Hero);
    }
    // Assigned whole from a fresh value, so a missing key resets the kind to its default instead
    // of keeping the old one.
    settings = read;
}

TARNVALE_REGISTER_COMPONENT(TrapTriggerEvent);

void TrapTriggerEvent::OnCreate() {
    collider_ = GetComponent<engine::Collider>();
    // Without a collider the component stays, but Activate() and Deactivate() then do nothing.
    if (!collider_) Console::Error("TrapTriggerEvent", "OnCreate()", GetGameObject().Name(), "has no collider");
}

void TrapTriggerEvent::Activate() {
    if (engine::Collider* area = collider_.Get()) area->SetEnabled(true);
}

void TrapTriggerEvent::Deactivate() {
    if (engine::Collider* area = collider_.Get()) area->SetEnabled(false);
}

void TrapTriggerEvent::OnTriggerEnter(engine::Collider& other) {
    const GamePerson* person = UnitOnContact<GamePerson>(other);
    if (person == nullptr || person->PersonType() != settings_.personTypeMask) return;
    ActionExtension::SafeInvoke(OnPersonEnter, settings_.personTypeMask);
    // Runs after the listeners, so the area ends up off even if one of them called Activate().
    Deactivate();
}

}  // namespace tarnvale
