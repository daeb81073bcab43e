#pragma once

#include <vector>

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"
#include "screens/StoreType.h"

namespace tarnvale {

namespace ui {
class Button;
}  // namespace ui

class StoreTab;

// The gold and rune store: one tab per store type. It only reports what its
// tabs and close button ask for; its owner opens, switches and closes it.
class GameStorePanelControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<ui::Button> closeListener;
        std::vector<engine::Ref<StoreTab>> tabs;
    };
    void Configure(const Settings& settings) {
        PanelControl::Configure(settings);
        settings_ = settings;
    }

    // A tab asks for another store type.
    engine::Event<void(StoreType)> OnShowStore;
    // The close button.
    engine::Event<void()> OnHideStore;

    void Init() override;
    // Opened only on a tab: the plain Show does nothing.
    void Show() override {}
    void Show(StoreType storeType);
    void HideStore();
    void ShowStore(StoreType type);
    StoreType CurrentType() const { return currentType_; }
    const std::vector<engine::Ref<StoreTab>>& Tabs() const { return settings_.tabs; }

protected:
    // The packs look their prices up once every object of the scene exists.
    void OnStart() override;

private:
    Settings settings_;
    StoreType currentType_ = StoreType::Gold;
    engine::ListenHandle closeClick_;
    std::vector<engine::ListenHandle> tabAsks_;
    bool tabsReady_ = false;
};

TARNVALE_UI_DECLARE_SETTINGS(GameStorePanelControl::Settings);

}  // namespace tarnvale
