#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvale::ui {

// One picture of an atlas, by its pixel size.
struct SpriteInfo {
    std::string name;
    int width = 0;
    int height = 0;
};

struct AtlasInfo {
    std::string name;
    std::vector<SpriteInfo> sprites;
    const SpriteInfo* FindSprite(std::string_view sprite) const;
};

// A texture drawn on its own (not from an atlas), by its pixel size.
struct TextureInfo {
    std::string path;
    int width = 0;
    int height = 0;
};

// The atlases, textures and inline icon symbols the screens may name, read
// through resources from the catalogue file ("ui/atlases"): the headless
// toolkit needs their names and sizes, not their pictures. Every atlas
// draws at one pixel size the game sets for the device.
class AtlasCatalogue {
public:
    static constexpr const char* kDefaultPath = "ui/atlases";

    // Replaces what was loaded. A missing or malformed file (or entry) is
    // logged; a malformed file changes nothing.
    [[nodiscard]] static bool Load(std::string_view path = kDefaultPath);
    // Read from the default path on first use when nothing was loaded.
    static const AtlasInfo* FindAtlas(std::string_view atlas);
    static const SpriteInfo* FindSprite(std::string_view atlas, std::string_view sprite);
    static const TextureInfo* FindTexture(std::string_view path);
    // The sprite an inline symbol ("(gold)") stands for, when it is one.
    static const std::string* SymbolSprite(std::string_view sequence);
    // The symbol sequences, longest first (how a label matches them).
    static const std::vector<std::string>& SymbolSequences();
    static std::vector<std::string> AtlasNames();

    // Shared by every atlas: the scale they draw at, set by the game for the
    // device (sizes in the catalogue stay in the atlases' own pixels).
    static float PixelSize();
    // Above zero, else logged and ignored.
    static void SetPixelSize(float pixelSize);
};

}  // namespace tarnvale::ui
