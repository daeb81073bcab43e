#pragma once

#include "platform/engine/Component.h"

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

}  // namespace tarnvale::app
