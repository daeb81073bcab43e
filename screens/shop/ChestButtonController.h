#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

namespace ui {
class Button;
class Sprite;
class Tween;
}  // namespace ui

// A chest picture of the chests tab: it wiggles now and then while the
// player holds chests of its kind, and reports its clicks.
class ChestButtonController final : public engine::Component {
public:
    struct Settings {
        // The wiggle; it moves while enabled.
        engine::Ref<ui::Tween> tweener;
        float animDelay = 2;
        float animDuration = 1;
        std::string activeSpriteName;
        std::string inactiveSpriteName;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void()> OnClick;

    void Init(bool isActive);
    void UpdateAnimation();
    void Hide();

    // The picture's touch area.
    bool ColliderEnabled() const;
    void SetColliderEnabled(bool enabled);

    bool IsPlaying() const { return isPlaying_; }
    bool LoopRunning() const { return loopRunning_; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Wiggle(int generation);
    void StopLoop();

    Settings settings_;
    engine::Ref<ui::Sprite> uiSprite_;
    engine::Ref<ui::Button> uiButton_;
    bool isPlaying_ = false;
    bool loopRunning_ = false;
    // A restarted loop makes the one before it end at its next wait.
    int generation_ = 0;
};

TARNVALE_UI_DECLARE_SETTINGS(ChestButtonController::Settings);

}  // namespace tarnvale
