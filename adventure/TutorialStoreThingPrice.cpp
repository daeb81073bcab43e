/*
 * Narrows both trades of the base price: a purchase reaches StoreThingPrice only while the loaded
 * isLoked flag is off, and a sale is refused in any currency without asking the base.
 */
#include "adventure/TutorialStoreThingPrice.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TutorialStoreThingPrice::Settings, TARNVALE_STORE_PRICE_FIELDS, thingId,
                                                itemCategory, isLoked)
TARNVALE_REGISTER_COMPONENT(TutorialStoreThingPrice);

bool TutorialStoreThingPrice::TryBuy(PriceTypeEnum currency) {
    if (isLoked_) return false;
    return StoreThingPrice::TryBuy(currency);
}

bool TutorialStoreThingPrice::TrySell(PriceTypeEnum /*currency*/) { return false; }

}  // namespace tarnvale
