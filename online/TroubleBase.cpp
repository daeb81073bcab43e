#include "online/TroubleBase.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TroubleBase::Settings, troubleName, troubleDescription, iconName, id,
                                                group, maxUseTimes, delayBetweenUse, storeItemId)
TARNVALE_REGISTER_COMPONENT(TroubleBase);

bool TroubleBase::TryUse() {
    Use();
    return true;
}

void TroubleBase::Use() {
    ++useCount_;
    ActionExtension::SafeInvoke(OnTroubleActivated, *this);
}

}  // namespace tarnvale
