/*
 * Lets a component manage its own subscriptions and message receivers, and passes enable and
 * routine requests on to RuntimeAccess. Keep stores a token under a fresh key and returns a handle
 * carrying only that key; Drop and IsListening find the token again through FindHeld.
 */
#include "platform/engine/Component.h"

#include <algorithm>
#include <atomic>

#include "platform/engine/RuntimeAccess.h"

namespace tarnvale::engine {

namespace detail {
int NextComponentTypeId() {
    // Ids only need to be distinct within the program; 0 means "not added".
    static std::atomic<int> next{0};
    return ++next;
}
}  // namespace detail

Component::~Component() = default;

const std::string& Component::Name() const { return gameObject_->Name(); }

void Component::SetEnabled(bool enabled) {
    TV_ASSERT(!removing_, "SetEnabled on a component that was already destroyed");
    detail::RuntimeAccess::SetComponentEnabled(*this, enabled);
}

// The object is asked last, so a disabled or retired component answers without touching
// gameObject_.
bool Component::CanRun() const { return enabled_ && !removing_ && gameObject_->ActiveInHierarchy(); }

void Component::StartRoutine(Routine routine) {
    TV_ASSERT(!removing_, "StartRoutine on a component that was already destroyed");
    detail::RuntimeAccess::StartRoutine(*this, std::move(routine));
}

// Walks the linked list on each call, so its cost grows with the number of routines.
int Component::RoutineCount() const {
    int count = 0;
    for (Routine::Handle h = routines_; h; h = h.promise().nextOfOwner) ++count;
    return count;
}

void Component::StopAllRoutines() {
    TV_ASSERT(!removing_, "StopAllRoutines on a component that was already destroyed");
    detail::RuntimeAccess::StopRoutines(*this);
}

ListenHandle Component::Keep(Subscription token) {
    TV_ASSERT(!removing_, "Keep on a component that was already destroyed");
    // Counting starts at 1, which leaves 0 to mean an empty handle.
    const std::uint32_t key = nextListenKey_++;
    subscriptions_.push_back({std::move(token), key});
    return ListenHandle(key);
}

const Component::Held* Component::FindHeld(std::uint32_t key) const {
    if (key == 0) return nullptr;
    auto it = std::lower_bound(subscriptions_.begin(), subscriptions_.end(), key,
                               [](const Held& held, std::uint32_t k) { return held.key < k; });
    // The search may stop at a later key: with 1, 3 and 4 held, looking for 2 lands on 3, and this
    // comparison turns that into nullptr.
    return it != subscriptions_.end() && it->key == key ? &*it : nullptr;
}

void Component::Drop(ListenHandle& handle) {
    const Held* held = FindHeld(handle.key_);
    // The caller's handle ends up empty even when its subscription was already gone.
    handle = ListenHandle();
    if (held == nullptr) return;
    // Out of the list first: releasing never reaches back into it.
    Subscription token = std::move(subscriptions_[static_cast<std::size_t>(held - subscriptions_.data())].token);
    // Erasing keeps the remaining keys in order, which the binary search in FindHeld relies on.
    subscriptions_.erase(subscriptions_.begin() + (held - subscriptions_.data()));
    token.Release();
}

bool Component::IsListening(const ListenHandle& handle) const { return FindHeld(handle.key_) != nullptr; }

void Component::AddMessageReceiver(std::string name, std::function<void()> receiver) {
    TV_ASSERT(!removing_, "AddMessageReceiver on a component that was already destroyed");
    // Allocated with the first receiver; a repeated name adds another entry and replaces nothing.
    if (!receivers_) receivers_ = std::make_unique<std::vector<Receiver>>();
    receivers_->push_back({std::move(name), std::move(receiver)});
}

}  // namespace tarnvale::engine
