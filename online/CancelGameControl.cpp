/*
 * Shows why an online game did not start and leads back to the menu. ShowCancelGame() and
 * ShowNetworkIsntAvaliable() differ only in the text they set before the common Show(), and the
 * button wired in OnStart() calls OpenMenu(). References to the label and the button may be empty;
 * the steps that need them are then skipped.
 */
#include "online/CancelGameControl.h"

#include <nlohmann/json.hpp>

#include "foundation/flow/LoadingLevelManager.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(CancelGameControl::Settings, networkIsntAvaliableKey, opponentCancelGameKey, message, openMenuBtn)
TARNVALE_REGISTER_COMPONENT(CancelGameControl);

void CancelGameControl::OnStart() {
    if (ui::Button* button = settings_.openMenuBtn.Get()) {
        // Handlers already on the button are removed first, so a click does not run them next to
        // OpenMenu().
        button->OnClick().Clear();
        Listen(button->OnClick(), [this] { OpenMenu(); });
    }
}

void CancelGameControl::ShowCancelGame() {
    SetMessage(settings_.opponentCancelGameKey);
    Show();
}

void CancelGameControl::ShowNetworkIsntAvaliable() {
    SetMessage(settings_.networkIsntAvaliableKey);
    Show();
}

void CancelGameControl::Show() {
    GetGameObject().SetActive(true);
    SetAlpha(1.0f);
}

void CancelGameControl::Hide() {
    GetGameObject().SetActive(false);
    SetAlpha(0.0f);
}

void CancelGameControl::OpenMenu() {
    LoadingLevelManager* loading = LoadingLevelManager::ExistingInstance();
    if (loading == nullptr) {
        Console::Error("CancelGameControl", "OpenMenu()", "no loading manager; the menu cannot be loaded");
        return;
    }
    // A refused load is only logged; the message stays up, so the button can be pressed again.
    if (!loading->LoadLevel(Scenes::Menu, LoadingScreenType::Default)) {
        Console::Error("CancelGameControl", "OpenMenu()", "the menu load was refused");
    }
}

std::string CancelGameControl::MessageText() const {
    const ui::Label* label = settings_.message.Get();
    return label != nullptr ? label->Text() : std::string();
}

void CancelGameControl::SetMessage(const std::string& text) {
    if (ui::Label* label = settings_.message.Get()) label->SetText(text);
}

void CancelGameControl::SetAlpha(float alpha) {
    // A panel on the object takes precedence and a plain widget is the fallback. With neither,
    // only the active flag set by Show() and Hide() has an effect.
    if (ui::Panel* panel = GetGameObject().GetComponent<ui::Panel>()) {
        panel->SetAlpha(alpha);
    } else if (ui::Widget* widget = GetGameObject().GetComponent<ui::Widget>()) {
        widget->SetAlpha(alpha);
    }
}

}  // namespace tarnvale
