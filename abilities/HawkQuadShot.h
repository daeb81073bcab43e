#pragma once

#include <nlohmann/json_fwd.hpp>

#include "abilities/AbilityCooldownBase.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

// A volley at the hawk's last target, one homing shot per animation event,
// each with its own damage factor. A target lost on the way is replaced by
// the first enemy ahead within the attack range.
class HawkQuadShot final : public AbilityCooldownBase {
public:
    struct Settings : AbilityBase::Settings {
        engine::TemplateRef bulletTemplate;
    };
    void Configure(const Settings& settings);

    AttackTypeEnum Type() const override { return AttackTypeEnum::Second; }
    [[nodiscard]] bool Run() override;

    // The first listed enemy around `from` within the radius that stands ahead in the line of fire.
    static GamePerson* GetNewTarget(const engine::Transform& from, float radius);
    // Ahead of `from`, less than the radius along its facing and less than 4 units to its side.
    [[nodiscard]] static bool InTheOffensiveZone(const engine::Vector3& enemyPosition, const engine::Transform& from,
                                                 float radius);

    int ShotNumber() const { return shotNumber_; }
    GamePerson* CurrentTarget() const { return currentTarget_.Get(); }

protected:
    // One shot per event; the handler stays for the rest of the volley.
    void ActivateAbility() override;

private:
    std::vector<float> Factors();

    engine::TemplateRef bulletTemplate_;
    int shotNumber_ = 0;
    engine::Ref<GamePerson> currentTarget_;
};

void to_json(nlohmann::json& j, const HawkQuadShot::Settings& settings);
void from_json(const nlohmann::json& j, HawkQuadShot::Settings& settings);

}  // namespace tarnvale
