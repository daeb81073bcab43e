/*
 * Looks up one texture by its key when the object is created and sets its path on the texture
 * widget beside it, then empties the widget on destruction.
 */
#include "profile/UITextureInitializer.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/AtlasCatalogue.h"
#include "platform/ui/TextureWidget.h"
#include "profile/AtlasesManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UITextureInitializer::Settings, textureKey)
TARNVALE_REGISTER_COMPONENT(UITextureInitializer);

void UITextureInitializer::OnCreate() {
    ui::TextureWidget* widget = GetComponent<ui::TextureWidget>();
    AtlasesManager* atlases = AtlasesManager::Instance();
    // Without a widget or a manager the widget's authored picture is left alone.
    if (widget == nullptr || atlases == nullptr) return;
    const ui::TextureInfo* texture = atlases->GetTexture(textureKey_);
    // A key with no texture empties the widget instead of leaving the old picture.
    widget->SetTexture(texture == nullptr ? std::string() : texture->path);
}

void UITextureInitializer::OnDestroy() {
    if (ui::TextureWidget* widget = GetComponent<ui::TextureWidget>()) widget->SetTexture("");
}

}  // namespace tarnvale
