#include "items/ThingBase.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "units/Hero.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ThingBase::Settings, thingId, thingType, minHeroLevel, validHeroes,
                                                requiredHeroType)

TARNVALE_REGISTER_COMPONENT(ThingBase);

void ThingBase::SetLastOwner(Hero* owner) { lastOwner_ = owner; }

void ThingBase::Added(Hero& owner) {
    lastOwner_ = &owner;
    ActionExtension::SafeInvoke(OnThingAdded, *this);
}

void ThingBase::Run(Hero& owner) {
    lastOwner_ = &owner;
    ActionExtension::SafeInvoke(OnThingActivated, *this);
}

void ThingBase::Stop() { ActionExtension::SafeInvoke(OnThingDeactivated, *this); }

void ThingBase::Destroy() {
    // A refused thing may be destroyed by more than one hand; it goes once.
    if (destroyed_) return;
    destroyed_ = true;
    ActionExtension::SafeInvoke(OnDestroyInstance, *this);
    engine::Destroy(&GetGameObject());
}

}  // namespace tarnvale
