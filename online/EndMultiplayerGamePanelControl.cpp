/*
 * Binds the menu button of an end-of-game panel and blanks its award texts. Show and Reset share
 * ClearAwards, which works on the labels kept by Configure.
 */
#include "online/EndMultiplayerGamePanelControl.h"

#include <nlohmann/json.hpp>

#include "online/ResultMultiplaerGamePanel.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(EndMultiplayerGamePanelControl::Settings, PanelControl::Settings, yourStatusLbl,
                              opponentsStatusLbl, opponentNameLbl, runeLbl, experienceLbl, rankingLbl, infoLbl, menuBtn)
TARNVALE_REGISTER_COMPONENT(EndMultiplayerGamePanelControl);

void EndMultiplayerGamePanelControl::Init() {
    if (ui::Button* menu = settings_.menuBtn.Get()) {
        menu->OnClick().Clear();
        Listen(menu->OnClick(), [] { ResultMultiplaerGamePanel::OpenMenu(); });
    }
}

void EndMultiplayerGamePanelControl::Show() {
    // Blanked before the base shows the panel, so texts from an earlier game don't appear. An
    // award text set before Show is lost.
    ClearAwards();
    PanelControl::Show();
}

void EndMultiplayerGamePanelControl::Reset() {
    canShowAward_ = false;
    ClearAwards();
}

void EndMultiplayerGamePanelControl::ClearAwards() {
    // The list holds pointers to the refs, so none is copied, and an unbound label is skipped.
    // infoLbl stays out because its caption is shown, not emptied.
    for (const engine::Ref<ui::Label>* award :
         {&settings_.yourStatusLbl, &settings_.opponentsStatusLbl, &settings_.opponentNameLbl, &settings_.runeLbl,
          &settings_.experienceLbl, &settings_.rankingLbl}) {
        if (ui::Label* label = award->Get()) label->SetText("");
    }
    if (ui::Label* info = settings_.infoLbl.Get()) info->GetGameObject().SetActive(true);
}

}  // namespace tarnvale
