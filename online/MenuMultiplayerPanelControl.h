/*
 * Shows and hides a menu panel by switching one body object's active flag, while the base panel
 * still receives its own settings.
 */
#pragma once

#include "foundation/ui/PanelControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// A menu panel that switches its content on and off instead of fading.
class MenuMultiplayerPanelControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<engine::GameObject> body;
    };
    void Configure(const Settings& settings) {
        PanelControl::Configure(settings);
        body_ = settings.body;
    }

    // Does not call the base version, so nothing but the body changes; with no body set the call
    // does nothing.
    void Show() override {
        if (engine::GameObject* body = body_.Get()) body->SetActive(true);
    }
    void Hide() override {
        if (engine::GameObject* body = body_.Get()) body->SetActive(false);
    }

private:
    engine::Ref<engine::GameObject> body_;
};

TARNVALE_UI_DECLARE_SETTINGS(MenuMultiplayerPanelControl::Settings);

}  // namespace tarnvale
