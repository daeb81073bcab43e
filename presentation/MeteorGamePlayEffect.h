#pragma once

#include <optional>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PositionTween.h"

namespace tarnvale {

// One falling meteor: its particle object drops from where it was authored
// to the effect's origin over `duration`, then burns there.
class MeteorGamePlayEffect final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<engine::ParticleEmitter> meteorParticle;
        engine::Ref<engine::ParticleEmitter> burnParticle;
        float duration = 1;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    float Duration() const { return settings_.duration; }
    void ActivateMeteor();
    void BurnMeteor();

    const std::optional<engine::Vector3>& StartPos() const { return startPos_; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Settings settings_;
    std::optional<engine::Vector3> startPos_;
    engine::Ref<ui::PositionTween> meteorTweener_;
};

}  // namespace tarnvale
