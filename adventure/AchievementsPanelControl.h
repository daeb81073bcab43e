#pragma once

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"
#include "platform/ui/EventListener.h"

namespace tarnvale {

// The achievements screen; its close button goes back to the previous screen.
class AchievementsPanelControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<ui::EventListener> closeBtn;
    };
    void Configure(const Settings& settings);

    void Show() override { PanelControl::Show(); }
    void Init() override;
    void InitItems() {}

private:
    void Close();

    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(AchievementsPanelControl::Settings);

}  // namespace tarnvale
