#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "foundation/ui/ToggleTweens.h"
#include "foundation/ui/TwoStateToggle.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"
#include "platform/ui/Sprite.h"

namespace tarnvale {

// Shows one of two sprite names on the sprite of its object and plays its
// tweens forward; a state without a name leaves the sprite as it is and
// rewinds the tweens instead.
class SpriteToggle final : public TwoStateToggle {
public:
    struct Settings : TwoStateToggle::Settings {
        std::string normalSpriteName{};
        std::string activeSpriteName{};
        engine::Ref<ToggleTweens> tweens;  // optional
    };
    void Configure(const Settings& settings);

    ui::Sprite* Sprite();
    // Switches to `toggle` once `delay` seconds of real time have passed; a
    // second call before then replaces the first.
    void SetToggleAfter(float delay, bool toggle) { ScheduleToggle(delay, toggle); }

protected:
    void Apply(bool toggle) override;

private:
    std::string normalSpriteName_{};
    std::string activeSpriteName_{};
    engine::Ref<ToggleTweens> tweens_;
    engine::Ref<ui::Sprite> sprite_;
};

TARNVALE_UI_DECLARE_SETTINGS(SpriteToggle::Settings);

}  // namespace tarnvale
