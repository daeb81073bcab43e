/*
 * Fills the stage caption and fades its panel in and out. Show writes the texts before the fade
 * starts, Hide runs the same fade to zero, and each hands over to its own done hook when the tween
 * finishes. The cancel button reaches Hide, while the play button goes to the menu manager and
 * does not hide the panel itself.
 */
#include "adventure/ChooseStageDescriptionPanelControl.h"

#include <string>

#include <nlohmann/json.hpp>

#include "adventure/StageSettings.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "screens/MenuManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(ChooseStageDescriptionPanelControl::Settings, episodeLbl, stageLbl, playBtn, cancelBtn)
TARNVALE_REGISTER_COMPONENT(ChooseStageDescriptionPanelControl);

void ChooseStageDescriptionPanelControl::OnCreate() {
    if (ui::Button* play = settings_.playBtn.Get()) Listen(play->OnClick(), [this] { Play(); });
    if (ui::Button* cancel = settings_.cancelBtn.Get()) Listen(cancel->OnClick(), [this] { Cancel(); });
}

void ChooseStageDescriptionPanelControl::Show(const StageSettings& stage) {
    if (ui::Label* episode = settings_.episodeLbl.Get()) episode->SetText(std::to_string(stage.Episode()));
    if (ui::Label* number = settings_.stageLbl.Get()) number->SetText(std::to_string(stage.Stage()));
    ui::AlphaTween& tween = ui::AlphaTween::Start(GetGameObject(), kFadeSeconds, 1.0f);
    // Old listeners go first, so a HideDone left from a fade out cannot run when this fade in
    // ends.
    tween.OnFinished().Clear();
    tween.OnFinished().Add(*this, [this] { ShowDone(); });
}

void ChooseStageDescriptionPanelControl::Hide() {
    ui::AlphaTween& tween = ui::AlphaTween::Start(GetGameObject(), kFadeSeconds, 0.0f);
    tween.OnFinished().Clear();
    tween.OnFinished().Add(*this, [this] { HideDone(); });
}

void ChooseStageDescriptionPanelControl::Play() {
    // Without a menu manager the click does nothing.
    if (MenuManager* menu = MenuManager::ExistingInstance()) menu->StartAdventureGame();
}

}  // namespace tarnvale
