#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

namespace engine {
class AnimationController;
}  // namespace engine

namespace ui {
class Tween;
}  // namespace ui

// A chest flying open on the chests tab. It reports its end a little before
// its clip ends, so the rewards come out while the lid still moves.
class OpenChestFlyAnimationController final : public engine::Component {
public:
    struct Settings {
        // The state the animation controller plays for the opening.
        std::string clip;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // How long before the clip's end the opening counts as done.
    static constexpr float kEndLead = 0.5f;

    engine::Event<void(OpenChestFlyAnimationController&)> OnAnimationEnded;

    void PlayAnimation();
    // Deactivates: a running opening stops and reports nothing.
    void StopAnimation();
    void RevertToStart() {}

protected:
    void OnCreate() override;

private:
    engine::Routine WaitForEnd(float seconds);

    Settings settings_;
    engine::Ref<engine::AnimationController> animator_;
};

// The burst as a chest opens: a clip of the animation controller on its object.
class ChestOpenEffectController final : public engine::Component {
public:
    struct Settings {
        std::string clip;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void PlayEffect();
    // Whether its object is active; named apart from the component's own enabled flag.
    bool EffectEnabled() const;
    void SetEffectEnabled(bool enabled);

protected:
    void OnCreate() override;

private:
    Settings settings_;
    engine::Ref<engine::AnimationController> animator_;
};

// A burst made of interface tweens; the scene binds PlayEffect where it is wanted.
class ChestOpenEffectView final : public engine::Component {
public:
    struct Settings {
        std::vector<engine::Ref<ui::Tween>> allTweenerComponents;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void PlayEffect();
    void ResetToBeginning();

private:
    Settings settings_;
};

// A chest model's mark in the scene; it does nothing of its own.
class ChestAnimation final : public engine::Component {};

TARNVALE_UI_DECLARE_SETTINGS(OpenChestFlyAnimationController::Settings);
TARNVALE_UI_DECLARE_SETTINGS(ChestOpenEffectView::Settings);
TARNVALE_UI_DECLARE_SETTINGS(ChestOpenEffectController::Settings);

}  // namespace tarnvale
