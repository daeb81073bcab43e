#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

namespace ui {
class Button;
class Label;
}  // namespace ui

// The map's gold and rune buttons with the balances on them; the map screen
// listens to their clicks (to open the store) and refreshes the amounts.
class EconomicsButtonsConrol final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<ui::Label> goldLbl;
        engine::Ref<ui::Label> runeLbl;
        engine::Ref<ui::Button> goldBtn;
        engine::Ref<ui::Button> runeBtn;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void()> OnClickGold;
    engine::Event<void()> OnClickRune;

    // The grouped amount without a currency icon; below 1 shows "0".
    void UpdateGold(int value);
    void UpdateRune(int value);

protected:
    void OnStart() override;

private:
    Settings settings_;
    engine::ListenHandle goldClick_;
    engine::ListenHandle runeClick_;
};

TARNVALE_UI_DECLARE_SETTINGS(EconomicsButtonsConrol::Settings);

}  // namespace tarnvale
