/*
 * Drives a find/cancel button and a text field for the rune limit. InitFields fills and wires the
 * widgets; after that each click flips findingGame_, and FindGame updates the button from it and
 * sends the matching request. The search goes out through MultiplayerTimerPanelControl, the cancel
 * straight through RequestManager. The rune limit is static, so it belongs to no single panel and
 * RuneLimit can be read without one.
 */
#include "online/MultiplayerSettingsPanel.h"

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/tools/TextFormat.h"
#include "net/RequestManager.h"
#include "online/MultiplayerTimerPanelControl.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "presentation/AudioManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(MultiplayerSettingsPanel::Settings, PanelControl::Settings, alertText, runeCount,
                              findGameButton, buttonTitle, backButton)
TARNVALE_REGISTER_COMPONENT(MultiplayerSettingsPanel);

namespace {
const engine::Color kFindingColor{1, 0, 0, 1};
const engine::Color kIdleColor{0, 1, 0, 1};

void SetButtonColor(ui::Button* button, const engine::Color& color) {
    if (button == nullptr) return;
    // A button may have no target sprite; its colour is then left alone.
    if (ui::Sprite* target = button->Target()) target->SetColor(color);
}
}  // namespace

// The references are copied one by one, so a field added to Settings needs its own line here.
void MultiplayerSettingsPanel::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    alertText_ = settings.alertText;
    runeCount_ = settings.runeCount;
    findGameButton_ = settings.findGameButton;
    buttonTitle_ = settings.buttonTitle;
    backButton_ = settings.backButton;
}

void MultiplayerSettingsPanel::InitFields() {
    if (ui::Label* alert = alertText_.Get()) alert->SetText("");
    if (ui::TextEntry* runes = runeCount_.Get()) {
        // The start value is set before the listener below is added, so filling the field for the
        // first time does not write back to the limit.
        runes->SetValue(std::to_string(runeLimit_.Get()));
        runes->OnChange().Clear();
        Listen(runes->OnChange(), [](const std::string& text) {
            // Text that does not parse leaves the last limit standing: after 250, a rejected entry
            // keeps 250.
            if (const auto value = TextFormat::ParseInt32(text)) runeLimit_ = *value;
        });
    }
    if (ui::Button* find = findGameButton_.Get()) {
        find->OnClick().Clear();
        Listen(find->OnClick(), [this] { FindGame(); });
    }
    if (ui::Button* back = backButton_.Get()) {
        back->OnClick().Clear();
        Listen(back->OnClick(), [this] { ShowPreviousPanel(); });
    }
}

void MultiplayerSettingsPanel::FindGame() {
    // The flag flips first and all that follows reads the new state. The first click makes it
    // true: red button, cancel caption, search sent. The second makes it false: green button, find
    // caption, search cancelled.
    findingGame_ = !findingGame_;
    SetButtonColor(findGameButton_.Get(), findingGame_ ? kFindingColor : kIdleColor);
    if (ui::Label* title = buttonTitle_.Get()) title->SetText(findingGame_ ? "Cancel\nFinding" : "Find\nGame");
    if (findingGame_) {
        MultiplayerTimerPanelControl::RequestFindGame();
    } else if (RequestManager* requests = RequestManager::Instance()) {
        requests->CancelFindMultiplayerGame();
    }
}

void MultiplayerSettingsPanel::ShowPreviousPanel() { AudioManager::PlayGUIsound(GuiSounds::ClickBackward); }

}  // namespace tarnvale
