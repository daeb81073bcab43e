#pragma once

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"

namespace tarnvale {

// A notice of what is still to come, with a back button.
class ComingSoonPanel final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<ui::Button> backBtn;
    };
    void Configure(const Settings& settings) {
        PanelControl::Configure(settings);
        settings_ = settings;
    }

    void Init() override;
    void Back();

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(ComingSoonPanel::Settings);

}  // namespace tarnvale
