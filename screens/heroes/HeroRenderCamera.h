#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "combat/HeroType.h"
#include "foundation/tools/CachedComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

// The hero choice screen's live stage: the selected hero's model on a
// turntable in front of its own background. The model loads in the
// background each time the hero changes; the turntable stands still for a
// while after a manual turn and then turns slowly by itself.
class HeroRenderCamera final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<engine::Transform> heroPivot;
        // The turntable: models go under it and every turn applies to it.
        engine::Ref<engine::Transform> basePivot;
        engine::Ref<engine::GameObject> foxBack;
        engine::Ref<engine::GameObject> hawkBack;
        engine::Ref<engine::GameObject> snakeBack;
        engine::Ref<engine::GameObject> lionBack;
        engine::Ref<engine::GameObject> salamanderBack;
        engine::Ref<engine::GameObject> bearBack;
        engine::Ref<engine::GameObject> crowBack;
        engine::Ref<engine::GameObject> spiderBack;
        engine::Ref<engine::Transform> pivotOfTablet;
        engine::Ref<engine::Transform> pivotOfPhone;
        engine::Ref<engine::Transform> mainPivot;
        // Seconds of stillness after a manual turn.
        float freezTime = 3.0f;
        // Degrees a frame while turning by itself (not scaled by the frame time).
        float autoRotateAngle = 0.25f;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static constexpr float kBackFadeSeconds = 0.1f;
    using LoadingDone = std::function<void(std::shared_ptr<const engine::Template>)>;

    void TurnOn();
    // A load still pending is dropped without its callback.
    void TurnOff();
    // Loads the hero's model in the background; each completion replaces what
    // is shown, so the last to complete stays.
    void UpdateAvatar(HeroType hero);
    void Rotate(float angle);
    void Reset();
    void SwitchBack(HeroType hero);
    // Calls `loadingDoneCallback` once, when the load has finished: with the
    // template, or nullptr when nothing loaded.
    engine::Routine LoadTempalteHeroByType(HeroType hero, LoadingDone loadingDoneCallback);

    // The model's resource path; empty for a value outside the heroes.
    static std::string AvatarPath(HeroType hero);

    engine::GameObject* CurrentHero() const { return currentHero_.Get(); }
    engine::GameObject* CurrentBack() const { return currentBack_.Get(); }
    float CurrentTime() const { return currentTime_; }
    const engine::Quaternion& StartRotation() const { return startRotation_; }
    const Settings& StageSettings() const { return settings_; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::GameObject* BackOf(HeroType hero) const;
    void ShowLoaded(HeroType hero, const std::shared_ptr<const engine::Template>& model);

    Settings settings_;
    float currentTime_ = 0;
    engine::Quaternion startRotation_{1, 0, 0, 0};
    engine::Ref<engine::GameObject> currentHero_;
    engine::Ref<engine::GameObject> currentBack_;
};

TARNVALE_UI_DECLARE_SETTINGS(HeroRenderCamera::Settings);

}  // namespace tarnvale
