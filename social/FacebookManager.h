#pragma once

#include <string>

#include "foundation/tools/SingletonComponent.h"

namespace tarnvale {

// The social-network login. For now there is never a login: nothing is
// cached, nobody is logged in and the loaded profile is empty. The SDK,
// the login cache and the profile come with the social network.
class FacebookManager final : public SingletonComponent<FacebookManager> {
public:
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
};

}  // namespace tarnvale
