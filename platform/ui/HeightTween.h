#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/ValueTween.h"

namespace tarnvale::ui {

// Moves the height of the object's widget, in whole units.
class HeightTween final : public ValueTween<HeightTween, int, 100> {
public:
    static int ValueOn(const engine::GameObject& object, int orElse);

private:
    friend class ValueTween<HeightTween, int, 100>;
    void Write(float height);
};

TARNVALE_UI_DECLARE_SETTINGS(HeightTween::Settings);

}  // namespace tarnvale::ui
