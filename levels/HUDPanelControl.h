#pragma once

#include "platform/engine/Static.h"

namespace tarnvale {

// The level's HUD. For now only its lock on the shop: the panel itself
// comes with the HUD.
class HUDPanelControl {
public:
    // While set, neither a shop building nor the button over it opens the shop.
    static bool LockShowShopButton() { return lockShowShopButton_.Get(); }
    static void SetLockShowShopButton(bool locked) { lockShowShopButton_.Get() = locked; }

private:
    static inline engine::Static<bool> lockShowShopButton_{false};
};

}  // namespace tarnvale
