#include "profile/LoginUserManageer.h"

#include <nlohmann/json.hpp>

#include "foundation/flow/MenuManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LoginUserManageer::Settings, inputField)
TARNVALE_REGISTER_COMPONENT(LoginUserManageer);

void LoginUserManageer::InitUser() {
    if (!inputField_ || inputField_->Value().empty()) return;
    if (MenuManager* menu = MenuManager::Instance()) menu->OnShowChooseHero();
}

}  // namespace tarnvale
