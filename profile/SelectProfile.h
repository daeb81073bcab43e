#pragma once

#include <functional>
#include <string>

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace tarnvale {

// The menu panel that asks which copy of the profile to keep when the
// server holds another one: it shows the question, waits for one of its two
// buttons, runs that choice and goes back in the menu history.
class SelectProfile final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        std::string messageKey;
        engine::Ref<ui::Label> message;
        engine::Ref<ui::Button> useClientProfileBtn;
        engine::Ref<ui::Button> useServerProfileBtn;
    };
    void Configure(const Settings& settings);

    void DetectTwoProfile(const std::string& lastChandeData, std::function<void()> useClientProfileCallback,
                          std::function<void()> useServerProfileCallback);
    void UseClientProfile();
    void UseServerProfile();

    // A choice is held (asked and not answered yet).
    bool IsWaiting() const { return static_cast<bool>(useClientProfile_) || static_cast<bool>(useServerProfile_); }

protected:
    void OnStart() override;

private:
    // Takes the choice's callback and drops both: one answer per question.
    void Choose(engine::Ref<ui::Button>& button, std::function<void()>& chosen);

    std::string messageKey_;
    engine::Ref<ui::Label> message_;
    engine::Ref<ui::Button> useClientProfileBtn_;
    engine::Ref<ui::Button> useServerProfileBtn_;
    // One question at a time: a later one replaces these.
    engine::ListenHandle clientClick_;
    engine::ListenHandle serverClick_;
    std::function<void()> useClientProfile_;
    std::function<void()> useServerProfile_;
};

TARNVALE_UI_DECLARE_SETTINGS(SelectProfile::Settings);

}  // namespace tarnvale
