/*
 * Reads the map's motion from the menu on each call, keeping no state of its own, and puts the
 * stage number or star count into hint texts.
 */
#include "adventure/MapHintRules.h"

#include "foundation/tools/TextFormat.h"
#include "screens/UIMenuManager.h"

namespace tarnvale {

bool MapHintRules::MapIsStill() {
    const UIMenuManager* menu = UIMenuManager::ExistingInstance();
    return menu == nullptr || (!menu->GlobalMapIsMoving() && !menu->GlobalMapIsZooming());
}

std::string MapHintRules::LevelMessage(const std::string& text, bool bonusStage, int stageNumber) {
    // Returned before Format, so a placeholder in a bonus text would stay visible.
    if (bonusStage) return text;
    return TextFormat::Format(text, {std::to_string(stageNumber)});
}

std::string MapHintRules::BridgeMessage(const std::string& text, int needStars) {
    return TextFormat::Format(text, {std::to_string(needStars)});
}

}  // namespace tarnvale
