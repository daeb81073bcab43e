#pragma once

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"

namespace tarnvale::app {

// Turns its object about the up axis at an authored speed (game time).
class Spinner final : public engine::Component {
public:
    struct Settings {
        float degreesPerSecond = 90.0f;
    };
    void Configure(const Settings& settings) { settings_ = settings; }
    float DegreesPerSecond() const { return settings_.degreesPerSecond; }

protected:
    void OnUpdate() override;

private:
    Settings settings_;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Spinner::Settings, degreesPerSecond)
TARNVALE_REGISTER_COMPONENT(Spinner);

}  // namespace tarnvale::app
