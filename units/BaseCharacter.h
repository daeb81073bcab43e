#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

// What the designers attach to a hero or neutral model: its class template,
// its view object and its sensor range. Nothing in the fight reads them.
class BaseCharacter : public engine::Component {
public:
    struct Settings {
        engine::TemplateRef preferencesLink;
        engine::Ref<engine::GameObject> modelView;
        float sensorDetectRange = 0;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    const engine::TemplateRef& PreferencesLink() const { return settings_.preferencesLink; }
    engine::GameObject* ModelView() const { return settings_.modelView.Get(); }
    float SensorDetectRange() const { return settings_.sensorDetectRange; }

private:
    Settings settings_;
};

class HeroCharacter final : public BaseCharacter {};
class NeutralCharacter final : public BaseCharacter {};

}  // namespace tarnvale
