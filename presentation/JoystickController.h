#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "presentation/TouchItem.h"

namespace tarnvale {

// Corner of the screen the stick wakes up in.
enum class JoystickPlace : std::int32_t { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

// In data by name ("TopLeft") or number; anything else is logged and reads
// as TopLeft.
void to_json(nlohmann::json& j, JoystickPlace place);
void from_json(const nlohmann::json& j, JoystickPlace& place);

// An on-screen stick: shows where a finger starts dragging inside a corner
// of the screen, follows it, and reports direction times strength.
class JoystickController final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<engine::GameObject> joystickSprt;
        engine::Ref<engine::GameObject> thumbSprt;
        engine::Vector2 touchArea{0.2f, 0.3f};
        JoystickPlace place = JoystickPlace::TopLeft;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static constexpr float kFadeSeconds = 0.1f;
    // Squared pixels a finger must move before the stick shows.
    static constexpr float kWakeSqrDistance = 0.1f;

    engine::Event<void(const engine::Vector2&)> OnJoystickActivated;
    engine::Event<void(const engine::Vector2&)> OnJoystickMoved;
    engine::Event<void()> OnJoystickDeactivated;

    bool IsActive() const { return isActive_; }
    void Disabled() { DeactivateJoystick(); }

    engine::Vector2 XInterval() const { return xInterval_; }
    engine::Vector2 YInterval() const { return yInterval_; }
    float MaxDistance() const { return maxDistance_; }
    // UI units per screen pixel, from the UI root above the stick.
    float ScreenCoef() const;
    engine::Vector3 TouchToRealPosition(const engine::Vector2& p) const;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    bool CheckTouch(const TouchItem& item) const;
    void ActivateJoystick(const engine::Vector2& position);
    void TouchProcessing(const TouchItem& item);
    void DeactivateJoystick();

    Settings settings_;
    bool isActive_ = false;
    int activeFinger_ = 0;
    TouchItem curretTouchItem_;
    engine::Vector2 xInterval_{0, 0};
    engine::Vector2 yInterval_{0, 0};
    float maxDistance_ = 0;
    float maxSqrDistance_ = 0;
    float halfWidth_ = 0;
    float halfHeight_ = 0;
    engine::Vector3 startTouchPosition_{0, 0, 0};
};

}  // namespace tarnvale
