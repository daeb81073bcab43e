/*
 * Answers a navigation query with fixed values in place of a real unit: a radius of 0.5, a height
 * of 1 and a position at the origin. The caller chooses the attribute mask through Create, while
 * height limits, selection and determination can be set afterwards and are only stored and read
 * back here.
 */
#pragma once

#include <cstdint>

#include "platform/engine/Math.h"
#include "platform/nav/UnitProperties.h"

namespace tarnvale {

// How steep, high and deep a unit may walk.
struct HeightNavigationCapability {
    float maxSlopeAngle = 0;
    float maxClimbHeight = 0;
    float maxDropHeight = 0;
};

// Unit properties for walkable-cell queries that have no unit at hand.
class EmptyUnitProperties final : public nav::UnitProperties {
public:
    // A default-built object has mask 0 and determination 0; Create returns one by value with the
    // given mask and determination 1.
    static EmptyUnitProperties Create(nav::AttributeMask mask) {
        EmptyUnitProperties properties;
        properties.mask_ = mask;
        properties.determination_ = 1;
        return properties;
    }

    float Radius() const override { return 0.5f; }
    nav::AttributeMask Attributes() const override { return mask_; }
    float FieldOfView() const { return 200; }
    float GroundOffset() const { return 0; }
    float BaseToPositionOffset() const { return 0; }
    float Height() const { return 1; }
    engine::Vector3 BasePosition() const { return {0, 0, 0}; }
    engine::Vector3 Position() const { return {0, 0, 0}; }
    [[nodiscard]] bool IsSelectable() const { return false; }
    // Nothing to work out, since the base position is a constant.
    void RecalculateBasePosition() {}
    void MarkSelectPending(bool /*pending*/) {}

    HeightNavigationCapability HeightNavigation() const { return heightNavigation_; }
    void SetHeightNavigation(const HeightNavigationCapability& capability) { heightNavigation_ = capability; }
    [[nodiscard]] bool IsSelected() const { return isSelected_; }
    void SetIsSelected(bool selected) { isSelected_ = selected; }
    std::int32_t Determination() const { return determination_; }
    void SetDetermination(std::int32_t determination) { determination_ = determination; }

private:
    nav::AttributeMask mask_ = 0;
    HeightNavigationCapability heightNavigation_;
    bool isSelected_ = false;
    std::int32_t determination_ = 0;
};

}  // namespace tarnvale
