#pragma once

#include <string>

namespace tarnvale {

// What the hero's effect strip shows for one entry: an icon, whether it is
// lit now, and the localisation key of its name.
class IDisplayedEffect {
public:
    virtual ~IDisplayedEffect() = default;
    virtual std::string EffectIconName() const = 0;
    [[nodiscard]] virtual bool EffectIsActive() const = 0;
    virtual std::string EffectName() const = 0;
};

}  // namespace tarnvale
