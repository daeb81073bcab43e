/*
 * Keeps one shared list of focus owners, with the back of the vector as the top. A push checks the
 * owner, removes its earlier entry and then inserts it, so an owner is held at most once. Entries
 * whose component is gone are swept out by pushes, pops and the reads of top and depth.
 */
#include "combat/InputFocus.h"

#include <algorithm>

#include "foundation/tools/Console.h"

namespace tarnvale {

bool InputFocusStack::CanHold(engine::Component& owner) {
    if (owner.IsRetired()) {
        Console::Error("InputFocusStack", "Push()", "a destroyed component is not pushed");
        return false;
    }
    if (dynamic_cast<InputFocus*>(&owner) == nullptr) {
        Console::Error("InputFocusStack", "Push()", owner.Name(), "takes no touches; not pushed");
        return false;
    }
    return true;
}

bool InputFocusStack::Push(engine::Component& owner) {
    if (!CanHold(owner)) return false;
    // Removing first makes a repeated push a move: with A, B, C from bottom to top, pushing A
    // gives B, C, A.
    Pop(owner);
    entries_->emplace_back(&owner);
    return true;
}

bool InputFocusStack::PushAtBottom(engine::Component& owner) {
    if (!CanHold(owner)) return false;
    Pop(owner);
    entries_->emplace(entries_->begin(), &owner);
    return true;
}

void InputFocusStack::Pop(const engine::Component& owner) {
    std::erase_if(entries_.Get(),
                  [&owner](const engine::Ref<engine::Component>& entry) { return !entry || entry.Get() == &owner; });
}

bool InputFocusStack::Holds(const engine::Component& owner) {
    const auto& entries = entries_.Get();
    return std::any_of(entries.begin(), entries.end(),
                       [&owner](const engine::Ref<engine::Component>& entry) { return entry.Get() == &owner; });
}

void InputFocusStack::DropGone() {
    std::erase_if(entries_.Get(), [](const engine::Ref<engine::Component>& entry) { return !entry; });
}

engine::Component* InputFocusStack::TopOwner() {
    DropGone();
    return entries_->empty() ? nullptr : entries_->back().Get();
}

// The cast of a null pointer gives null, so an empty stack needs no separate test.
InputFocus* InputFocusStack::Top() { return dynamic_cast<InputFocus*>(TopOwner()); }

int InputFocusStack::Depth() {
    DropGone();
    return static_cast<int>(entries_->size());
}

}  // namespace tarnvale
