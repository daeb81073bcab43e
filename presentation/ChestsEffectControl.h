#pragma once

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"

namespace tarnvale {

// On the adventure map: a chest body flies from a map point to the hero's icon.
class ChestsEffectControl final : public SingletonComponent<ChestsEffectControl> {
public:
    static constexpr float kFlightSeconds = 1.0f;

    struct Settings {
        engine::Ref<ui::Sprite> chestBody;
        engine::Ref<engine::Transform> heroIcon;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void()> OnChestsEffectFinished;

    void PlayChestAnimation(const engine::Vector3& startPosition);
    void EndEffect();

protected:
    void OnCreate() override;
    void OnDestroy() override { OnChestsEffectFinished.Clear(); }

private:
    Settings settings_;
};

}  // namespace tarnvale
