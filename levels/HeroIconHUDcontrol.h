#pragma once

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/SettingsJson.h"
#include "platform/ui/Sprite.h"

namespace tarnvale {

// The hero portrait on the HUD with its health, mana and experience bars,
// level and upgrade mark. A click on it opens the talent tree.
class HeroIconHUDcontrol final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<ui::ProgressBar> expPrg;
        engine::Ref<ui::ProgressBar> healthPrg;
        engine::Ref<ui::ProgressBar> manaPrg;
        engine::Ref<ui::Sprite> heroIcon;
        engine::Ref<engine::GameObject> upgradeBar;
        engine::Ref<ui::Label> levelLbl;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void()> OnClickIcon;

    // Bound to the portrait's button.
    void OnClick() { ActionExtension::SafeInvoke(OnClickIcon); }

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(HeroIconHUDcontrol::Settings);

}  // namespace tarnvale
