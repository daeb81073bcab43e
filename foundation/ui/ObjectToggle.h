#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/ui/TwoStateToggle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

// Shows one of two objects: the active one exactly while toggled.
class ObjectToggle final : public TwoStateToggle {
public:
    struct Settings : TwoStateToggle::Settings {
        engine::Ref<engine::GameObject> normalState{};
        engine::Ref<engine::GameObject> activeState{};
    };
    void Configure(const Settings& settings);

    engine::GameObject* NormalState() const { return normalState_.Get(); }
    engine::GameObject* ActiveState() const { return activeState_.Get(); }
    // Switches to `toggle` once `delay` seconds of real time have passed; a
    // second call before then replaces the first.
    void SetToggleAfter(float delay, bool toggle) { ScheduleToggle(delay, toggle); }

protected:
    void Apply(bool toggle) override;

private:
    engine::Ref<engine::GameObject> normalState_{};
    engine::Ref<engine::GameObject> activeState_{};
};

TARNVALE_UI_DECLARE_SETTINGS(ObjectToggle::Settings);

}  // namespace tarnvale
