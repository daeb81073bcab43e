#pragma once

#include <string>

namespace tarnvale {

// Anything the screens show with a name, a description, a short text and an icon.
class IInfo {
public:
    virtual ~IInfo() = default;
    virtual std::string Name() const = 0;
    virtual std::string Description() const = 0;
    virtual std::string ShortInfo() const = 0;
    virtual std::string IconName() const = 0;
};

}  // namespace tarnvale
