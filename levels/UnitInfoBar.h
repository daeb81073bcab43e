#pragma once

#include <functional>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "levels/InfoBarArea.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

namespace ui {
class ProgressBar;
}
class CameraManager;
class GamePerson;

// What the health bars over units share: the bar showing the health share,
// the screen they were made on, the fades of their own alpha and placing
// over a point of the unit. The kinds (hero, ally, enemy, boss, altar, trap)
// add what they follow and when they show.
class UnitInfoBar : public CachedComponent {
public:
    struct Settings {
        engine::Ref<ui::ProgressBar> health;
        // UI units above the anchor.
        float offsetY = 0;
        // Per second, for the kinds that glide after their unit.
        float moveSpeedFactor = 10;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // The seconds of the fades of the bars that come and go with their units,
    // and of the bars of buildings and traps.
    static constexpr float kUnitFade = 0.2f;
    static constexpr float kBuildingFade = 0.1f;

    // Raised when the bar became visible or invisible.
    engine::Event<void()> OnShow;
    engine::Event<void()> OnHide;

    ui::ProgressBar* Health() const { return settings_.health.Get(); }
    float HealthValue() const;
    float OffsetY() const { return settings_.offsetY; }
    float MoveSpeedFactor() const { return settings_.moveSpeedFactor; }
    const InfoBarArea& Area() const { return area_; }
    // The bar's own alpha (its panel's, or its widget's).
    float Alpha() const;
    // Seen at all: the alpha is above 0.
    bool IsShow() const { return Alpha() > 0; }

    void ShowDone();
    void HideDone();

    // Where a unit's bar and its titles stand: its pivots, or the unit itself without one.
    static engine::Vector3 InfoAnchor(const GamePerson& person);
    static engine::Vector3 TitleAnchor(const GamePerson& person);

protected:
    // Takes the screen of the moment and the level's camera.
    void OnCreate() final;

    // current / max; nothing to show of a unit without maximum.
    void SetHealth(int current, int max);
    void SetAlphaNow(float alpha);
    // A fade of the bar's alpha that replaces a running one and its
    // completion; none when `completion` is empty.
    void FadeTo(float alpha, float seconds, std::function<void()> completion);

    struct Placing {
        // Stay put when the camera is missing or the point is not ahead of it.
        bool cameraTest = true;
        bool withOffset = true;
        // Past half a screen the bar jumps instead of gliding.
        bool jumpFar = false;
    };
    // Over `point`; `factor` is the share of the way from where it stands,
    // none for at once. False when it stayed.
    bool PlaceOver(const engine::Vector3& point, std::optional<float> factor, Placing placing);

private:
    Settings settings_;
    InfoBarArea area_;
    engine::Ref<CameraManager> cameras_;
};

void to_json(nlohmann::json& j, const UnitInfoBar::Settings& settings);
void from_json(const nlohmann::json& j, UnitInfoBar::Settings& settings);

}  // namespace tarnvale
