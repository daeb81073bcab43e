#pragma once

#include <string>

#include "foundation/tools/CachedComponent.h"
#include "levels/HUDCounter.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "presentation/TweensPlayer.h"

namespace tarnvale {

// A chest dropped on the level: it glows for a moment, and after a delay its
// icon flies into the counter on the interface and the chest goes away.
class GameChestControl final : public CachedComponent {
public:
    // Game seconds between the icon landing and the chest being removed.
    static constexpr float kRemoveDelay = 0.3f;
    static constexpr float kGlowLifeTime = 0.5f;

    struct Settings {
        engine::Ref<HUDCounter> counter;
        std::string flyEffectId;
        engine::Ref<engine::Transform> flyEffectTo;
        float delayBeforRunFlyEffect = 0;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void(GameChestControl&)> ChestOpened;

    void Init(const std::string& id);
    const std::string& ChestId() const { return chestId_; }
    bool IsOpened() const { return isOpened_; }

    void PlayFlyEffect();
    void PlayEffectDone(TweensPlayer* effect);

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine RemoveAfterDelay();

    Settings settings_;
    bool isOpened_ = false;
    std::string chestId_;
    float startTime_ = 0;
};

}  // namespace tarnvale
