/*
 * Turns JSON text about sounds into a catalogue of categories, items and playlists, all or
 * nothing: the first fault logs one error line and the caller gets no catalogue. Loading fetches
 * the text and hands it to parsing, where one reader object carries the error state through the
 * sections. The order matters: categories come before the items that name them, and playlists
 * before the default and per-scene choices that refer to them. Item names and playlist names are
 * checked for repeats separately, so an item and a playlist may share a name.
 */
#include "platform/sound/SoundCatalogue.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/AsciiText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace tarnvale::sound {

namespace {

using Json = nlohmann::json;

// Field checks that share one sticky flag. After a fault the methods return a fallback or a
// partial result, so the caller can finish the entry and test ok before storing it. source is only
// a view: its text must outlive the reader.
struct Reader {
    std::string_view source;
    bool ok = true;

    // Logs only while ok still holds, so follow-on faults, such as the other bad fields of a
    // nameless item, stay silent.
    void Fail(const std::string& why) {
        if (ok) engine::Log::Error("SoundCatalogue: " + engine::AsciiText::Printable(source) + ": " + why);
        ok = false;
    }
    // An absent optional key gives an empty string quietly, but a key that is present with an
    // empty text is a fault either way.
    std::string Text(const Json& j, const char* key, const std::string& where, bool required) {
        if (!j.contains(key)) {
            if (required) Fail(where + ": " + key + " is missing");
            return {};
        }
        if (!j[key].is_string() || j[key].get_ref<const std::string&>().empty()) {
            Fail(where + ": " + key + " must be a non-empty text");
            return {};
        }
        return j[key].get<std::string>();
    }
    // Both limits are inclusive: with 0 to 1, a volume of 1 passes while 1.5 fails and gives the
    // fallback. The fallback itself is not range-checked.
    float Number(const Json& j, const char* key, float fallback, float lo, float hi, const std::string& where) {
        if (!j.contains(key)) return fallback;
        if (!j[key].is_number()) {
            Fail(where + ": " + key + " must be a number");
            return fallback;
        }
        const float v = j[key].get<float>();
        if (!std::isfinite(v) || v < lo || v > hi) {
            Fail(where + ": " + key + " is out of range");
            return fallback;
        }
        return v;
    }
    bool Flag(const Json& j, const char* key, bool fallback, const std::string& where) {
        if (!j.contains(key)) return fallback;
        if (!j[key].is_boolean()) {
            Fail(where + ": " + key + " must be true or false");
            return fallback;
        }
        return j[key].get<bool>();
    }
    std::vector<SoundCatalogue::Clip> Clips(const Json& j, const std::string& where) {
        std::vector<SoundCatalogue::Clip> clips;
        if (!j.contains("clips") || !j["clips"].is_array() || j["clips"].empty()) {
            Fail(where + ": clips must be a non-empty list");
            return clips;
        }
        for (const Json& c : j["clips"]) {
            if (!c.is_object()) {
                Fail(where + ": a clip must be an object");
                return clips;
            }
            SoundCatalogue::Clip clip;
            clip.clip = Text(c, "clip", where, true);
            clip.length = Number(c, "length", 0, 0.001f, 3600, where + " " + engine::AsciiText::Printable(clip.clip));
            // For an absent length, Number returns the fallback 0 without a fault, although 0 lies
            // below the 0.001 minimum, so absence is tested here.
            if (!c.contains("length")) Fail(where + ": clip length is missing");
            clip.volume = Number(c, "volume", 1, 0, 1, where);
            clips.push_back(std::move(clip));
        }
        return clips;
    }
};

}  // namespace

