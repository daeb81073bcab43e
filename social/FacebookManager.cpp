#include "social/FacebookManager.h"

#include "foundation/tools/Console.h"

namespace tarnvale {

void FacebookManager::Init() { initialized_ = true; }

bool FacebookManager::TryLogin(std::string_view place) {
    lastPlace_ = std::string(place);
    if (!IsInitialized()) return false;
    Console::Warning("FacebookManager", "TryLogin()", "no social-network SDK in this build; no login started");
    return false;
}

bool FacebookManager::TryLogout(std::string_view place) {
    lastPlace_ = std::string(place);
    return IsInitialized() && IsLoggedIn();
}

bool FacebookManager::HideLogout() { return false; }

}  // namespace tarnvale
