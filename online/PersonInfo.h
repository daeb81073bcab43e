#pragma once

#include <algorithm>
#include <cstdint>

#include "combat/PersonType.h"
#include "platform/engine/Math.h"

namespace tarnvale {

// The mirror of one of the opponent's persons in a player-against-player
// game: what the server last relayed about it. The bars read the derived
// fractions, which never divide by a maximum below 1.
class PersonInfo final {
public:
    PersonInfo(std::int64_t idArg, PersonType typeArg) : id(idArg), type(typeArg) {}

    // Each from 0 to 1.
    float Health() const { return Fraction(health, maxHealth); }
    float Mana() const { return Fraction(mana, maxMana); }
    float Experience() const { return Fraction(experience, experienceToNextLevel); }

    std::int64_t id = 0;
    PersonType type = PersonType::None;
    engine::Vector3 position{0.0f, 0.0f, 0.0f};
    std::int32_t health = 1;
    std::int32_t maxHealth = 1;
    std::int32_t mana = 1;
    std::int32_t maxMana = 1;
    std::int32_t experience = 1;
    std::int32_t experienceToNextLevel = 1;
    std::int32_t level = 1;
    bool isDeath = false;

private:
    // The maximum is taken on the integers, so 0 or less counts as 1.
    static float Fraction(std::int32_t value, std::int32_t maximum) {
        return std::clamp(static_cast<float>(value) / static_cast<float>(std::max(1, maximum)), 0.0f, 1.0f);
    }
};

}  // namespace tarnvale
