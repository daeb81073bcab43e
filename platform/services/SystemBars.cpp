/*
 * Each setter stores its bar's flag and raises the shared counter, even when the value stays the
 * same.
 */
#include "platform/services/SystemBars.h"

namespace tarnvale::platform {

void SystemBars::SetStatusBarHidden(bool hidden) {
    statusBarHidden_ = hidden;
    changes_ = changes_.Get() + 1;
}

void SystemBars::SetNavigationBarHidden(bool hidden) {
    navigationBarHidden_ = hidden;
    changes_ = changes_.Get() + 1;
}

}  // namespace tarnvale::platform
