#pragma once

#include <cstdint>

namespace tarnvale {

// The ordinary attack (also the type of passive abilities) and the three abilities.
enum class AttackTypeEnum : std::int32_t { Default = 0, First = 1, Second = 2, Third = 3 };

// What a unit asks of its model's animation.
class IAnimation {
public:
    virtual ~IAnimation() = default;
    virtual bool Attack(AttackTypeEnum type) = 0;
    virtual void Death() = 0;
    virtual void Reset() = 0;
    virtual void TurnOnStun() = 0;
    virtual void TurnOffStun() = 0;
};

}  // namespace tarnvale
