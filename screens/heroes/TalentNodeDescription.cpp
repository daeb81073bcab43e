/*
 * Fills the widgets of a talent node's description from its level and info, and decides from the
 * level and the caller's canUpgrade whether the upgrade button shows.
 */
#include "screens/heroes/TalentNodeDescription.h"

#include "abilities/IInfo.h"
#include "abilities/ILevel.h"
#include "foundation/ui/AncherToggle.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "screens/heroes/TalentTreeAbilityParameterIcon.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

bool TalentNodeDescription::Draw(const Widgets& widgets, ILevel& level, IInfo& info, bool canUpgrade) {
    if (widgets.icon != nullptr) widgets.icon->UpdateIcon(level, info, SelectHeroManager::SelectedHeroType());
    // All three conditions must hold: a node at level 3 of 3 hides the button even when canUpgrade
    // is true, and one at 2 of 3 shows it only if the node itself is also available.
    const bool upgradable = level.IsAvailableToLevelUp() && canUpgrade && level.Level() != level.MaxLevel();
    if (widgets.upgrade != nullptr) widgets.upgrade->GetGameObject().SetActive(upgradable);
    if (widgets.toggle != nullptr) widgets.toggle->SetIsToggle(upgradable);
    if (widgets.name != nullptr) widgets.name->SetText(info.Name());
    if (widgets.description != nullptr) widgets.description->SetText(info.Description());
    if (widgets.shortInfo != nullptr) widgets.shortInfo->SetText(info.ShortInfo());
    return upgradable;
}

bool TalentNodeDescription::UpgradeShown(const ui::Button* upgrade) {
    // Reads back the button's own active flag, the one Draw sets, so no separate state has to be
    // kept in step; a missing button counts as not shown.
    return upgrade != nullptr && upgrade->GetGameObject().ActiveSelf();
}

}  // namespace tarnvale
