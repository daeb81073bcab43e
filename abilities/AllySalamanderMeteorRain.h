#pragma once

#include <optional>

#include "abilities/AllyAbilityBase.h"
#include "platform/engine/Math.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

// The partner salamander's meteor rain, replayed: it falls, on the
// ability's moment, where the ally stood when the ability ran.
class AllySalamanderMeteorRain final : public AllyAbilityBase {
public:
    struct Settings : AllyAbilityBase::Settings {
        engine::TemplateRef meteorsTempalte;
    };
    void Configure(const Settings& settings);

    // The rain starts this high above the spot.
    static constexpr float kHeight = 0.5f;

    AttackTypeEnum Type() const override { return AttackTypeEnum::Third; }
    [[nodiscard]] bool IsActive() override { return false; }
    bool Run() override;
    void Stop() override {}

    const std::optional<engine::Vector3>& TargetPoint() const { return targetPoint_; }

protected:
    void ActivateAbility() override;

private:
    engine::TemplateRef meteorsTempalte_;
    std::optional<engine::Vector3> targetPoint_;
};

void to_json(nlohmann::json& j, const AllySalamanderMeteorRain::Settings& settings);
void from_json(const nlohmann::json& j, AllySalamanderMeteorRain::Settings& settings);

}  // namespace tarnvale
