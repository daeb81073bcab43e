#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Widget.h"

namespace tarnvale {

class AltarHero;

// The altar's marker: it turns to the hit colour and pulses while hits keep
// coming, and calms down to its normal colour and size after a quiet while.
class HeroHallMapPointPreferences final : public engine::Component {
public:
    struct Settings {
        float originalHeight = 1;
        // The largest scale of a pulse.
        float blinkingHeightDirection = 1.3f;
        // Scale change per second; its sign flips at either end.
        float animTimer = 1;
        engine::Color normalColor{1, 1, 1, 1};
        engine::Color hitColor{1, 0, 0, 1};
        float calmTimer = 2;
        engine::Ref<ui::Widget> widget;
        bool isBlinking = false;
        float scale = 1;
        float currentCalmTimer = 0;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void Init(ui::Widget* widget, AltarHero* altar);
    void AltarHealthChanged(AltarHero& altar, float value);
    void UpdateState(bool isBlink);

    bool IsBlinking() const { return settings_.isBlinking; }
    float Scale() const { return settings_.scale; }
    float CurrentCalmTimer() const { return settings_.currentCalmTimer; }
    const Settings& Preferences() const { return settings_; }

protected:
    void OnUpdate() override;

private:
    void SetMarkerScale(float scale);

    Settings settings_;
    engine::ListenHandle hitted_;
};

}  // namespace tarnvale
