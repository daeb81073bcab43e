#pragma once

#include <map>
#include <optional>
#include <string>

#include "combat/HeroType.h"
#include "foundation/tools/SingletonComponent.h"
#include "items/InventoryType.h"
#include "profile/Atlases.h"
#include "profile/UITextures.h"

namespace tarnvale::ui {
class Sprite;
struct AtlasInfo;
struct TextureInfo;
}  // namespace tarnvale::ui

namespace tarnvale {

// The one place that knows where the atlases and single textures are: loads
// each texture once per scene, picks the ability-icon atlas for the scene
// and hero, and sizes the interface for phones and tablets.
class AtlasesManager final : public SingletonComponent<AtlasesManager> {
public:
    static constexpr float MOBILE_ICON_COEF = 1.6f;
    static constexpr float TABLE_ICON_COEF = 1.5f;
    // The path of the keys that name no texture.
    static constexpr const char* kNoTexture = "2048";

    // Atlas pixels per interface unit: finer on phones.
    static float PixelSize();
    bool IsHDScreenResolution() const;

    // By the scene: every atlas in the menu, the selected hero's in a level,
    // none elsewhere.
    static std::optional<std::string> AbilitiesAtlasPath();
    const ui::AtlasInfo* RGBAbilitiesAtlas();
    const ui::AtlasInfo* BWAbilitiesAtlas();

    // Loaded once per key and kept until the scene ends; nullptr for a key
    // that names no texture.
    const ui::TextureInfo* GetTexture(UITextures key);
    // How many textures were loaded through GetTexture, cached or not.
    int TextureLoads() const { return textureLoads_; }
    static std::string GetTextureNameByEnum(UITextures key);
    static std::string GetTextureName(UITextures key);
    // The atlas of a key; nullptr (logged) for a key outside the table or an
    // atlas the catalogue lacks.
    static const ui::AtlasInfo* GetAtlas(Atlases key);
    static std::string GetAtlasNameByEnum(Atlases key);
    static std::string GetAtlasName(Atlases key);

    // Loaded on every call.
    static const ui::TextureInfo* GetHeroIcon(HeroType hero);
    static std::string GetHeroIconNameBy(HeroType hero);
    static std::string GetThingIconByType(InventoryType type);

    // Pixel-perfect, then scaled by the pixel size and the icon factor and
    // cut to whole pixels.
    static void InitPixelPerfectSizeIcon(ui::Sprite& iconSprite, bool mobile);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    const ui::AtlasInfo* LoadAbilitiesAtlas(const char* suffix);

    std::map<UITextures, const ui::TextureInfo*> cacheTextures_;
    std::optional<const ui::AtlasInfo*> normaAbilitiesAtlas_;
    std::optional<const ui::AtlasInfo*> bwAbilitiesAtlas_;
    int textureLoads_ = 0;
};

}  // namespace tarnvale
