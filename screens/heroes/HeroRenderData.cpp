/*
 * Reads and writes a hero picture entry as JSON and looks its texture up in the atlas catalogue on
 * first use, keeping the result until Clear.
 */
#include "screens/heroes/HeroRenderData.h"

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MathJson.h"

namespace tarnvale {

// Fields are read independently: a missing or malformed one is left as it was in data, and the
// others are still taken. A fresh entry thus falls back to an empty path, HeroType::None and a
// size of 1 by 1.
void from_json(const nlohmann::json& j, HeroRenderData& data) {
    if (!j.is_object()) {
        engine::ReportDataError("a hero picture entry is not an object: " + j.dump());
        return;
    }
    if (const auto path = j.find("fullPath"); path != j.end()) {
        if (path->is_string()) {
            data.fullPath = path->get<std::string>();
        } else {
            engine::ReportDataError("a hero picture's path is not a text: " + path->dump());
        }
    }
    if (const auto type = j.find("type"); type != j.end()) {
        // The is_string test has to come first, since get_ref throws when the stored type differs.
        const std::optional<HeroType> hero =
            type->is_string() ? TryParseHeroType(type->get_ref<const std::string&>()) : std::nullopt;
        if (hero) {
            data.type = *hero;
        } else {
            engine::ReportDataError("a hero picture entry names no hero: " + type->dump());
        }
    }
    if (const auto size = j.find("size"); size != j.end()) {
        // The length is tested before the elements are indexed: [300, 400] is accepted, while
        // [300] or [300, "400"] is reported and the size kept.
        if (size->is_array() && size->size() == 2 && (*size)[0].is_number() && (*size)[1].is_number()) {
            data.size = engine::Vector2((*size)[0].get<float>(), (*size)[1].get<float>());
        } else {
            engine::ReportDataError("a hero picture's size is not two numbers: " + size->dump());
        }
    }
}

void to_json(nlohmann::json& j, const HeroRenderData& data) {
    j = nlohmann::json{{"fullPath", data.fullPath}, {"type", ToString(data.type)}, {"size", data.size}};
}

// Only a success is kept, so after a failed lookup the next call searches and logs again. The
// pointer refers into this object: it ends with Clear and must not be held while the entry may be
// moved or destroyed.
const ui::TextureInfo* HeroRenderData::GetRender() {
    if (!render_) render_ = LoadResource();
    return render_ ? &*render_ : nullptr;
}

std::optional<ui::TextureInfo> HeroRenderData::LoadResource() const {
    const ui::TextureInfo* info = ui::AtlasCatalogue::FindTexture(fullPath);
    if (info == nullptr) {
        Console::Error("HeroRenderData", "LoadResource()", "no picture at", fullPath, "for", ToString(type));
        return std::nullopt;
    }
    return *info;
}

void HeroRenderData::Clear() { render_.reset(); }

}  // namespace tarnvale
