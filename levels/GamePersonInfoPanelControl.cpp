#include "levels/GamePersonInfoPanelControl.h"

#include "foundation/tools/ActionExtension.h"

namespace tarnvale {

void GamePersonInfoPanelControl::ShowInfo(GamePerson* person, const std::string& text, const engine::Color& colour) {
    ActionExtension::SafeInvoke(OnShowInfo, person, text, colour);
}

}  // namespace tarnvale
