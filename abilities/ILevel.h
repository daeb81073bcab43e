#pragma once

#include <string>

namespace tarnvale {

// Anything the talent screens level: abilities and talent nodes.
class ILevel {
public:
    virtual ~ILevel() = default;
    virtual int Level() const = 0;
    virtual int MaxLevel() const = 0;
    [[nodiscard]] virtual bool IsAvailableToLevelUp() const = 0;
    virtual std::string LevelData() const = 0;
    virtual void LevelUp() = 0;
    virtual void LevelDowngrade() = 0;
};

}  // namespace tarnvale
