#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/AsciiText.h"
#include "platform/engine/Resources.h"

namespace tarnvale::engine {

class GameObject;

// A scene file (data/scenes/<Name>.json: {"objects": [ ...root objects... ]})
// or a template file (data/templates/<Path>.json: one root object) read into
// memory. An object entry:
//   {"name": "Hero", "active": true, "layer": "Default", "tag": "Player",
//    "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//    "components": [{"type": "Registered", ...fields}], "children": [ ...objects... ]}
// An entry may instead name a template ({"template": "Levels/Altar", "name": ...,
// "position": ...}): a copy of that template's tree is built in its place, then
// the entry's own name, placement, components and children go over it; a
// template placing itself (directly or further down) is refused and logged.
// Every key is optional. A reference field holds a path from the file's root:
// "Root/Child" in a scene, "Child/Grandchild" in a template ("" is the
// template's root). Bad data is logged with the file and the object path and
// that piece is left out; nothing here crashes.
class SceneData {
public:
    enum class Kind { Scene, Template };

    // nullptr (logged) when the file is missing or malformed.
    static std::shared_ptr<const SceneData> LoadScene(std::string_view sceneName);
    static std::shared_ptr<const SceneData> LoadTemplate(std::string_view templatePath);
    // `file` only names the text in log lines.
    static std::shared_ptr<const SceneData> Parse(std::string_view text, std::string file, Kind kind);

    // A template that builds this file's tree, named after its root object
    // (or the last part of `path` when the root has no name).
    static Template MakeTemplate(std::shared_ptr<const SceneData> data, std::string_view path);

    // Builds the scene file's objects while its scene is being built (so they
    // stay dormant), then gives every component its fields, references resolved.
    void BuildScene() const;
    // Builds a template file's tree onto a dormant root: the root's layer,
    // tag, scale, components and children (its name, active flag, position
    // and rotation come from Instantiate).
    void BuildInto(GameObject& root) const;

    const std::string& File() const { return file_; }
    // The file's parsed tree, as read.
    const nlohmann::json& Tree() const { return root_; }
    Kind GetKind() const { return kind_; }

    // A value a field's own reader cannot take, logged with the file, object
    // and component being read (a plain error line outside a read). Outside
    // text in `what` must already be made printable.
    static void ReportBadValue(std::string_view what);

    // An enumeration authored by name (or by its number): anything else is
    // logged with what was found, and `value` keeps `fallback`.
    template <class E, std::size_t N>
    static void ReadNamed(const nlohmann::json& j, E& value, const std::array<std::pair<E, const char*>, N>& names,
                          std::string_view field, E fallback);

    // Its name from the same table, or its number when it has none.
    template <class E, std::size_t N>
    static void WriteNamed(nlohmann::json& j, E value, const std::array<std::pair<E, const char*>, N>& names);

    // Nesting deeper than this is logged and left out.
    static constexpr int kMaxDepth = 64;

    SceneData(std::string file, Kind kind, nlohmann::json root)
        : file_(std::move(file)), kind_(kind), root_(std::move(root)) {}

private:
    std::string file_;
    Kind kind_;
    nlohmann::json root_;
};

template <class E, std::size_t N>
void SceneData::WriteNamed(nlohmann::json& j, E value, const std::array<std::pair<E, const char*>, N>& names) {
    for (const auto& [each, name] : names) {
        if (each == value) {
            j = name;
            return;
        }
    }
    j = static_cast<long long>(value);
}

template <class E, std::size_t N>
void SceneData::ReadNamed(const nlohmann::json& j, E& value, const std::array<std::pair<E, const char*>, N>& names,
                          std::string_view field, E fallback) {
    value = fallback;
    for (const auto& [each, name] : names) {
        const bool byName = j.is_string() && j.get_ref<const std::string&>() == name;
        const bool byNumber = j.is_number_integer() && j.get<long long>() == static_cast<long long>(each);
        if (byName || byNumber) {
            value = each;
            return;
        }
    }
    std::string known;
    const char* fallbackName = "";
    for (const auto& [each, name] : names) {
        known += known.empty() ? name : std::string(", ") + name;
        if (each == fallback) fallbackName = name;
    }
    ReportBadValue("field \"" + std::string(field) +
                   "\": " + AsciiText::Printable(j.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace)) +
                   " is not one of " + known + "; it keeps " + fallbackName);
}

}  // namespace tarnvale::engine
