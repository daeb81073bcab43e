#pragma once

#include "foundation/ui/PanelControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Widget.h"

namespace tarnvale {

// The menu's popup for a game server that cannot be reached, or that wants
// a newer client: one of its two messages shows. The store button only
// closes it. It starts as the scene has it.
class ServerDoesntAvaliableControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<ui::Widget> networkIsntAvaliableBar;
        engine::Ref<ui::Widget> needUpdateClientBar;
        engine::Ref<ui::EventListener> closeBtn;
        engine::Ref<ui::Button> openAppStoreBtn;
    };
    void Configure(const Settings& settings);

    void Show() override;
    void Close(engine::GameObject& target);
    void OpenAppStore();

protected:
    void OnStart() override;

private:
    engine::Ref<ui::Widget> networkIsntAvaliableBar_;
    engine::Ref<ui::Widget> needUpdateClientBar_;
    engine::Ref<ui::EventListener> closeBtn_;
    engine::Ref<ui::Button> openAppStoreBtn_;
};

TARNVALE_UI_DECLARE_SETTINGS(ServerDoesntAvaliableControl::Settings);

}  // namespace tarnvale
