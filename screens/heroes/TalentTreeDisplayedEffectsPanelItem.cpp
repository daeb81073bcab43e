/*
 * Fills one effect row with the effect's icon and localized name, then shows or hides the row by
 * whether the effect is active.
 */
#include "screens/heroes/TalentTreeDisplayedEffectsPanelItem.h"

#include <nlohmann/json.hpp>

#include "combat/IDisplayedEffect.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "profile/LocalizationExtentions.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(TalentTreeDisplayedEffectsPanelItem::Settings, iconSprt, nameLbl)
TARNVALE_REGISTER_COMPONENT(TalentTreeDisplayedEffectsPanelItem);

void TalentTreeDisplayedEffectsPanelItem::Init(IDisplayedEffect& targetEffect) {
    SetEffect(targetEffect);
    // Icon and name are filled for an inactive effect too, so a hidden row already holds the right
    // content when it is shown.
    if (ui::Sprite* icon = settings_.iconSprt.Get()) icon->SetSpriteName(targetEffect.EffectIconName());
    if (ui::Label* name = settings_.nameLbl.Get())
        name->SetText(LocalizationExtentions::Localized(targetEffect.EffectName()));
    if (targetEffect.EffectIsActive()) {
        Show();
    } else {
        Hide();
    }
}

}  // namespace tarnvale
