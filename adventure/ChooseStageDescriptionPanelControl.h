/*
 * Declares a panel whose showing, hiding and ends of fades can be overridden, while Play and
 * Cancel stay fixed.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class StageSettings;

namespace ui {
class Button;
class Label;
}  // namespace ui

// A plain caption of a stage, its episode and number, with play and cancel.
class ChooseStageDescriptionPanelControl : public CachedComponent {
public:
    static constexpr float kFadeSeconds = 0.1f;

    struct Settings {
        engine::Ref<ui::Label> episodeLbl;
        engine::Ref<ui::Label> stageLbl;
        engine::Ref<ui::Button> playBtn;
        engine::Ref<ui::Button> cancelBtn;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    virtual void Show(const StageSettings& stage);
    virtual void Hide();
    // Runs when the fade in has finished, not when Show returns.
    virtual void ShowDone() {}
    virtual void HideDone() {}
    void Play();
    // Goes through the virtual Hide, so an override of Hide also handles the cancel button.
    void Cancel() { Hide(); }

protected:
    void OnCreate() override;

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(ChooseStageDescriptionPanelControl::Settings);

}  // namespace tarnvale
