#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace tarnvale {

enum class ArmorType : std::int32_t { None = 0, SuperHard = 1, Hard = 2, Middle = 3, Light = 4 };

// A model's armour as the designers describe it; the fight reads the
// resistances of the class instead.
class ArmorClass final : public engine::Component {
public:
    struct Settings {
        tarnvale::ArmorType armorType = tarnvale::ArmorType::None;
        float physicalAttackResist = 0.01f;
        float magicAttackResist = 0.01f;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    tarnvale::ArmorType ArmorType() const { return settings_.armorType; }
    float PhysicalAttackResist() const { return settings_.physicalAttackResist; }
    float MagicAttackResist() const { return settings_.magicAttackResist; }

protected:
    void OnCreate() override;

private:
    Settings settings_;
};

}  // namespace tarnvale
