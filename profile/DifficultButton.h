#pragma once

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "profile/DifficultyEnum.h"

namespace tarnvale {

// A menu button bound to one difficulty mode: while off it shows its lock and
// ignores taps; while on it shows its label and reports taps.
class DifficultButton final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<engine::GameObject> lockObj;
        engine::Ref<engine::GameObject> labelObj;
        DifficultyEnum difficult = DifficultyEnum::Normal;
        bool isOn = true;
    };

    // Authored fields, given before the component is attached (scene data,
    // AddComponent<T>(settings)).
    void Configure(const Settings& settings);

    // Raised with the button on a tap while it is on.
    engine::Event<void(DifficultButton&)> OnClickEvent;

    DifficultyEnum Difficult() const { return difficult_; }
    bool IsOn() const { return isOn_; }
    void SwitchState(bool state);

protected:
    void OnCreate() override;

private:
    void OnButtonClick();

    engine::Ref<engine::GameObject> lockObj_;
    engine::Ref<engine::GameObject> labelObj_;
    DifficultyEnum difficult_ = DifficultyEnum::Normal;
    bool isOn_ = true;
};

}  // namespace tarnvale
