#pragma once

#include <string>

#include "foundation/ui/PanelControl.h"
#include "online/PlayerNameEditor.h"
#include "online/ServerDoesntAvaliableControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextEntry.h"
#include "platform/ui/TextureWidget.h"
#include "social/NeedLoginFBControl.h"

namespace tarnvale {

// An online mode's main screen in the menu: the player's name (editable),
// picture, player-against-player wins and rank, and the battle button that
// starts the search. Without a social login it hands over to the login prompt
// and shows itself once the player has logged in. Each mode's screen decides
// what the battle button does.
class OnlineMainInfoPanel : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<NeedLoginFBControl> needLoginPanel;
        engine::Ref<ServerDoesntAvaliableControl> serverDoesntAvaliablePanel;
        engine::Ref<ui::EventListener> backBtn;
        engine::Ref<ui::TextEntry> playerNameInput;
        engine::Ref<engine::GameObject> beginEditPlayerNameIcon;
        engine::Ref<engine::GameObject> endEditPlayerNameIcon;
        engine::Ref<ui::Label> winsAmountLbl;
        engine::Ref<ui::Label> descriptionLbl;
        engine::Ref<ui::TextureWidget> playerAvatar;
        engine::Ref<ui::Label> rankLbl;
        engine::Ref<ui::Label> additionalInfoLbl;
        std::string additionalInfoKey;
        engine::Ref<ui::Button> battleBtn;
    };
    void Configure(const Settings& settings);

    void Init() override;
    void Relese() override;
    void Show() override;
    virtual void FindGame() = 0;
    void Back();
    void UpdateAvatar(const engine::TextureHandle& texture);
    void UpdateName() { nameEditor_.UpdateName(); }
    void EditName(engine::GameObject& target, bool selected);
    void EditNameBegin() { nameEditor_.EditNameBegin(); }
    void EditNameEnd();

    const std::string& NewPlayerName() const { return nameEditor_.NewPlayerName(); }
    // The rank-rate caption: the rate's whole percent when a rate has come, else empty.
    static std::string AdditionalInfo(const std::string& format, float rankRatePercent);

protected:
    virtual const char* PanelName() const = 0;
    // "multiplayer", "cooperative": how the log names the screen.
    virtual const char* ModeName() const = 0;
    ServerDoesntAvaliableControl* ServerDoesntAvaliablePanel() const {
        return settings_.serverDoesntAvaliablePanel.Get();
    }

private:
    static void SetLabel(const engine::Ref<ui::Label>& label, const std::string& text);

    Settings settings_;
    PlayerNameEditor nameEditor_;
    engine::ListenHandle avatar_;
};

TARNVALE_UI_DECLARE_SETTINGS(OnlineMainInfoPanel::Settings);

}  // namespace tarnvale
