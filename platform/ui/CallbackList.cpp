#include "platform/ui/CallbackList.h"

#include <algorithm>
#include <utility>

namespace tarnvale::ui {

int CallbackList::Add(std::function<void()> callback) {
    if (!callback) return 0;
    entries_.push_back(Entry{nextId_, false, {}, std::move(callback)});
    return nextId_++;
}

int CallbackList::Add(engine::Component& owner, std::function<void()> callback) {
    if (!callback) return 0;
    entries_.push_back(Entry{nextId_, true, engine::Ref<engine::Component>(owner), std::move(callback)});
    return nextId_++;
}

bool CallbackList::Remove(int id) {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

void CallbackList::Clear() {
    entries_.clear();
    ++clears_;
}

void CallbackList::Invoke() {
    if (entries_.empty()) return;
    // By id, not by position: a callback may add, remove or clear entries.
    std::vector<int> ids;
    ids.reserve(entries_.size());
    for (const Entry& e : entries_) ids.push_back(e.id);
    const int clears = clears_;
    for (int id : ids) {
        if (clears_ != clears) return;
        const auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
        if (it == entries_.end()) continue;
        if (it->owned && !it->owner) continue;
        const std::function<void()> call = it->callback;  // the entry may go while it runs
        call();
    }
}

}  // namespace tarnvale::ui
