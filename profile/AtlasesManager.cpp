/*
 * Turns enum keys into resource paths and asks the catalogue for the atlas, texture or sprite
 * record behind each path. Building a path is static and keeps no state; the instance remembers
 * only the textures fetched by key and the two ability atlases, and forgets them in OnDestroy. A
 * remembered null is a finished answer, so a lookup that found nothing is not repeated. The screen
 * type also sets the pixel size, which goes to the catalogue at creation and into the size of each
 * icon.
 */
#include "profile/AtlasesManager.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "foundation/flow/Scenes.h"
#include "foundation/tools/Console.h"
#include "foundation/ui/UIManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/AtlasCatalogue.h"
#include "platform/ui/Sprite.h"
#include "profile/PlayersManager.h"
#include "units/HeroManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(AtlasesManager);

namespace {

constexpr float kPhonePixelSize = 0.55f;
constexpr float kTabletPixelSize = 0.5f;
constexpr int kReferenceHeight = 768;

// Indexed by the numeric value of Atlases, so the rows must stay in the enum's order and a new key
// needs its row at the same position. Value 3, Items, reads the fourth row. The last row's folder
// and file names differ from its key, so paths can't be built from key names.
constexpr std::array<const char*, 14> kAtlasPaths{
    "Atlases/GlobalMap/GlobalMap_2048",
    "Atlases/GamePopups/GamePopups_2048",
    "Atlases/Loading/Loading_2048",
    "Atlases/Items/Items_2048",
    "Atlases/Store/Store_2048",
    "Atlases/Multiplayer/Multiplayer_2048",
    "Atlases/MultiplayerGame/MultiplayerGame_2048",
    "Atlases/Chests/Chests_2048",
    "Atlases/ChooseHero/ChooseHero_2048",
    "Atlases/Leaderboard/Leaderboard_2048",
    "Atlases/CountryFlags/CountryFlags_2048",
    "Atlases/Shop/Shop_2048",
    "Atlases/DailyQuest/DailyQuest_2048",
    "Atlases/Animations/GlobalMapAnimation_2048",
};

// Pads to at least three digits: 7 gives "007" after the prefix. The buffer holds seven characters
// and the terminator, and snprintf cuts a longer number instead of writing past it.
std::string Numbered(const char* prefix, int number) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", number);
    return std::string(prefix) + digits;
}

// "Atlases/Items/Items_2048" gives "Items_2048"; a path without a slash, such as kNoTexture, comes
// back whole.
std::string LastPart(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Lower(std::string_view text) { return engine::AsciiText::Lower(text); }

}  // namespace

float AtlasesManager::PixelSize() { return UIManager::ScreenOfMobile() ? kPhonePixelSize : kTabletPixelSize; }

// A phone counts as HD whatever its height. On other screens the height must exceed the reference,
// so exactly 768 is not HD.
bool AtlasesManager::IsHDScreenResolution() const {
    return UIManager::ScreenOfMobile() || engine::Application::ScreenHeight() > kReferenceHeight;
}

std::optional<std::string> AtlasesManager::AbilitiesAtlasPath() {
    const Scenes scene = SceneByName(engine::SceneManager::ActiveSceneName());
    if (scene == Scenes::Menu) return std::string("Atlases/Abilities/All/Abilities_2048");
    const auto value = static_cast<std::int32_t>(scene);
    // Levels are recognised by their numeric range, both ends included, so any scene value placed
    // between these two is treated as a level.
    const bool level = value >= static_cast<std::int32_t>(Scenes::AdventureLevel1_summer) &&
                       value <= static_cast<std::int32_t>(Scenes::AdventureBonusLevel7);
    if (!level) return std::nullopt;
    const PlayersManager* players = PlayersManager::Instance();
    // Without a profile manager the path is still built, from the resource name that HeroManager
    // gives for None.
    const HeroType hero = players == nullptr ? HeroType::None : players->LastSelectHero();
    return "Atlases/Abilities/" + HeroManager::GetHeroResourcesName(hero) + "/Abilities_2048";
}

// The suffix picks the colour variant: in the menu "_BW" leads to
// "Atlases/Abilities/All/Abilities_2048_BW". A scene without ability icons gives nullptr before
// the catalogue is asked.
const ui::AtlasInfo* AtlasesManager::LoadAbilitiesAtlas(const char* suffix) {
    const std::optional<std::string> path = AbilitiesAtlasPath();
    if (!path) return nullptr;
    return ui::AtlasCatalogue::FindAtlas(*path + suffix);
}

// The optional wraps a pointer to tell two cases apart: empty means not looked up yet, while a
// held nullptr means looked up and not found. The first call settles the answer until OnDestroy,
// even if the selected hero or the active scene changes in between.
const ui::AtlasInfo* AtlasesManager::RGBAbilitiesAtlas() {
    if (!normaAbilitiesAtlas_) normaAbilitiesAtlas_ = LoadAbilitiesAtlas("_RGB");
    return *normaAbilitiesAtlas_;
}

