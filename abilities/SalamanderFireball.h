#pragma once

#include <nlohmann/json_fwd.hpp>

#include "abilities/TappedBurstShot.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

// A fire ball flung at a tapped point: it bursts around the first enemy it
// meets, dodged or not, and fizzles out at the point if it meets none.
class SalamanderFireball final : public TappedBurstShot {
public:
    struct Settings : AbilityBase::Settings {
        engine::TemplateRef fireBallTemplate;
    };
    void Configure(const Settings& settings);

protected:
    void TakeEffect() override;
    float BurstDamageCoef() override { return Parameters().AroundDamageCoef(); }

private:
    engine::TemplateRef fireBallTemplate_;
};

void to_json(nlohmann::json& j, const SalamanderFireball::Settings& settings);
void from_json(const nlohmann::json& j, SalamanderFireball::Settings& settings);

}  // namespace tarnvale