std::optional<SoundCatalogue> SoundCatalogue::Parse(std::string_view text, std::string_view source) {
    Reader read{source};
    // The false argument turns parse exceptions off: malformed text gives a discarded value,
    // tested next.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        read.Fail("not a JSON object");
        return std::nullopt;
    }
    SoundCatalogue catalogue;
    if (!doc.contains("categories") || !doc["categories"].is_object()) {
        read.Fail("categories must be an object of names and volumes");
        return std::nullopt;
    }
    for (const auto& [name, volume] : doc["categories"].items()) {
        // The type test must come first, since get<float> throws on a value that is not a number.
        if (!volume.is_number() || !std::isfinite(volume.get<float>()) || volume.get<float>() < 0 ||
            volume.get<float>() > 1) {
            read.Fail("category " + engine::AsciiText::Printable(name) + ": volume must be from 0 to 1");
            return std::nullopt;
        }
        catalogue.categories[name] = volume.get<float>();
    }
    if (doc.contains("items") && !doc["items"].is_array()) read.Fail("items must be a list");
    // A missing list counts as empty. When items has the wrong type, ok is already false and the
    // loop breaks before using an element.
    for (const Json& j : doc.value("items", Json::array())) {
        if (!read.ok) break;
        if (!j.is_object()) {
            read.Fail("an item must be an object");
            break;
        }
        Item item;
        item.name = read.Text(j, "name", "item", true);
        const std::string where = "item " + engine::AsciiText::Printable(item.name);
        item.category = read.Text(j, "category", where, true);
        item.volume = read.Number(j, "volume", 1, 0, 1, where);
        item.loop = read.Flag(j, "loop", false, where);
        item.clips = read.Clips(j, where);
        if (read.ok && !catalogue.categories.contains(item.category)) read.Fail(where + ": unknown category");
        // Without this check a repeated name would overwrite the earlier item.
        if (read.ok && catalogue.items.contains(item.name)) read.Fail(where + ": named twice");
        if (read.ok) catalogue.items[item.name] = std::move(item);
    }
    if (doc.contains("playlists") && !doc["playlists"].is_array()) read.Fail("playlists must be a list");
    for (const Json& j : doc.value("playlists", Json::array())) {
        if (!read.ok) break;
        if (!j.is_object()) {
            read.Fail("a playlist must be an object");
            break;
        }
        Playlist list;
        list.name = read.Text(j, "name", "playlist", true);
        const std::string where = "playlist " + engine::AsciiText::Printable(list.name);
        // A playlist loops unless the file says otherwise; an item does not.
        list.loop = read.Flag(j, "loop", true, where);
        list.clips = read.Clips(j, where);
        if (read.ok && catalogue.playlists.contains(list.name)) read.Fail(where + ": named twice");
        if (read.ok) catalogue.playlists[list.name] = std::move(list);
    }
    // May be left out, but once present it must name a playlist stored above.
    if (read.ok && doc.contains("defaultPlaylist")) {
        catalogue.defaultPlaylist = read.Text(doc, "defaultPlaylist", "catalogue", true);
        if (read.ok && !catalogue.playlists.contains(catalogue.defaultPlaylist))
            read.Fail("defaultPlaylist: unknown playlist");
    }
    if (read.ok && doc.contains("scenePlaylists")) {
        if (!doc["scenePlaylists"].is_object()) read.Fail("scenePlaylists must be an object");
        for (const auto& [scene, name] : doc["scenePlaylists"].items()) {
            if (!read.ok) break;
            if (!name.is_string() || !catalogue.playlists.contains(name.get<std::string>())) {
                read.Fail("scenePlaylists " + engine::AsciiText::Printable(scene) + ": unknown playlist");
                break;
            }
            catalogue.scenePlaylists[scene] = name.get<std::string>();
        }
    }
    if (!read.ok) return std::nullopt;
    return catalogue;
}

// The path doubles as the source name in parse errors.
std::optional<SoundCatalogue> SoundCatalogue::Load(std::string_view resourcePath) {
    const auto text = engine::Resources::LoadText(resourcePath);
    if (!text) {
        engine::Log::Error("SoundCatalogue: " + engine::AsciiText::Printable(resourcePath) + ": no catalogue file");
        return std::nullopt;
    }
    return Parse(*text, resourcePath);
}

}  // namespace tarnvale::sound
