#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class TroubleBase;

// The player-against-player panel of trouble buttons: each button sends its
// trouble id to the server as a trouble for the opponent, captioned with the
// id itself, and the message reports the troubles that start and end on this
// player's own side, also while the panel is hidden.
class UseProblemPanel final : public PanelControl {
public:
    static constexpr std::size_t kButtonCount = 8;

    struct Settings : PanelControl::Settings {
        engine::Ref<ui::Label> message;
        std::vector<engine::Ref<ui::Button>> problemButtons;
        std::vector<std::string> problemIds;
    };
    void Configure(const Settings& settings);

    // Shows the panel, then binds its buttons to their ids afresh.
    void Show() override;
    void Init() override;
    void Relese() override;

    void ActivateT1() { SendTrouble(0); }
    void ActivateT2() { SendTrouble(1); }
    void ActivateT3() { SendTrouble(2); }
    void ActivateT4() { SendTrouble(3); }
    void ActivateT5() { SendTrouble(4); }
    void ActivateT6() { SendTrouble(5); }
    void ActivateT7() { SendTrouble(6); }
    void ActivateT8() { SendTrouble(7); }
    // For a scene control: hides the panel when it is shown, shows it otherwise.
    void ShowTrigger();
    void TroublesActivity(TroubleBase& trouble);

    // The message as it reads now; empty without a label.
    std::string MessageText() const;

private:
    void BindButtons();
    void SendTrouble(std::size_t index);

    Settings settings_;
    engine::ListenHandle activity_;
    std::array<engine::ListenHandle, kButtonCount> clicks_;
    bool shortfallLogged_ = false;
};

TARNVALE_UI_DECLARE_SETTINGS(UseProblemPanel::Settings);

}  // namespace tarnvale
