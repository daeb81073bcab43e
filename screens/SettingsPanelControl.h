#pragma once

#include <string>

#include "foundation/ui/PanelControl.h"
#include "foundation/ui/Popup.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"

namespace tarnvale {

// The menu's game settings: version, language, the sound switch and the
// social-network login button. A login or logout finished while it is open
// takes the menu back to the previous screen.
class SettingsPanelControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<PanelControl> serverDoesntAvaliablePanel;
        engine::Ref<ui::Button> fbBtn;
        std::string fbLoginKey;
        std::string fbLogoutKey;
        engine::Ref<ui::Label> fbTitle;
        engine::Ref<ui::Button> volumeBtn;
        engine::Ref<engine::GameObject> volumeOnSprt;
        engine::Ref<engine::GameObject> volumeOffSprt;
        engine::Ref<ui::EventListener> backBtn;
        engine::Ref<Popup> popup;
        engine::Ref<ui::Label> versionLbl;
    };
    void Configure(const Settings& settings);

    // At or below this the sound counts as off.
    static constexpr float kSoundOffVolume = 0.05f;
    static constexpr const char* kPlace = "Settings panel";

    void Init() override;
    void Relese() override;
    void Show() override;

    void UpdateVolumeIcons();
    void UpdateFBButton();
    void UpdateLanguage(const std::string& language);
    void ChangeSoundState();
    void ClickFacebook();
    void Back();

    // Whether a finished login would take the menu back now.
    bool WaitsForLogin() const { return IsListening(backOnLogin_); }

private:
    Settings settings_;
    // One at a time: each Show replaces it, Back and the release drop it.
    engine::ListenHandle backOnLogin_;
};

TARNVALE_UI_DECLARE_SETTINGS(SettingsPanelControl::Settings);

}  // namespace tarnvale
