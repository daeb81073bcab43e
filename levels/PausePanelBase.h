#pragma once

#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "foundation/ui/PanelControl.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

// What every level's pause screen offers: the way back, the give-up and the
// sound switch with its on and off icons. Each kind says what going back and
// giving up mean in its mode.
class PausePanelBase : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<ui::Label> stageLbl;
        // Set by the scene; the panel leaves it alone.
        engine::Ref<ui::Label> tipsLbl;
        engine::Ref<ui::Button> volumeBtn;
        engine::Ref<engine::GameObject> volumeOnSprt;
        engine::Ref<engine::GameObject> volumeOffSprt;
        engine::Ref<ui::Button> returnBtn;
        engine::Ref<ui::Button> giveUpBtn;
    };
    void Configure(const Settings& settings) {
        PanelControl::Configure(settings);
        pause_ = settings;
    }

    virtual void ReturnGame() = 0;
    virtual void GiveUpGame() = 0;
    void ChangeSoundState();
    void UpdateVolumeIcons();

protected:
    // Replace drops whatever else the scene put on a button before binding it.
    enum class Binding { Add, Replace };
    void BindPauseButtons(Binding binding);
    template <class Action>
    void BindClick(ui::Button* button, Binding binding, Action action) {
        if (button == nullptr) return;
        if (binding == Binding::Replace) button->OnClick().Clear();
        Listen(button->OnClick(), std::move(action));
    }

private:
    Settings pause_;
};

TARNVALE_UI_DECLARE_SETTINGS(PausePanelBase::Settings);

}  // namespace tarnvale
