#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Assert.h"
#include "platform/engine/Static.h"

namespace tarnvale::engine {

namespace detail {

class EventCoreBase {
public:
    virtual ~EventCoreBase() = default;
    virtual void Unsubscribe(std::uint64_t id) = 0;
};

}  // namespace detail

// The token of one subscription: releasing it (or destroying it) removes the
// handler. Inert when the event was cleared or destroyed first.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCoreBase> core, std::uint64_t id);
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Release(); }

    void Release();
    // True until released (whether or not the event still exists).
    bool IsHeld() const { return id_ != 0; }

    // Tokens held right now, across the whole program: the test fixture
    // checks that none outlives its test.
    static int LiveTokens();

private:
    std::weak_ptr<detail::EventCoreBase> core_;
    std::uint64_t id_ = 0;
};

template <class Signature>
class Event;

namespace detail {

template <class R, class... Args>
class EventCore final : public EventCoreBase {
public:
    using Handler = std::function<R(Args...)>;
    struct Slot {
        std::uint64_t id;
        Handler handler;
        bool removed;
    };

    void Unsubscribe(std::uint64_t id) override {
        auto byId = [](const Slot& s, std::uint64_t v) { return s.id < v; };
        auto it = std::lower_bound(slots.begin(), slots.end(), id, byId);
        if (it != slots.end() && it->id == id && !it->removed) {
            // Only marked: a wave letting go of a thousand handlers one by one
            // must not close the gap a thousand times. The list is compacted
            // once the holes outnumber the rest, and after every raise.
            it->removed = true;
            dirty = true;
            ++holes;
            --live;
            // A raise under way may still be calling it: it goes when the raise settles.
            if (raising > 0) return;
            Handler gone = std::move(it->handler);  // its captures go now, as before
            if (holes * 2 > slots.size()) Compact();
            return;  // `gone` dies here, after the list is consistent again
        }
        auto pit = std::lower_bound(pending.begin(), pending.end(), id, byId);
        if (pit != pending.end() && pit->id == id) {
            pending.erase(pit);
            --live;
        }
    }

    void Compact() {
        std::erase_if(slots, [](const Slot& s) { return s.removed; });
        holes = 0;
        dirty = false;
    }

    void Settle() {
        if (raising > 0) return;
        if (dirty) Compact();
        if (!pending.empty()) {
            for (auto& p : pending) slots.push_back(std::move(p));
            pending.clear();
        }
    }

    std::vector<Slot> slots;    // subscription order (ids ascending)
    std::vector<Slot> pending;  // added during a raise: joins after it
    std::uint64_t nextId = 1;
    std::uint64_t clears = 0;
    std::size_t holes = 0;  // removed slots not yet compacted away
    int raising = 0;
    int live = 0;
    bool dirty = false;
};

// Plain state: an event owned by an object lives and dies with it and is
// known to nobody else.
template <class R, class... Args>
class EventImpl {
public:
    using Core = EventCore<R, Args...>;

    EventImpl() = default;
    ~EventImpl() = default;
    EventImpl(const EventImpl&) = delete;
    EventImpl& operator=(const EventImpl&) = delete;

    template <class F>
    Subscription Subscribe(F&& handler) {
        if (!core_) core_ = std::make_shared<Core>();
        const std::uint64_t id = core_->nextId++;
        typename Core::Slot slot{id, typename Core::Handler(std::forward<F>(handler)), false};
        if (core_->raising > 0) {
            core_->pending.push_back(std::move(slot));
        } else {
            core_->slots.push_back(std::move(slot));
        }
        ++core_->live;
        return Subscription(std::weak_ptr<EventCoreBase>(core_), id);
    }

    // Removes every subscriber; a raise under way stops after the current one.
    void Clear() {
        if (!core_) return;
        ++core_->clears;
        if (core_->raising > 0) {
            for (auto& s : core_->slots) s.removed = true;
            core_->dirty = true;
        } else {
            core_->slots.clear();
            core_->holes = 0;
            core_->dirty = false;
        }
        core_->pending.clear();
        core_->live = 0;
    }

    int SubscriberCount() const { return core_ ? core_->live : 0; }
    bool HasSubscribers() const { return SubscriberCount() > 0; }

protected:
    // Calls every subscriber present when the raise began, in subscription
    // order; `each` receives each result. False when nobody was called.
    template <class Each, class... A>
    bool RaiseWith(Each&& each, A&&... args) {
        TV_ASSERT(OnMainThread(), "an engine event was raised off the main thread");
        if (!core_ || core_->slots.empty()) return false;
        std::shared_ptr<Core> core = core_;  // keeps the slots alive if the event goes away
        const std::size_t count = core->slots.size();
        const std::uint64_t clears = core->clears;
        bool called = false;
        ++core->raising;
        for (std::size_t i = 0; i < count; ++i) {
            if (core->clears != clears) break;
            auto& slot = core->slots[i];
            if (slot.removed) continue;
            called = true;
            if constexpr (std::is_void_v<R>) {
                slot.handler(args...);
            } else {
                each(slot.handler(args...));
            }
        }
        --core->raising;
        core->Settle();
        return called;
    }

    std::shared_ptr<Core> core_;
};

}  // namespace detail

// The one multicast type. Main thread only. An instance event (a button's
// click list, a component's callbacks) is plain; class-level events are
// StaticEvent, below.
template <class... Args>
class Event<void(Args...)> : public detail::EventImpl<void, Args...> {
public:
    template <class... A>
    bool Raise(A&&... args) {
        return this->RaiseWith([] {}, std::forward<A>(args)...);
    }
};

// The value-returning form: the result of the last subscriber called, or
// nothing when none was.
template <class R, class... Args>
class Event<R(Args...)> : public detail::EventImpl<R, Args...> {
public:
    template <class... A>
    std::optional<R> Raise(A&&... args) {
        std::optional<R> last;
        this->RaiseWith([&last](R&& value) { last = std::move(value); }, std::forward<A>(args)...);
        return last;
    }
};

// A class-level event: `static inline engine::StaticEvent<void()> OnStartGame;`.
// The same interface as Event (and usable wherever an Event is asked for,
// Listen included), and every fresh runtime clears it with the other
// class-level state.
template <class Signature>
class StaticEvent final : public Event<Signature>, public detail::ResettableNode {
public:
    StaticEvent() = default;
    void ResetToInitial() override { this->Clear(); }
};

}  // namespace tarnvale::engine
