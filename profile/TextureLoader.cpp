/*
 * Shows pictures on renderers for as long as a component lives. Scene data fills the entries;
 * creation looks each path up in the atlas catalogue and hands the found texture's path to the
 * renderer, and destruction blanks the renderers and drops the references.
 */
#include "profile/TextureLoader.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/AtlasCatalogue.h"

namespace tarnvale {

// The loaded texture is not authored: it is left out of the data.
void from_json(const nlohmann::json& j, TextureLoadData& data) {
    // Filled apart from the target, so a member that throws while being read leaves data as it
    // was; an absent member keeps its default.
    TextureLoadData read;
    if (j.contains("fullPath")) j.at("fullPath").get_to(read.fullPath);
    if (j.contains("destination")) j.at("destination").get_to(read.destination);
    data = std::move(read);
}
void to_json(nlohmann::json& j, const TextureLoadData& data) {
    j = nlohmann::json{{"fullPath", data.fullPath}, {"destination", nullptr}};
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TextureLoader::Settings, texturesForLoad)
TARNVALE_REGISTER_COMPONENT(TextureLoader);

void TextureLoadData::LoadAndApply() {
    loadedTexture = ui::AtlasCatalogue::FindTexture(fullPath);
    if (loadedTexture == nullptr) {
        Console::Warning("TextureLoader", "LoadAndApply()", "no texture at", fullPath);
    }
    engine::Renderer* renderer = destination.Get();
    if (renderer == nullptr) {
        Console::Warning("TextureLoader", "LoadAndApply()", "no material to show", fullPath);
        return;
    }
    // A texture that was not found still gets here: the empty path then replaces whatever main
    // texture was set before.
    renderer->SetMainTexture(loadedTexture != nullptr ? loadedTexture->path : std::string());
}

void TextureLoadData::Clear() {
    if (engine::Renderer* renderer = destination.Get()) renderer->SetMainTexture(std::string());
    // Has to come after the blanking above, which still needs the reference.
    destination.Reset();
    loadedTexture = nullptr;
}

void TextureLoader::OnCreate() {
    for (TextureLoadData& entry : texturesForLoad_) entry.LoadAndApply();
}

void TextureLoader::OnDestroy() {
    for (TextureLoadData& entry : texturesForLoad_) entry.Clear();
}

}  // namespace tarnvale
