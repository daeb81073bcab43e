#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/Tween.h"

namespace tarnvale::ui {

// Moves the alpha of the object's panel (or, without one, its widget).
class AlphaTween final : public Tween {
public:
    struct Settings : Tween::Settings {
        float from = 1;
        float to = 1;
    };
    void Configure(const Settings& settings);

    // The object's alpha tween (added when missing) from the alpha it has
    // now to `alpha`, replacing a running one and its callbacks.
    static AlphaTween& Start(engine::GameObject& object, float duration, float alpha, float delay = 0);

    float From() const { return from_; }
    float To() const { return to_; }
    void SetFrom(float alpha) { from_ = alpha; }
    void SetTo(float alpha) { to_ = alpha; }
    // The target's alpha; 0 without a target.
    float Value() const;

protected:
    void Apply(float eased) override;

private:
    float from_ = 1;
    float to_ = 1;
};

TARNVALE_UI_DECLARE_SETTINGS(AlphaTween::Settings);

}  // namespace tarnvale::ui
