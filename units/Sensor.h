#pragma once

#include <string>
#include <vector>

#include "combat/PersonType.h"
#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Math.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace tarnvale {

class GamePerson;

// A unit's named sensing sphere: the persons of the wanted kinds inside it,
// in sight and visible. A mind finds its sensors by name.
class Sensor : public CachedComponent {
public:
    struct Settings {
        std::string sensorName = "Sensor";
        int mask = engine::Physics::kAllLayers;
        float range = 3;
        // No layer blocks the sight unless the data names some.
        int lineOfSightObstacleMask = 0;
    };
    void Configure(const Settings& settings) {
        sensorName_ = settings.sensorName;
        mask_ = settings.mask;
        range_ = settings.range;
        lineOfSightObstacleMask_ = settings.lineOfSightObstacleMask;
    }

    virtual const std::string& SensorName() const { return sensorName_; }
    void SetSensorName(std::string name) { sensorName_ = std::move(name); }
    virtual float Range() const { return range_; }
    virtual void SetRange(float range) { range_ = range; }
    virtual int Mask() const { return mask_; }
    virtual void SetMask(int mask) { mask_ = mask; }
    virtual int LineOfSightObstacleMask() const { return lineOfSightObstacleMask_; }
    void SetLineOfSightObstacleMask(int mask) { lineOfSightObstacleMask_ = mask; }
    [[nodiscard]] bool InvisibleMode() const { return invisibleMode_; }
    // Follows the owner's invisibility.
    void SwitchInvisibleMode(bool on) { invisibleMode_ = on; }
    engine::Color SensorColor() const { return color_; }

    // The sensor's position now; kept as the last centre.
    virtual engine::Vector3 Center();

    // The persons of the wanted kinds that the sensor sees now. The list is
    // the sensor's own, refilled by the next check: a caller that keeps it
    // keeps a copy, which then stays as it was.
    virtual const std::vector<engine::Ref<GamePerson>>& Check(PersonType personType);

    // The sight ray runs the sensor's full range, so an obstacle behind the
    // target but within range blocks it too.
    [[nodiscard]] virtual bool CheckLineOfSight(engine::Transform& target);
    virtual bool CheckLineOfSight(const engine::Vector3& point);

    const std::vector<engine::Ref<engine::Collider>>& Colliders() const { return colliders_; }
    const std::vector<engine::Ref<GamePerson>>& Persons() const { return persons_; }

protected:
    void OnDestroy() override;
    // Walks persons_ from the last to the first and drops each one out of
    // sight or invisible: the registry-fed kinds do their own range test.
    void DropUnseenPersons();

    std::vector<engine::Ref<GamePerson>> persons_;

private:
    // What a check reads comes first, next to the persons found.
    float range_ = 3;
    int lineOfSightObstacleMask_ = 0;
    engine::Vector3 center_{0, 0, 0};
    bool invisibleMode_ = false;
    int mask_ = engine::Physics::kAllLayers;
    engine::Color color_{1, 1, 1, 1};
    std::string sensorName_ = "Sensor";
    std::vector<engine::Ref<engine::Collider>> colliders_;
};

}  // namespace tarnvale
