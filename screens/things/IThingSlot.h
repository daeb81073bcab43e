#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "items/InventoryType.h"

namespace tarnvale {

namespace ui {
class Sprite;
}  // namespace ui

// A place that shows a thing the player can move (an inventory or a bag slot
// widget, a chest's thing reward): what it holds and how it takes things in
// and out. A widget with no model slot behind it (unbound) answers every read
// with its empty value: no id, kind 0, counts 0, and false for every test,
// IsEmpty included, so nothing is ever dropped into a slot that is not there.
class IThingSlot {
public:
    virtual ~IThingSlot() = default;

    // Counter, icon, backlight (and a bag widget's lock) from the model slot;
    // `immediately` jumps to the end state instead of animating.
    virtual void UpdateSlot(bool immediately) = 0;
    // Empty when the slot holds nothing or is unbound.
    virtual std::string ThingId() const = 0;
    // The kind of the thing held; 0 when empty or unbound.
    virtual InventoryType ThingType() const = 0;
    // The number that could not be added (0: all went in).
    virtual int TryAdd(std::string_view id, int count) = 0;
    // The number that could not be removed (0: all came out).
    virtual int TryRemove(std::string_view id, int count) = 0;
    virtual bool IsSelected() const = 0;
    virtual void SetIsSelected(bool selected) = 0;
    // Whether a thing of that kind may lie here, by its kind alone.
    virtual bool SupportType(InventoryType type) const = 0;
    // Where flying icons land; nullptr when the widget has none.
    virtual ui::Sprite* Icon() const = 0;
    virtual int Count() const = 0;
    // How many things of one id the slot holds; 0 when unbound.
    virtual int Capacity() const = 0;

    // The rest follows from the counts: a bound slot always has room for one
    // at least, so a capacity of 0 is the unbound widget.
    virtual bool IsEmpty() const { return Capacity() > 0 && Count() == 0; }
    virtual bool HaveFreeSpace() const { return Count() < Capacity(); }
    virtual int FreeSpaceCount() const { return Capacity() > Count() ? Capacity() - Count() : 0; }
    virtual bool Contains(std::string_view id) const { return !id.empty() && Count() > 0 && ThingId() == id; }
};

// A screen that owns slot widgets and offers them to the description panel,
// in their on-screen order. The pointers are for the call: the widgets may go
// with the screen's next rebuild.
class IThingSlotSource {
public:
    virtual ~IThingSlotSource() = default;

    virtual std::vector<IThingSlot*> InventorySlots() const = 0;
    virtual std::vector<IThingSlot*> BagSlots() const = 0;
};

}  // namespace tarnvale
