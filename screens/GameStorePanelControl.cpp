/*
 * Connects the store's close button and tabs to two events, OnHideStore and OnShowStore, and shows
 * the one type of tab it is told to. A tab's request only raises an event; the visible tab changes
 * when Show(StoreType) is called.
 */
#include "screens/GameStorePanelControl.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"
#include "screens/store/StoreTab.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(GameStorePanelControl::Settings, PanelControl::Settings, closeListener, tabs)
TARNVALE_REGISTER_COMPONENT(GameStorePanelControl);

void GameStorePanelControl::Init() {
    if (ui::Button* close = settings_.closeListener.Get()) {
        // Old handles are dropped before listening again, so a repeated Init does not leave two
        // handlers on one click.
        Drop(closeClick_);
        closeClick_ = Listen(close->OnClick(), [this] { HideStore(); });
    }
    for (engine::ListenHandle& ask : tabAsks_) Drop(ask);
    tabAsks_.clear();
    for (const engine::Ref<StoreTab>& tab : settings_.tabs) {
        if (!tab) continue;
        tabAsks_.push_back(Listen(tab->OnNeedOpenStore, [this](StoreType type) { ShowStore(type); }));
    }
}

void GameStorePanelControl::OnStart() {
    // The flag keeps a second OnStart from running Init on the tabs again.
    if (!tabsReady_) {
        tabsReady_ = true;
        for (const engine::Ref<StoreTab>& tab : settings_.tabs) {
            if (tab) tab->Init();
        }
    }
    PanelControl::OnStart();
}

void GameStorePanelControl::Show(StoreType storeType) {
    currentType_ = storeType;
    for (const engine::Ref<StoreTab>& tab : settings_.tabs) {
        if (!tab) continue;
        if (tab->Type() == storeType) {
            tab->Show();
        } else {
            tab->Hide();
        }
    }
    // Must name the base class: this class's own Show() is empty and would open nothing.
    PanelControl::Show();
}

void GameStorePanelControl::HideStore() {
    AudioManager::PlayGUIsound(GuiSounds::ClickBackward);
    (void)OnHideStore.Raise();
}

void GameStorePanelControl::ShowStore(StoreType type) { (void)OnShowStore.Raise(type); }

}  // namespace tarnvale
