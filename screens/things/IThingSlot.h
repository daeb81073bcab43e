#pragma once

#include <string>
#include <string_view>

namespace tarnvale {

// A slot widget of the shop and hero screens (an inventory or a bag slot):
// what it holds and how it takes things in and out.
class IThingSlot {
public:
    virtual ~IThingSlot() = default;

    // Empty when the slot holds nothing.
    virtual std::string ThingId() const = 0;
    virtual int Count() const = 0;
    virtual int Capacity() const = 0;
    // The number that could not be added.
    virtual int TryAdd(std::string_view id, int count) = 0;
    // The number that could not be removed.
    virtual int TryRemove(std::string_view id, int count) = 0;
};

}  // namespace tarnvale
