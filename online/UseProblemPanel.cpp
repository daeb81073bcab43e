/*
 * Sends trouble ids to the opponent and shows what happens on this side. Two paths run apart: a
 * click goes through SendTrouble to the request manager, while TroublesActivity writes the message
 * whenever the troubles manager reports a change. The click bindings are remade at each Show; the
 * activity listener lives from Init to Relese and does not depend on the panel being visible.
 */
#include "online/UseProblemPanel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "net/RequestManager.h"
#include "online/TroubleBase.h"
#include "online/TroublesManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(UseProblemPanel::Settings, PanelControl::Settings, message, problemButtons, problemIds)
TARNVALE_REGISTER_COMPONENT(UseProblemPanel);

void UseProblemPanel::Configure(const Settings& settings) {
    PanelControl::Configure(settings);
    settings_ = settings;
}

void UseProblemPanel::Init() {
    activity_ =
        Listen(TroublesManager::OnTroublesActivityChanged, [this](TroubleBase& trouble) { TroublesActivity(trouble); });
}

void UseProblemPanel::Relese() { Drop(activity_); }

void UseProblemPanel::Show() {
    PanelControl::Show();
    BindButtons();
}

void UseProblemPanel::BindButtons() {
    // Button i belongs to id i, so the shortest list decides: 6 buttons and 7 ids bind 6 pairs.
    const std::size_t count = std::min({kButtonCount, settings_.problemButtons.size(), settings_.problemIds.size()});
    if (count < kButtonCount && !shortfallLogged_) {
        // The panel is laid out for a full row: the buttons beyond what both lists hold stay unbound.
        shortfallLogged_ = true;
        Console::Error("UseProblemPanel", "Show()", GetGameObject().Name(), "has", settings_.problemButtons.size(),
                       "buttons and", settings_.problemIds.size(), "ids for", kButtonCount, "troubles; binding", count);
    }
    for (std::size_t i = 0; i < count; ++i) {
        ui::Button* button = settings_.problemButtons[i].Get();
        // An empty slot is passed over without shifting the rest, so later buttons keep their own
        // ids.
        if (button == nullptr) continue;
        // Without the clearing, a second Show would leave two handlers and one click would send
        // the trouble twice.
        button->OnClick().Clear();
        Drop(clicks_[i]);
        clicks_[i] = Listen(button->OnClick(), [this, i] { SendTrouble(i); });
        if (auto* caption = button->GetGameObject().GetComponentInChildren<ui::Label>(true)) {
            caption->SetText(settings_.problemIds[i]);
        }
    }
}

void UseProblemPanel::SendTrouble(std::size_t index) {
    // The ActivateT methods pass fixed indexes whatever the list holds: with 3 ids, ActivateT4
    // passes 3 and nothing is sent.
    if (index >= settings_.problemIds.size()) return;
    if (RequestManager* requests = RequestManager::ExistingInstance()) {
        Console::Log("UseProblemPanel", "SendTrouble()", "the trouble", settings_.problemIds[index],
                     "goes to the opponent");
        requests->ActivateTrouble(settings_.problemIds[index]);
    }
}

void UseProblemPanel::ShowTrigger() {
    if (IsShow()) {
        Hide();
    } else {
        Show();
    }
}

void UseProblemPanel::TroublesActivity(TroubleBase& trouble) {
    if (ui::Label* message = settings_.message.Get()) {
        // A long trouble is already running when its use is reported and already stopped when its
        // end is, so the two reports read "activated" and "finished". Troubles that are always
        // active only give "activated".
        message->SetText(trouble.Id() + (trouble.IsActive() ? " activated" : " finished"));
    }
}

std::string UseProblemPanel::MessageText() const {
    const ui::Label* message = settings_.message.Get();
    return message != nullptr ? std::string(message->Text()) : std::string();
}

}  // namespace tarnvale
