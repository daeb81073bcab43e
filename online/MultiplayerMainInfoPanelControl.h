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

// The player-against-player mode's main screen in the menu: the player's
// name (editable), picture, wins and rank, and the battle button that starts
// the search. Without a social login it hands over to the login prompt and
// shows itself once the player has logged in.
class MultiplayerMainInfoPanelControl final : public PanelControl {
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
    void FindGame();
    void Back();
    void UpdateAvatar(const engine::TextureHandle& texture);
    void UpdateName() { nameEditor_.UpdateName(); }
    void EditName(engine::GameObject& target, bool selected);
    void EditNameBegin() { nameEditor_.EditNameBegin(); }
    void EditNameEnd();

    const std::string& NewPlayerName() const { return nameEditor_.NewPlayerName(); }
    // The rank-rate caption: the rate's whole percent when a rate has come, else empty.
    static std::string AdditionalInfo(const std::string& format, float rankRatePercent);

private:
    static void SetLabel(const engine::Ref<ui::Label>& label, const std::string& text);

    engine::Ref<NeedLoginFBControl> needLoginPanel_;
    engine::Ref<ServerDoesntAvaliableControl> serverDoesntAvaliablePanel_;
    engine::Ref<ui::EventListener> backBtn_;
    engine::Ref<ui::TextEntry> playerNameInput_;
    engine::Ref<ui::Label> winsAmountLbl_;
    engine::Ref<ui::Label> descriptionLbl_;
    engine::Ref<ui::TextureWidget> playerAvatar_;
    engine::Ref<ui::Label> rankLbl_;
    engine::Ref<ui::Label> additionalInfoLbl_;
    std::string additionalInfoKey_;
    engine::Ref<ui::Button> battleBtn_;
    PlayerNameEditor nameEditor_;
    engine::ListenHandle avatar_;
};

TARNVALE_UI_DECLARE_SETTINGS(MultiplayerMainInfoPanelControl::Settings);

}  // namespace tarnvale
