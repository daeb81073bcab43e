#pragma once

#include <string>
#include <string_view>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Static.h"

namespace tarnvale {

// The social-network login. For now there is never a login: the stand-in
// SDK initialises at once, nobody is logged in and the loaded profile is
// empty. The SDK, the login cache and the profile come with the social network.
class FacebookManager final : public SingletonComponent<FacebookManager> {
public:
    // Raised after a login or logout has finished.
    static inline engine::StaticEvent<void()> OnLoginStatusChanged;

    // Starts the SDK's initialisation once.
    static void Init();
    static bool IsInitialized() { return initialized_.Get(); }
    static bool IsLoggedIn() { return false; }
    // Both record the place; false when nothing was started.
    static bool TryLogin(std::string_view place);
    static bool TryLogout(std::string_view place);
    // Where the last login or logout was asked from.
    static const std::string& LastPlace() { return lastPlace_.Get(); }

    // Forgets the cached login and logs out silently; true when it logged out.
    bool HideLogout();

    // From the loaded social profile; empty when absent.
    const std::string& MyUserFirstName() const { return myUserFirstName_; }
    const std::string& MyUserLastName() const { return myUserLastName_; }
    const std::string& MyLocationCountry() const { return myLocationCountry_; }

private:
    std::string myUserFirstName_;
    std::string myUserLastName_;
    std::string myLocationCountry_;

    static inline engine::Static<bool> initialized_{false};
    static inline engine::Static<std::string> lastPlace_{};
};

}  // namespace tarnvale
