/*
 * Sets a loading screen's picture by asking the atlases manager for the texture that belongs to a
 * key.
 */
#include "screens/LoadingPicture.h"

#include <string>

#include "platform/ui/AtlasCatalogue.h"
#include "profile/AtlasesManager.h"

namespace tarnvale {

void LoadingPicture::Show(ui::TextureWidget* widget, UITextures key) {
    if (widget == nullptr) return;
    AtlasesManager* atlases = AtlasesManager::Instance();
    // A missing manager is treated like a key without a texture.
    const ui::TextureInfo* texture = atlases == nullptr ? nullptr : atlases->GetTexture(key);
    widget->SetTexture(texture == nullptr ? std::string() : texture->path);
}

}  // namespace tarnvale
