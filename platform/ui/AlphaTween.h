#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/ValueTween.h"

namespace tarnvale::ui {

// Moves the alpha of the object's panel (or, without one, its widget).
class AlphaTween final : public ValueTween<AlphaTween, float, 1> {
public:
    // The target's alpha; 0 without a target.
    float Value() const { return ValueOn(GetGameObject(), 0); }

    static float ValueOn(const engine::GameObject& object, float orElse);

private:
    friend class ValueTween<AlphaTween, float, 1>;
    void Write(float alpha);
};

TARNVALE_UI_DECLARE_SETTINGS(AlphaTween::Settings);

}  // namespace tarnvale::ui
