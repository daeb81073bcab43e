/*
 * Registers the manager as a component and forwards open requests to the matching event through
 * SafeInvoke, keeping no request itself.
 */
#include "items/ShopsManager.h"

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(ShopsManager);

void ShopsManager::OpenStore(StoreType type) { ActionExtension::SafeInvoke(OnOpenStore, type); }

void ShopsManager::OpenItemsSubtab(ItemsType type) { ActionExtension::SafeInvoke(OnOpenItemsSubtab, type); }

}  // namespace tarnvale
