#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"

namespace tarnvale {

// A multicast event of the socket.io client. Unlike engine::Event it may be
// raised on any thread (the socket's, the watchdog's, the main thread), so it
// guards its list and calls a snapshot outside the lock. A handler removed
// while another thread raises may still be called by that raise.
template <class... Args>
class ClientEvent {
public:
    using Handler = std::function<void(Args...)>;

    ClientEvent() : core_(std::make_shared<Core>()) {}
    ClientEvent(const ClientEvent&) = delete;
    ClientEvent& operator=(const ClientEvent&) = delete;

    engine::Subscription Subscribe(Handler handler) {
        std::lock_guard lock(core_->mutex);
        const std::uint64_t id = core_->nextId++;
        core_->slots.push_back({id, std::make_shared<const Handler>(std::move(handler))});
        return engine::Subscription(std::weak_ptr<engine::detail::EventCoreBase>(core_), id);
    }

    // False when nobody was subscribed.
    bool Raise(Args... args) const {
        std::vector<std::shared_ptr<const Handler>> snapshot;
        {
            std::lock_guard lock(core_->mutex);
            snapshot.reserve(core_->slots.size());
            for (const auto& slot : core_->slots) {
                snapshot.push_back(slot.handler);
            }
        }
        for (const auto& handler : snapshot) {
            if (*handler) {
                (*handler)(args...);
            }
        }
        return !snapshot.empty();
    }

    int SubscriberCount() const {
        std::lock_guard lock(core_->mutex);
        return static_cast<int>(core_->slots.size());
    }

    void Clear() {
        std::lock_guard lock(core_->mutex);
        core_->slots.clear();
    }

private:
    struct Slot {
        std::uint64_t id;
        std::shared_ptr<const Handler> handler;
    };
    struct Core final : engine::detail::EventCoreBase {
        void Unsubscribe(std::uint64_t id) override {
            std::lock_guard lock(mutex);
            std::erase_if(slots, [id](const Slot& slot) { return slot.id == id; });
        }
        mutable std::mutex mutex;
        std::vector<Slot> slots;
        std::uint64_t nextId = 1;
    };

    std::shared_ptr<Core> core_;
};

}  // namespace tarnvale