const ui::AtlasInfo* AtlasesManager::BWAbilitiesAtlas() {
    if (!bwAbilitiesAtlas_) bwAbilitiesAtlas_ = LoadAbilitiesAtlas("_BW");
    return *bwAbilitiesAtlas_;
}

const ui::TextureInfo* AtlasesManager::GetTexture(UITextures key) {
    // The cast to an unsigned type turns a negative key into a huge number, so one comparison
    // rejects both ends. Rejected keys are neither cached nor counted.
    if (static_cast<std::size_t>(key) >= kUITexturesNames.size()) {
        Console::Warning("AtlasesManager", "GetTexture()", "no texture key", static_cast<std::int32_t>(key));
        return nullptr;
    }
    if (const auto cached = cacheTextures_.find(key); cached != cacheTextures_.end()) return cached->second;
    // Reached only on a cache miss, so repeated requests for a key count once, and a lookup that
    // finds nothing counts too.
    ++textureLoads_;
    // An empty load is kept too: a key without a texture is not asked for again.
    const ui::TextureInfo* texture = ui::AtlasCatalogue::FindTexture(GetTextureNameByEnum(key));
    cacheTextures_.emplace(key, texture);
    return texture;
}

// Numbered families are matched by range and numbered from their first member, so the enumerators
// of a family must stay consecutive and in order. Level_16 lies 15 after Level_1, offset makes
// that 16, and the path ends in "Level_016". Families differ in padding: loading screens, chests
// and comics use the bare number, and levels use three digits.
std::string AtlasesManager::GetTextureNameByEnum(UITextures key) {
    const auto value = static_cast<std::int32_t>(key);
    auto in = [value](UITextures first, UITextures last) {
        return value >= static_cast<std::int32_t>(first) && value <= static_cast<std::int32_t>(last);
    };
    auto offset = [value](UITextures first) { return value - static_cast<std::int32_t>(first) + 1; };
    if (in(UITextures::LoadingScreen_1, UITextures::LoadingScreen_3)) {
        return "Textures/LoadingScreens/Loading_Screen_" + std::to_string(offset(UITextures::LoadingScreen_1));
    }
    if (key == UITextures::GlobalMap) return "Textures/GlobalMap/Global_map";
    if (key == UITextures::GlobalMapBackground) return "Textures/GlobalMap/Background/Background";
    if (in(UITextures::Level_1, UITextures::Level_16)) {
        return Numbered("Textures/MiniMaps/Level_", offset(UITextures::Level_1));
    }
    if (in(UITextures::Chest_1, UITextures::Chest_3)) {
        return "Textures/Chests/Chest_" + std::to_string(offset(UITextures::Chest_1));
    }
    if (key == UITextures::MultiplayerBackground) return "Textures/Multiplayer/Multiplayer_background";
    if (in(UITextures::ComicsImage_1, UITextures::ComicsImage_5)) {
        return "Textures/Comics/ComicsImage_" + std::to_string(offset(UITextures::ComicsImage_1));
    }
    if (key == UITextures::GlobalMap_Cloud) return "Textures/GlobalMap/Clouds/Cloud";
    if (key == UITextures::GlobalMap_Clouds_Cloud_beginning) return "Textures/GlobalMap/Clouds/Cloud_beginning";
    if (key == UITextures::GlobalMap_Desert_Island01) return "Textures/GlobalMap/Desert/island";
    if (in(UITextures::GlobalMap_Grass_island01, UITextures::GlobalMap_Grass_island06)) {
        const int n = offset(UITextures::GlobalMap_Grass_island01);
        // Pads to two digits: the sixth island gives "island06".
        return std::string("Textures/GlobalMap/Grass/island") + (n < 10 ? "0" : "") + std::to_string(n);
    }
    // One texture serves all ten snow islands.
    if (in(UITextures::GlobalMap_Snow_island01, UITextures::GlobalMap_Snow_island10)) {
        return "Textures/GlobalMap/Snow/island";
    }
    if (in(UITextures::Bear_background, UITextures::Spider_background)) {
        // The file name comes from the key's text up to its first underscore, in lower case:
        // "Bear_background" becomes "bear" and then "bear_background". Renaming one of these keys
        // therefore changes the path that is looked up.
        const std::string name = ToString(key);
        return "Textures/GlobalMap/Background/" + Lower(name.substr(0, name.find('_'))) + "_background";
    }
    if (key == UITextures::Poster_1) return "Textures/Poster/Poster_1";
    if (key == UITextures::Poster_2) return "Textures/Poster/Poster_2";
    if (key == UITextures::Poster_3) return "Textures/Poster/Poster_3";
    if (in(UITextures::BonusLevel_1, UITextures::BonusLevel_7)) {
        return Numbered("Textures/MiniMaps/BonusLevel_", offset(UITextures::BonusLevel_1));
    }
    // ChestGlow and anything outside the keys.
    return kNoTexture;
}

