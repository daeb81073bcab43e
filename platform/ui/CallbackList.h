#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace tarnvale::ui {

// A list of callbacks the toolkit calls on an occurrence (a tween finishing).
// An entry added for an owner is skipped once the owner is destroyed, so a
// callback never reaches a component that is gone.
class CallbackList {
public:
    // Returns the entry's id (for Remove).
    int Add(std::function<void()> callback);
    int Add(engine::Component& owner, std::function<void()> callback);
    // False when no entry has the id.
    bool Remove(int id);
    void Clear();
    int Count() const { return static_cast<int>(entries_.size()); }

    // Calls the entries present when the call began, in the order they were
    // added. An entry removed meanwhile is skipped; a Clear stops the call.
    void Invoke();

private:
    struct Entry {
        int id;
        bool owned;
        engine::Ref<engine::Component> owner;
        std::function<void()> callback;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
    int clears_ = 0;
};

}  // namespace tarnvale::ui
