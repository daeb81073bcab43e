/*
 * Shows the icon and name of the hero that heroNumber picks, and raises OnClickEvent with itself
 * when OnClick runs. OnStart fetches the hero through HeroInfo, which keeps it for later calls;
 * with no hero, the sprite and label stay as they are.
 */
#include "screens/shop/FirstPanelButton.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "profile/AtlasesManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(FirstPanelButton::Settings, iconSprt, nameLbl, heroNumber)
TARNVALE_REGISTER_COMPONENT(FirstPanelButton);

SelectHeroManager::HeroInfoContainer* FirstPanelButton::HeroInfo() {
    if (heroInfo_ == nullptr) {
        const SelectHeroManager* heroes = SelectHeroManager::ExistingInstance();
        if (heroes == nullptr) return nullptr;
        const auto list = heroes->Heroes();
        const int index = settings_.heroNumber;
        // In a list of 4 heroes, 0 to 3 pass while -1 and 4 give nullptr. A failed lookup is not
        // kept, so the next call tries again.
        if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
        heroInfo_ = list[static_cast<std::size_t>(index)];
    }
    return heroInfo_.get();
}

void FirstPanelButton::OnStart() {
    const SelectHeroManager::HeroInfoContainer* hero = HeroInfo();
    if (hero == nullptr) return;
    if (ui::Sprite* icon = settings_.iconSprt.Get())
        icon->SetSpriteName(AtlasesManager::GetHeroIconNameBy(hero->Type()));
    if (ui::Label* name = settings_.nameLbl.Get()) name->SetText(hero->HeroName());
}

void FirstPanelButton::OnClick() { (void)ActionExtension::SafeInvoke(OnClickEvent, *this); }

}  // namespace tarnvale
