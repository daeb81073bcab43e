#pragma once

#include "platform/engine/Event.h"

namespace tarnvale {

// What the profile's own panels ask of the menu: they sit below the menu's
// screens and cannot name its manager. The menu manager listens while it
// lives; a request with no menu to hear it is dropped.
class MenuRequests final {
public:
    static inline engine::StaticEvent<void()> NeedShowSelectProfile;
    static inline engine::StaticEvent<void()> NeedShowChooseHero;
    static inline engine::StaticEvent<void()> NeedShowPrevious;
};

}  // namespace tarnvale
