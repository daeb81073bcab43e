#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// Plays or stops groups of particle systems as a percentage crosses their
// thresholds (the altar lights more fires as its health falls).
class PercentLimitsParticleSystemControl final : public engine::Component {
public:
    enum class PlayConditionEnum : std::int32_t { Less = 0, Equal = 1, More = 2, LessOrEqual = 3, MoreOrEqual = 4 };

    struct PlayCondition {
        float percentValue = 0;
        PlayConditionEnum playIf = PlayConditionEnum::Less;
        std::vector<engine::Ref<engine::ParticleEmitter>> targets;

        // Whether the targets should play at `value`.
        bool IsMet(float value) const;
        // Plays or stops the targets at `value`, every time, changed or not.
        void Update(float value) const;
        void Stop() const;
    };

    struct Settings {
        std::vector<PlayCondition> conditions;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void SetPercentValue(float value);
    void StopAll();

private:
    Settings settings_;
};

}  // namespace tarnvale
