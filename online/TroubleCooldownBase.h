#pragma once

#include <nlohmann/json_fwd.hpp>

#include "online/TroubleBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// A trouble that counts as active at all times and must recharge after each
// use before the next one.
class TroubleCooldownBase : public TroubleBase {
public:
    // Raised when a recharge ends.
    engine::Event<void(TroubleCooldownBase&)> OnTroubleCooldownEnded;
    // The recharge's progress, 0..1, once a frame.
    engine::Event<void(float)> OnTroubleCooldownProgressChange;

    [[nodiscard]] bool IsAvailableToUse() const override;

protected:
    virtual Timer* CooldownTimer() = 0;
    void CooldownEnded();
    void CooldownProgress(float progress);

    engine::Ref<Timer> cooldownTimer_;
};

// The wave troubles: each use recharges for `rechargeTime` seconds of game time.
class WaveTroubleBase : public TroubleCooldownBase {
public:
    struct Settings : TroubleBase::Settings {
        float rechargeTime = 0;
    };
    void Configure(const Settings& settings);

    float RechargeTime() const { return rechargeTime_; }
    [[nodiscard]] bool TryUse() override { return UseWithTimer(CooldownTimer(), rechargeTime_); }

protected:
    Timer* CooldownTimer() override;

private:
    float rechargeTime_ = 0;
};

void to_json(nlohmann::json& j, const WaveTroubleBase::Settings& settings);
void from_json(const nlohmann::json& j, WaveTroubleBase::Settings& settings);

}  // namespace tarnvale
