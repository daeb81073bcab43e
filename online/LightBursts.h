#pragma once

#include <utility>
#include <vector>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"
#include "presentation/LightEffectOnTimerBackground.h"

namespace tarnvale {

// The pulsing lights behind a search screen: each interval brings a burst of
// 0 to amount - 1 lights at random places on the screen, and each light goes
// when its pulse ends. The screen that owns it adds it to its own object and
// ticks it while it is visible; its settings are the screen's, so scene data
// never names it.
class LightBursts final : public CachedComponent {
public:
    struct Settings {
        engine::TemplateRef lightTemplates;
        float intervalBetwenLights = 0.5f;
        engine::Vector2 scale{0.5f, 1.2f};
        engine::Vector2 duration{0.75f, 1.25f};
        int amountLightPerIteration = 4;
    };
    void Configure(const Settings& settings) { settings_ = settings; }
    const Settings& GetSettings() const { return settings_; }

    // Adds the frame's time; a full interval brings a burst.
    void Tick(float deltaTime);
    void ResetTime() { currentTime_ = 0; }
    float CurrentTime() const { return currentTime_; }

    // One light under this object, at a random place on the panel's plane.
    LightEffectOnTimerBackground* GenerateLight();
    void DestroyLight(LightEffectOnTimerBackground& light);
    // Destroys every live light, the last first.
    void Clear();
    std::vector<LightEffectOnTimerBackground*> Lights() const;

    static engine::Vector3 GetRandomPositionOnScreen(float z);

protected:
    void OnDestroy() override { lights_.clear(); }

private:
    Settings settings_;
    float currentTime_ = 0;
    bool missingTemplateLogged_ = false;
    std::vector<std::pair<engine::Ref<LightEffectOnTimerBackground>, engine::ListenHandle>> lights_;
};

}  // namespace tarnvale
