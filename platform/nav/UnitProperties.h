#pragma once

#include "platform/nav/GridLayout.h"

namespace tarnvale::nav {

// What a grid query needs to know about the unit it answers for. The unit
// component answers for itself; callers without a unit at hand bring their
// own (every attribute, say).
class UnitProperties {
public:
    virtual ~UnitProperties() = default;
    virtual float Radius() const = 0;
    virtual AttributeMask Attributes() const = 0;
};

// Plain values, for queries made on no unit's behalf.
class FixedUnitProperties final : public UnitProperties {
public:
    explicit FixedUnitProperties(AttributeMask attributes = kAllAttributes, float radius = 0.5f)
        : attributes_(attributes), radius_(radius) {}
    float Radius() const override { return radius_; }
    AttributeMask Attributes() const override { return attributes_; }

private:
    AttributeMask attributes_;
    float radius_;
};

}  // namespace tarnvale::nav
