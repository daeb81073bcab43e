/*
 * Builds the sprite names of the map's hero button and passes its clicks on as OnClick. UpdateIcon
 * derives one name from the hero and uses it for both the icon and the button states, while
 * InitSprite takes the button's name from a given sprite and leaves the icon alone.
 */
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
    if (ui::Button* button = settings_.uiButton.Get()) Listen(button->OnClick(), [this] { OnClick_Event(); });
}

void ChooseHeroButtonController::OnClick_Event() { ActionExtension::SafeInvoke(OnClick); }

void ChooseHeroButtonController::SetButtonSprites(const std::string& name) {
    ui::Button* button = settings_.uiButton.Get();
    if (button == nullptr) return;
    button->SetNormalSprite(name);
    // For "mage_button" the pressed state uses "mage_button_pressed", so the atlas needs both
    // sprites.
    button->SetPressedSprite(name + kPressedSuffix);
}

void ChooseHeroButtonController::UpdateIcon(const SelectHeroManager::HeroInfoContainer& newHero) {
    const std::string name = AtlasesManager::GetHeroIconNameBy(newHero.Type()) + kButtonSuffix;
    if (ui::Sprite* icon = settings_.iconHeroSprt.Get()) {
        AtlasesManager* atlases = AtlasesManager::ExistingInstance();
        const ui::AtlasInfo* atlas = atlases != nullptr ? atlases->RGBAbilitiesAtlas() : nullptr;
        // With no atlas found the icon keeps its present one and still takes the new name.
        if (atlas != nullptr) icon->SetAtlas(atlas->name);
        icon->SetSpriteName(name);
        // Follows the name, so that the size is fitted to the new sprite and not to the previous
        // one.
        icon->MakePixelPerfect();
    }
    SetButtonSprites(name);
}

// The sprite's name has to carry the button suffix already, since none is added here.
void ChooseHeroButtonController::InitSprite(const ui::Sprite& sprite) { SetButtonSprites(sprite.SpriteName()); }

}  // namespace tarnvale
