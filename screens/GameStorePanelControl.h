#pragma once

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Event.h"
#include "screens/StoreType.h"

namespace tarnvale {

// The gold and rune store. For now it only opens on a tab and reports its
// tab and close buttons; the tabs' contents come with the store.
class GameStorePanelControl final : public PanelControl {
public:
    // A tab asks for another store type.
    engine::Event<void(StoreType)> OnShowStore;
    // The close button.
    engine::Event<void()> OnHideStore;

    // Opened only on a tab: the plain Show does nothing.
    void Show() override {}
    void Show(StoreType storeType);
    StoreType CurrentType() const { return currentType_; }

private:
    StoreType currentType_ = StoreType::Gold;
};

}  // namespace tarnvale
