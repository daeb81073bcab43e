/*
 * Repaints one ability's icon when the hero page refreshes and turns a tap into OnSelectAbility,
 * which carries no data about the ability.
 */
#include "screens/heroes/ChooseHeroAbilityItem.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "screens/heroes/TalentTreeAbilityParameterIcon.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(ChooseHeroAbilityItem::Settings, icon)
TARNVALE_REGISTER_COMPONENT(ChooseHeroAbilityItem);

void ChooseHeroAbilityItem::Select(engine::GameObject&) { ActionExtension::SafeInvoke(OnSelectAbility); }

void ChooseHeroAbilityItem::UpdateItem(HeroType, const std::string& iconName, bool isUnlocked) {
    ui::Sprite* icon = settings_.icon.Get();
    if (icon == nullptr) return;
    // The atlas is chosen before the name, so the name applies to the coloured or grey atlas now
    // in use. The hero type plays no part in the look.
    TalentTreeAbilityParameterIcon::PaintAtlas(*icon, isUnlocked);
    icon->SetSpriteName(iconName);
}

}  // namespace tarnvale
