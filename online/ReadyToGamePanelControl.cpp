/*
 * Fills a confirmation panel with the terms of a game and passes its two button clicks on to
 * callbacks. Configure must come before Init, which wires the buttons it finds then; InitFields
 * can supply new terms and answers for each offer without wiring them again.
 */
#include "online/ReadyToGamePanelControl.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(ReadyToGamePanelControl::Settings, PanelControl::Settings, body, opponentLbl,
                              difficultyLbl, runeLimitLbl, endWaveNumberLbl, positiveBtn, negativeBtn)
TARNVALE_REGISTER_COMPONENT(ReadyToGamePanelControl);

void ReadyToGamePanelControl::Configure(const Settings& settings) {
    // The base panel takes its own part of the settings first; the rest is copied into this
    // class's fields.
    PanelControl::Configure(settings);
    body_ = settings.body;
    opponentLbl_ = settings.opponentLbl;
    difficultyLbl_ = settings.difficultyLbl;
    runeLimitLbl_ = settings.runeLimitLbl;
    endWaveNumberLbl_ = settings.endWaveNumberLbl;
    positiveBtn_ = settings.positiveBtn;
    negativeBtn_ = settings.negativeBtn;
}

void ReadyToGamePanelControl::Init() {
    if (ui::Button* positive = positiveBtn_.Get()) {
        // Earlier handlers go before the new one is added, so repeating Init doesn't make one
        // click answer twice.
        positive->OnClick().Clear();
        Listen(positive->OnClick(), [this] {
            // The callback is looked up at the click, so the answer from the latest InitFields is
            // the one that runs.
            if (positioveCallBack_) positioveCallBack_();
        });
    }
    if (ui::Button* negative = negativeBtn_.Get()) {
        negative->OnClick().Clear();
        Listen(negative->OnClick(), [this] {
            if (negativeCallBack_) negativeCallBack_();
        });
    }
}

void ReadyToGamePanelControl::InitFields(const std::string& opponentName, DifficultyEnum difficulty, int runeLimit,
                                         int endWaveNumber, std::function<void()> positive,
                                         std::function<void()> negative) {
    SetLabel(opponentLbl_, opponentName);
    SetLabel(difficultyLbl_, ToString(difficulty));
    SetLabel(runeLimitLbl_, std::to_string(runeLimit));
    SetLabel(endWaveNumberLbl_, std::to_string(endWaveNumber));
    positioveCallBack_ = std::move(positive);
    negativeCallBack_ = std::move(negative);
}

// Just hides the body; the texts and both callbacks stay until the next InitFields.
void ReadyToGamePanelControl::Reset() {
    if (engine::GameObject* body = body_.Get()) body->SetActive(false);
}

void ReadyToGamePanelControl::SetLabel(const engine::Ref<ui::Label>& label, const std::string& text) {
    if (ui::Label* shown = label.Get()) shown->SetText(text);
}

}  // namespace tarnvale
