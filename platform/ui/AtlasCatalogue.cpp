/*
 * Keeps one shared catalogue of atlases, textures and icon symbols, read from JSON. Load builds a
 * complete new catalogue and swaps it in at the end, so a failed load leaves the old one in use.
 * The lookups go through Loaded, which reads the default file on first use. The pixel size lives
 * in the same object but comes from the game, not the file, and is read and set without causing a
 * load.
 */
#include "platform/ui/AtlasCatalogue.h"

#include <algorithm>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/AsciiText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Static.h"

namespace tarnvale::ui {

namespace {
struct Catalogue {
    // Set by a successful Load or by the first lookup, whether or not that lookup found a file.
    bool loaded = false;
    std::vector<AtlasInfo> atlases;
    std::vector<TextureInfo> textures;
    std::map<std::string, std::string, std::less<>> symbols;
    // The keys of symbols. With "(a" and "(ab" both known, a matcher that tries them in order
    // finds "(ab" before its shorter prefix.
    std::vector<std::string> sequences;  // longest first
    float pixelSize = 1;
};
engine::Static<Catalogue> catalogue;

void Fail(std::string_view path, std::string_view what) {
    engine::Log::Error("AtlasCatalogue: '" + engine::AsciiText::Printable(path) + "' " + std::string(what));
}

// A name and a positive size, or nothing (logged).
template <class Info>
std::optional<Info> ReadSized(std::string_view path, const nlohmann::json& entry, const char* nameKey) {
    // Sizes must be JSON integers: 64 passes, while 64.0 or "64" skips the entry.
    if (!entry.is_object() || !entry.contains(nameKey) || !entry[nameKey].is_string() || !entry.contains("width") ||
        !entry["width"].is_number_integer() || !entry.contains("height") || !entry["height"].is_number_integer()) {
        Fail(path, std::string("has an entry without a ") + nameKey + ", width and height: skipped");
        return std::nullopt;
    }
    // Read wide and narrowed to int only after the range check, so a huge number is refused
    // instead of wrapping into a plausible size. 65536 is the largest allowed.
    const auto width = entry["width"].get<long long>();
    const auto height = entry["height"].get<long long>();
    if (width <= 0 || height <= 0 || width > 1 << 16 || height > 1 << 16) {
        Fail(path, "has an entry of an impossible size: skipped");
        return std::nullopt;
    }
    Info info;
    // Chosen at compile time: TextureInfo has a path, SpriteInfo a name.
    if constexpr (requires { info.path; }) {
        info.path = entry[nameKey].get<std::string>();
    } else {
        info.name = entry[nameKey].get<std::string>();
    }
    info.width = static_cast<int>(width);
    info.height = static_cast<int>(height);
    return info;
}

Catalogue& Loaded() {
    Catalogue& c = catalogue.Get();
    if (!c.loaded) {
        // Set before loading, so a missing file is tried and logged once, not at every lookup.
        c.loaded = true;  // once, even when the default file is missing
        if (!AtlasCatalogue::Load()) engine::Log::Warning("AtlasCatalogue: no atlases known");
    }
    return c;
}
}  // namespace

const SpriteInfo* AtlasInfo::FindSprite(std::string_view sprite) const {
    const auto it = std::find_if(sprites.begin(), sprites.end(), [&](const SpriteInfo& s) { return s.name == sprite; });
    return it == sprites.end() ? nullptr : &*it;
}

bool AtlasCatalogue::Load(std::string_view path) {
    const auto text = engine::Resources::LoadText(path);
    if (!text) {
        Fail(path, "was not found");
        return false;
    }
    // With exceptions off, bad syntax gives a discarded value, which is not an object either; the
    // one test below covers both cases.
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (!root.is_object()) {
        Fail(path, "is not a JSON object: nothing loaded");
        return false;
    }
    Catalogue fresh;
    // Marks an explicit load as done, so the first lookup does not replace it with the default
    // file.
    fresh.loaded = true;
    // Not part of the file, so it is carried over; otherwise each load would reset the device's
    // scale to 1.
    fresh.pixelSize = catalogue->pixelSize;
    // A section that is absent or of the wrong type is left empty without a log entry.
    if (const auto it = root.find("atlases"); it != root.end() && it->is_array()) {
        for (const auto& a : *it) {
            if (!a.is_object() || !a.contains("name") || !a["name"].is_string()) {
                Fail(path, "has an atlas without a name: skipped");
                continue;
            }
            AtlasInfo atlas;
            atlas.name = a["name"].get<std::string>();
            if (const auto s = a.find("sprites"); s != a.end() && s->is_array()) {
                for (const auto& entry : *s) {
                    if (auto sprite = ReadSized<SpriteInfo>(path, entry, "name")) atlas.sprites.push_back(*sprite);
                }
            }
            // Kept even when no sprite was usable, so the atlas can still be found by name.
            fresh.atlases.push_back(std::move(atlas));
        }
    }
    if (const auto it = root.find("textures"); it != root.end() && it->is_array()) {
        for (const auto& entry : *it) {
            if (auto texture = ReadSized<TextureInfo>(path, entry, "path")) fresh.textures.push_back(*texture);
        }
    }
    if (const auto it = root.find("symbols"); it != root.end() && it->is_object()) {
        for (const auto& [sequence, sprite] : it->items()) {
            if (sequence.empty() || !sprite.is_string()) {
                Fail(path, "has a symbol without a sequence or sprite: skipped");
                continue;
            }
            fresh.symbols[sequence] = sprite.get<std::string>();
            // Keys of a parsed object are unique, so no sequence is listed twice.
            fresh.sequences.push_back(sequence);
        }
    }
    std::stable_sort(fresh.sequences.begin(), fresh.sequences.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    // Pointers and references from earlier lookups point into the old lists; do not keep them
    // across a load.
    catalogue = std::move(fresh);
    return true;
}

const AtlasInfo* AtlasCatalogue::FindAtlas(std::string_view atlas) {
    const auto& list = Loaded().atlases;
    // The first match wins when two atlases share a name.
    const auto it = std::find_if(list.begin(), list.end(), [&](const AtlasInfo& a) { return a.name == atlas; });
    return it == list.end() ? nullptr : &*it;
}

const SpriteInfo* AtlasCatalogue::FindSprite(std::string_view atlas, std::string_view sprite) {
    const AtlasInfo* found = FindAtlas(atlas);
    return found ? found->FindSprite(sprite) : nullptr;
}

const TextureInfo* AtlasCatalogue::FindTexture(std::string_view path) {
    const auto& list = Loaded().textures;
    const auto it = std::find_if(list.begin(), list.end(), [&](const TextureInfo& t) { return t.path == path; });
    return it == list.end() ? nullptr : &*it;
}

const std::string* AtlasCatalogue::SymbolSprite(std::string_view sequence) {
    const auto& symbols = Loaded().symbols;
    const auto it = symbols.find(sequence);
    return it == symbols.end() ? nullptr : &it->second;
}

const std::vector<std::string>& AtlasCatalogue::SymbolSequences() { return Loaded().sequences; }

std::vector<std::string> AtlasCatalogue::AtlasNames() {
    std::vector<std::string> names;
    for (const auto& a : Loaded().atlases) names.push_back(a.name);
    return names;
}

float AtlasCatalogue::PixelSize() { return catalogue->pixelSize; }

void AtlasCatalogue::SetPixelSize(float pixelSize) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(pixelSize > 0)) {
        engine::Log::Error("AtlasCatalogue: a pixel size must be above 0 (" + std::to_string(pixelSize) + ")");
        return;
    }
    catalogue->pixelSize = pixelSize;
}

}  // namespace tarnvale::ui
