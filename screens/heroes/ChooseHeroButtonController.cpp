#include "screens/heroes/ChooseHeroButtonController.h"

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/AtlasCatalogue.h"
#include "platform/ui/Button.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Sprite.h"
#include "profile/AtlasesManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(ChooseHeroButtonController::Settings, uiButton, iconHeroSprt)
TARNVALE_REGISTER_COMPONENT(ChooseHeroButtonController);

void ChooseHeroButtonController::OnCreate() {
    if (ui::Button* button = settings_.uiButton.Get()) {
        Listen(button->OnClick(), [this] { (void)ActionExtension::SafeInvoke(OnClick); });
    }
}

void ChooseHeroButtonController::UpdateIcon(const SelectHeroManager::HeroInfoContainer& newHero) {
    const std::string name = AtlasesManager::GetHeroIconNameBy(newHero.Type()) + "_button";
    if (ui::Sprite* icon = settings_.iconHeroSprt.Get()) {
        if (AtlasesManager* atlases = AtlasesManager::ExistingInstance()) {
            if (const ui::AtlasInfo* atlas = atlases->RGBAbilitiesAtlas()) icon->SetAtlas(atlas->name);
        }
        icon->SetSpriteName(name);
        icon->MakePixelPerfect();
    }
    if (ui::Button* button = settings_.uiButton.Get()) {
        button->SetNormalSprite(name);
        button->SetPressedSprite(name + "_pressed");
    }
}

}  // namespace tarnvale
