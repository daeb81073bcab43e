#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tarnvale {

// How large and bright the fog's reveal point of a minimap marker is; sits
// on the marker's template. The reveal point hands in what to call when the
// values change.
class FogOfWarPointPreferences : public engine::Component {
public:
    using ValueChanged = std::function<void(FogOfWarPointPreferences&)>;

    virtual engine::Color PointColor() const { return pointColor_; }
    virtual float PointRadius() const = 0;
    virtual float PointGlow() const = 0;
    virtual void Init(ValueChanged changedCallback) { valueChanged_ = std::move(changedCallback); }

    static constexpr float kMaxRadius = 0.5f;
    static constexpr float kMaxGlow = 1.0f;

protected:
    void SetPointColor(const engine::Color& color) { pointColor_ = color; }
    const ValueChanged& Callback() const { return valueChanged_; }

private:
    engine::Color pointColor_{1, 1, 1, 1};
    ValueChanged valueChanged_;
};

}  // namespace tarnvale
