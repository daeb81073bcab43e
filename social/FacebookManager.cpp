#include "social/FacebookManager.h"

namespace tarnvale {

bool FacebookManager::HideLogout() { return false; }

}  // namespace tarnvale
