#pragma once

#include "platform/engine/Static.h"

namespace tarnvale::platform {

// The phone's status and navigation bars, as state a test can read.
class SystemBars {
public:
    static bool StatusBarHidden() { return statusBarHidden_.Get(); }
    static bool NavigationBarHidden() { return navigationBarHidden_.Get(); }
    static void SetStatusBarHidden(bool hidden);
    static void SetNavigationBarHidden(bool hidden);
    // Every change of either bar, counted.
    static int Changes() { return changes_.Get(); }

private:
    static inline engine::Static<bool> statusBarHidden_{false};
    static inline engine::Static<bool> navigationBarHidden_{false};
    static inline engine::Static<int> changes_{0};
};

}  // namespace tarnvale::platform
