#include "levels/GamePersonInfoPanelControl.h"

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(GamePersonInfoPanelControl);

void GamePersonInfoPanelControl::ShowInfo(GamePerson* person, const std::string& text, const engine::Color& colour) {
    ActionExtension::SafeInvoke(OnShowInfo, person, text, colour);
}

}  // namespace tarnvale
