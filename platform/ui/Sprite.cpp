/*
 * Keeps which atlas picture a widget shows and how it is flipped, drawn and filled. The names are
 * stored unchecked and looked up in AtlasCatalogue at each call that needs the picture, so an
 * unknown name surfaces in IsValid or MakePixelPerfect, not in Configure.
 */
#include "platform/ui/Sprite.h"

#include <nlohmann/json.hpp>

#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/ui/AtlasCatalogue.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale::ui {

NLOHMANN_JSON_SERIALIZE_ENUM(Sprite::Flip, {{Sprite::Flip::Nothing, "Nothing"},
                                            {Sprite::Flip::Horizontally, "Horizontally"},
                                            {Sprite::Flip::Vertically, "Vertically"},
                                            {Sprite::Flip::Both, "Both"}})
NLOHMANN_JSON_SERIALIZE_ENUM(Sprite::Type, {{Sprite::Type::Simple, "Simple"},
                                            {Sprite::Type::Sliced, "Sliced"},
                                            {Sprite::Type::Tiled, "Tiled"},
                                            {Sprite::Type::Filled, "Filled"}})
TARNVALE_UI_EXTENDED_SETTINGS(Sprite::Settings, Widget::Settings, atlas, spriteName, flip, type, fillAmount)
TARNVALE_REGISTER_COMPONENT(Sprite);

void Sprite::Configure(const Settings& settings) {
    Widget::Configure(settings);
    atlas_ = settings.atlas;
    spriteName_ = settings.spriteName;
    flip_ = settings.flip;
    type_ = settings.type;
    // Goes through the setter for its clamp: an authored 1.5 becomes 1.
    SetFillAmount(settings.fillAmount);
}

bool Sprite::IsValid() const { return AtlasCatalogue::FindSprite(atlas_, spriteName_) != nullptr; }

void Sprite::SetFillAmount(float amount) { fillAmount_ = engine::Clamp01(amount); }

// Gives the widget the width and height the atlas records for the picture. If the lookup fails, it
// logs a warning and leaves the size as it was.
void Sprite::MakePixelPerfect() {
    const SpriteInfo* info = AtlasCatalogue::FindSprite(atlas_, spriteName_);
    if (!info) {
        engine::Log::Warning("Sprite: '" + engine::AsciiText::Printable(spriteName_) + "' is not in atlas '" +
                             engine::AsciiText::Printable(atlas_) + "'");
        return;
    }
    SetDimensions(info->width, info->height);
}

}  // namespace tarnvale::ui
