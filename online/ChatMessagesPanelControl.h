#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/ui/PanelControl.h"
#include "online/ChatMessages.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

// The quick-chat panel of the online levels: a button that opens and closes
// the body with the six phrase buttons. The body switches at once, without a
// fade, and the panel itself stays on screen for its open button.
class ChatMessagesPanelControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<engine::GameObject> body;
        engine::Ref<ui::Button> firstBtn;
        engine::Ref<ui::Button> secondBtn;
        engine::Ref<ui::Button> thirdBtn;
        engine::Ref<ui::Button> fourthBtn;
        engine::Ref<ui::Button> fifthBtn;
        engine::Ref<ui::Button> sixthBtn;
        engine::Ref<ui::Button> openMessagesBtn;
    };
    void Configure(const Settings& settings) {
        PanelControl::Configure(settings);
        settings_ = settings;
    }

    void Init() override;
    void Show() override;
    void Hide() override;

    void SayFirstMsg();
    void SaySecondMsg();
    void SayThirdMsg();
    void SayFourthMsg();
    void SayFifthMsg();
    void SaySixthMsg();
    void ClickChatMessages();

    const Settings& Fields() const { return settings_; }

private:
    void Bind(const engine::Ref<ui::Button>& button, void (ChatMessagesPanelControl::*handler)());
    void SayMsg(ChatMessages type);

    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(ChatMessagesPanelControl::Settings);

}  // namespace tarnvale
