#include "profile/LoginUserManageer.h"

#include <nlohmann/json.hpp>

#include "foundation/flow/MenuRequests.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LoginUserManageer::Settings, inputField)
TARNVALE_REGISTER_COMPONENT(LoginUserManageer);

void LoginUserManageer::InitUser() {
    if (!inputField_ || inputField_->Value().empty()) return;
    if (!ActionExtension::SafeInvoke(MenuRequests::NeedShowChooseHero)) {
        Console::Error("LoginUserManageer", "InitUser()", "no menu to show the hero choice");
    }
}

}  // namespace tarnvale
