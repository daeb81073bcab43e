/*
 * Gives each subscription a single owner and counts the tokens held; a non-zero id marks a token
 * as held.
 */
#include "platform/engine/Event.h"

#include <atomic>

namespace tarnvale::engine {
namespace {
std::atomic<int> g_liveTokens{0};
}

Subscription::Subscription(std::weak_ptr<detail::EventCoreBase> core, std::uint64_t id)
    : core_(std::move(core)), id_(id) {
    if (id_ != 0) ++g_liveTokens;
}

Subscription::Subscription(Subscription&& other) noexcept
    : core_(std::move(other.core_)), id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Release();
        core_ = std::move(other.core_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void Subscription::Release() {
    if (id_ == 0) return;
    // The lock fails once the event's core is gone; the token is still emptied and uncounted.
    if (auto core = core_.lock()) core->Unsubscribe(id_);
    core_.reset();
    id_ = 0;
    --g_liveTokens;
}

int Subscription::LiveTokens() { return g_liveTokens.load(); }

}  // namespace tarnvale::engine
