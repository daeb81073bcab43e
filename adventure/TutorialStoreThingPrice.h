#pragma once

#include "items/StoreThingPrice.h"

namespace tarnvale {

// A thing of the tutorial's shop: it can be held back from buying, and the
// shop never buys it back.
class TutorialStoreThingPrice final : public StoreThingPrice {
public:
    struct Settings : StoreThingPrice::Settings {
        bool isLoked = false;
    };
    void Configure(const Settings& settings) {
        StoreThingPrice::Configure(settings);
        isLoked_ = settings.isLoked;
    }

    [[nodiscard]] bool IsLoked() const { return isLoked_; }

    [[nodiscard]] bool TryBuy(PriceTypeEnum currency) override;
    [[nodiscard]] bool TrySell(PriceTypeEnum currency) override;

private:
    bool isLoked_ = false;
};

}  // namespace tarnvale
