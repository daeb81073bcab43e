#pragma once

#include <nlohmann/json_fwd.hpp>

#include "abilities/AbilityCooldownBase.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

// A lightning that bounces among the enemies around the fox, back and forth
// along them, for a number of hits.
class FoxLightningStrike final : public AbilityCooldownBase {
public:
    struct Settings : AbilityBase::Settings {
        engine::TemplateRef hitEffectTemplate;
    };
    void Configure(const Settings& settings);

    AttackTypeEnum Type() const override { return AttackTypeEnum::Third; }
    [[nodiscard]] bool Run() override { return RunOnAnimationEvent(); }

    // The indices of `hits` hits over `enemies` targets: 0, 1, ... n-1, n-2, ... 0, 1, ...
    static std::vector<int> BounceOrder(int enemies, int hits);

protected:
    void TakeEffect() override;

private:
    engine::TemplateRef hitEffectTemplate_;
};

void to_json(nlohmann::json& j, const FoxLightningStrike::Settings& settings);
void from_json(const nlohmann::json& j, FoxLightningStrike::Settings& settings);

}  // namespace tarnvale
