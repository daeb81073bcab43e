#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/Tween.h"

namespace tarnvale::ui {

// Moves the height of the object's widget, in whole units.
class HeightTween final : public Tween {
public:
    struct Settings : Tween::Settings {
        int from = 100;
        int to = 100;
    };
    void Configure(const Settings& settings);

    static HeightTween& Start(engine::GameObject& object, float duration, int height, float delay = 0);

    int From() const { return from_; }
    int To() const { return to_; }
    void SetFrom(int h) { from_ = h; }
    void SetTo(int h) { to_ = h; }

protected:
    void Apply(float eased) override;

private:
    int from_ = 100;
    int to_ = 100;
};

TARNVALE_UI_DECLARE_SETTINGS(HeightTween::Settings);

}  // namespace tarnvale::ui
