/*
 * Connects the battle and back buttons to the shared actions in StagePanelText and gives derived
 * panels the title and preview widgets. Configure has to run before Init, because Init binds the
 * buttons found in the stored settings.
 */
#include "adventure/StagePanelBase.h"

#include <nlohmann/json.hpp>

#include "adventure/StagePanelText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(StagePanelBase::Settings, PanelControl::Settings, battleBtn, backBtn, stageTitleLbl,
                              mapSprt)

void StagePanelBase::Configure(const Settings& settings) {
    // The base takes its part of the settings; base_ keeps the whole for the widgets below.
    PanelControl::Configure(settings);
    base_ = settings;
}

void StagePanelBase::Init() {
    if (ui::Button* battle = base_.battleBtn.Get()) {
        // Without this, handlers already on the button would run beside StartGame.
        battle->OnClick().Clear();
        Listen(battle->OnClick(), [this] { StartGame(); });
    }
    if (ui::EventListener* back = base_.backBtn.Get()) {
        Listen(back->OnClick(), [this](engine::GameObject&) { Back(); });
    }
}

ui::Label* StagePanelBase::TitleLabel() const { return base_.stageTitleLbl.Get(); }

ui::Sprite* StagePanelBase::PreviewSprite() const { return base_.mapSprt.Get(); }

void StagePanelBase::StartGame() { StagePanelText::StartLevel(); }

void StagePanelBase::Back() { StagePanelText::GoBack(); }

}  // namespace tarnvale
