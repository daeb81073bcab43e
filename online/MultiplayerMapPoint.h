#pragma once

#include <nlohmann/json_fwd.hpp>

#include "combat/PersonType.h"
#include "foundation/tools/CachedComponent.h"
#include "foundation/tools/FrameOrder.h"
#include "platform/engine/Math.h"

namespace tarnvale {

// One of the other player's persons on the minimap. Each position report
// starts a glide from where the point stands to the reported place, spread
// over one send interval at the frame rate of the report's frame.
class MultiplayerMapPoint final : public CachedComponent {
public:
    struct Settings {
        PersonType type = PersonType::None;
    };
    void Configure(const Settings& settings) { type_ = settings.type; }

    PersonType Type() const { return type_; }
    float Coef() const { return coef_; }
    const engine::Vector3& TargetPosition() const { return targetPosition_; }

    // Placed at once, without a glide.
    void Init(const engine::Vector3& position, bool isHide);
    void UpdatePosition(const engine::Vector3& target);
    void Show();
    void Hide();

    int ExecutionOrder() const override { return FrameOrder::kHud; }

protected:
    void OnUpdate() override;

private:
    static engine::Vector3 OnMap(const engine::Vector3& worldPosition);

    PersonType type_ = PersonType::None;
    engine::Vector3 targetPosition_{0, 0, 0};
    engine::Vector3 startPosition_{0, 0, 0};
    float delta_ = 0;
    float coef_ = 1;
};

void to_json(nlohmann::json& j, const MultiplayerMapPoint::Settings& settings);
void from_json(const nlohmann::json& j, MultiplayerMapPoint::Settings& settings);

}  // namespace tarnvale
