/*
 * Shows whether the game was won and leads back to the menu through GameManager. OnStart wires the
 * button, while Show reads the result afresh each time.
 */
#include "online/ResultMultiplaerGamePanel.h"

#include <nlohmann/json.hpp>

#include "foundation/flow/GameManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ResultMultiplaerGamePanel::Settings, infoLbl, menuBtn)
TARNVALE_REGISTER_COMPONENT(ResultMultiplaerGamePanel);

void ResultMultiplaerGamePanel::OnStart() {
    if (ui::Button* menu = settings_.menuBtn.Get()) {
        menu->OnClick().Clear();
        Listen(menu->OnClick(), [] { OpenMenu(); });
    }
}

void ResultMultiplaerGamePanel::Show() {
    // Any result other than Win gets the losing caption.
    const bool won = GameManager::ResultGame() == GameResultEnum::Win;
    if (ui::Label* info = settings_.infoLbl.Get()) info->SetText(won ? kWinText : kLoseText);
    GetGameObject().SetActive(true);
}

void ResultMultiplaerGamePanel::Hide() { GetGameObject().SetActive(false); }

void ResultMultiplaerGamePanel::OpenMenu() {
    // Without an existing GameManager the click does nothing; none is created for it.
    if (GameManager* game = GameManager::ExistingInstance()) game->OpenMenu();
}

}  // namespace tarnvale