std::string AtlasesManager::GetTextureName(UITextures key) { return LastPart(GetTextureNameByEnum(key)); }

// Never fails, unlike GetAtlas, which checks the key itself before calling this; without that
// check an unknown key would quietly yield the global map's atlas.
std::string AtlasesManager::GetAtlasNameByEnum(Atlases key) {
    const auto index = static_cast<std::size_t>(key);
    // Anything outside the keys is the global map's atlas.
    return index < kAtlasPaths.size() ? kAtlasPaths[index] : kAtlasPaths[0];
}

const ui::AtlasInfo* AtlasesManager::GetAtlas(Atlases key) {
    if (static_cast<std::size_t>(key) >= kAtlasPaths.size()) {
        Console::Warning("AtlasesManager", "GetAtlas()", "no atlas key", static_cast<std::int32_t>(key));
        return nullptr;
    }
    const std::string path = GetAtlasNameByEnum(key);
    const ui::AtlasInfo* atlas = ui::AtlasCatalogue::FindAtlas(path);
    if (atlas == nullptr) Console::Warning("AtlasesManager", "GetAtlas()", "the catalogue has no atlas", path);
    return atlas;
}

std::string AtlasesManager::GetAtlasName(Atlases key) { return LastPart(GetAtlasNameByEnum(key)); }

const ui::TextureInfo* AtlasesManager::GetHeroIcon(HeroType hero) {
    return ui::AtlasCatalogue::FindTexture("Textures/Heroes/" + HeroManager::GetHeroResourcesName(hero) + "_icon");
}

std::string AtlasesManager::GetHeroIconNameBy(HeroType hero) { return HeroManager::GetHeroResourcesName(hero); }

// The last three types leave the switch and share the icon returned after it, as does a value
// outside the enumeration. With no default label, a compiler can warn when a new type is not
// handled here.
std::string AtlasesManager::GetThingIconByType(InventoryType type) {
    switch (type) {
        case InventoryType::Weapons: return "weapon_slot_background_icon";
        case InventoryType::Clothes: return "clothe_slot_background_icon";
        case InventoryType::Armors: return "armor_slot_background_icon";
        case InventoryType::Jewels: return "jewel_slot_background_icon";
        case InventoryType::Shoes: return "shoes_slot_background_icon";
        case InventoryType::Scrolls:
        case InventoryType::Bottles:
        case InventoryType::Books: break;
    }
    return "bottle_scroll_slot_background_icon";
}

// The flag picks only the icon factor; the pixel size follows UIManager's own view of the screen.
// When the catalogue lacks the sprite, the icon keeps its present dimensions.
void AtlasesManager::InitPixelPerfectSizeIcon(ui::Sprite& iconSprite, bool mobile) {
    const ui::SpriteInfo* info = ui::AtlasCatalogue::FindSprite(iconSprite.Atlas(), iconSprite.SpriteName());
    if (info == nullptr) {
        Console::Warning("AtlasesManager", "InitPixelPerfectSizeIcon()", "no sprite",
                         engine::AsciiText::Printable(iconSprite.SpriteName()), "in",
                         engine::AsciiText::Printable(iconSprite.Atlas()));
        return;
    }
    const float coef = mobile ? MOBILE_ICON_COEF : TABLE_ICON_COEF;
    const float pixelSize = PixelSize();
    // Cuts twice, and the order matters: 99 pixels at 0.5 give 49.5, cut to 49, and 49 times 1.5
    // gives 73.5, cut to 73. Multiplying everything first would give 74.25 and end at 74.
    auto scaled = [&](int pixels) {
        const float whole = std::trunc(static_cast<float>(pixels) * pixelSize);
        return static_cast<int>(std::trunc(whole * coef));
    };
    iconSprite.SetDimensions(scaled(info->width), scaled(info->height));
}

// The catalogue gets the pixel size once, here; nothing in this class sends it again later.
void AtlasesManager::OnCreate() { ui::AtlasCatalogue::SetPixelSize(PixelSize()); }

void AtlasesManager::OnDestroy() {
    // The catalogue owns the entries: letting go is forgetting them.
    cacheTextures_.clear();
    // Resetting returns both to "not looked up yet". Assigning nullptr instead would leave them
    // holding a value, which reads as a finished lookup.
    normaAbilitiesAtlas_.reset();
    bwAbilitiesAtlas_.reset();
}

}  // namespace tarnvale
