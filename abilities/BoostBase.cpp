/*
 * Converts the boost settings to and from JSON and ends a boost in a fixed order: owner forgotten,
 * listeners told, object destroyed.
 */
#include "abilities/BoostBase.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "units/Hero.h"

namespace tarnvale {

void from_json(const nlohmann::json& j, BoostBase::Settings& s) {
    // A missing key falls back to the struct's default, here an empty string; a value of the wrong
    // type throws.
    const BoostBase::Settings defaults;
    s.boostName = j.value("boostName", defaults.boostName);
    s.boostDescription = j.value("boostDescription", defaults.boostDescription);
    s.iconName = j.value("iconName", defaults.iconName);
    s.id = j.value("id", defaults.id);
}

void to_json(nlohmann::json& j, const BoostBase::Settings& s) {
    j = nlohmann::json{
        {"boostName", s.boostName}, {"boostDescription", s.boostDescription}, {"iconName", s.iconName}, {"id", s.id}};
}

TARNVALE_REGISTER_COMPONENT(BoostBase);

void BoostBase::SetOwner(Hero& hero) { lastOwner_ = &hero; }

void BoostBase::Destroy() {
    lastOwner_.Reset();
    // Listeners still receive a usable component, but LastOwner() already gives them null.
    OnDestroyInstance.Raise(*this);
    engine::Destroy(&GetGameObject());
}

}  // namespace tarnvale
