/*
 * Altar hits start a pulse and a countdown ends it. Init ties the marker to a widget and an altar,
 * and a hit then reaches UpdateState(true), which sets the colour and the blinking flag. While
 * that flag is set, OnUpdate runs the countdown and swings the marker's scale. When the countdown
 * runs out, UpdateState(false) puts back the normal colour and size.
 */
#include "levels/HeroHallMapPointPreferences.h"

#include <nlohmann/json.hpp>

#include "levels/AltarHero.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MathJson.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

// The running state is written out beside the tuning values, and a missing key takes its default
// from Settings.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HeroHallMapPointPreferences::Settings, originalHeight,
                                                blinkingHeightDirection, animTimer, normalColor, hitColor, calmTimer,
                                                widget, isBlinking, scale, currentCalmTimer)
TARNVALE_REGISTER_COMPONENT(HeroHallMapPointPreferences);

void HeroHallMapPointPreferences::Init(ui::Widget* widget, AltarHero* altar) {
    settings_.widget = engine::Ref<ui::Widget>(widget);
    settings_.currentCalmTimer = settings_.calmTimer;
    // A reused marker follows its new altar only.
    Drop(hitted_);
    if (altar != nullptr) {
        hitted_ = Listen(altar->OnAltarHitted, [this](AltarHero& hit, float value) { AltarHealthChanged(hit, value); });
    }
}

void HeroHallMapPointPreferences::AltarHealthChanged(AltarHero& /*altar*/, float /*value*/) { UpdateState(true); }

void HeroHallMapPointPreferences::UpdateState(bool isBlink) {
    // A hit during a pulse just refills the countdown. Going on would snap the size back to
    // originalHeight in mid-swing.
    if (isBlink && settings_.isBlinking) {
        settings_.currentCalmTimer = settings_.calmTimer;
        return;
    }
    settings_.isBlinking = isBlink;
    if (ui::Widget* widget = settings_.widget.Get())
        widget->SetColor(isBlink ? settings_.hitColor : settings_.normalColor);
    // The transform alone is reset: settings_.scale keeps the pulse's last value, so Scale() can
    // still return 1.2 on a calm marker.
    SetMarkerScale(settings_.originalHeight);
}

void HeroHallMapPointPreferences::SetMarkerScale(float scale) { GetTransform().SetLocalScale({scale, scale, 1}); }

void HeroHallMapPointPreferences::OnUpdate() {
    if (!settings_.isBlinking) return;
    const float deltaTime = engine::Time::DeltaTime();
    settings_.currentCalmTimer -= deltaTime;
    if (settings_.currentCalmTimer <= 0) {
        // The hit that starts a pulse does not refill the countdown, so it is made full here for
        // the next one.
        settings_.currentCalmTimer = settings_.calmTimer;
        UpdateState(false);
        return;
    }
    // The pulse goes on from where the last one stopped.
    settings_.scale += deltaTime * settings_.animTimer;
    SetMarkerScale(settings_.scale);
    if (settings_.scale <= settings_.originalHeight || settings_.scale >= settings_.blinkingHeightDirection) {
        settings_.animTimer = -settings_.animTimer;
    }
}

}  // namespace tarnvale
