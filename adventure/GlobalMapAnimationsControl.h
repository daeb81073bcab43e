#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class SpriteAnimationControl;
class Timer;

// Now and then plays one of the map's small looping pictures that is on
// screen, never the same one twice in a row while there are others.
class GlobalMapAnimationsControl final : public CachedComponent {
public:
    // The interval is stretched by up to this share, so the pictures do not keep step.
    static constexpr float kIntervalSpread = 0.05f;

    struct Settings {
        std::vector<engine::Ref<SpriteAnimationControl>> animations;
        float intervalAnimations = 1;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // Made on first use, on this object, in game time; nullptr (logged) without a timer manager.
    Timer* GetTimer();
    void StartTimer();
    void ActivateAnimation(Timer& timer);
    SpriteAnimationControl* LastAnimation() const { return lastAnimation_.Get(); }

protected:
    void OnStart() override;

private:
    Settings settings_;
    engine::Ref<Timer> timer_;
    engine::Ref<SpriteAnimationControl> lastAnimation_;
};

TARNVALE_UI_DECLARE_SETTINGS(GlobalMapAnimationsControl::Settings);

}  // namespace tarnvale
