#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"

namespace tarnvale {

namespace ui {
struct TextureInfo;
}

// One picture to show: its resource path and the renderer whose material
// takes it as the main texture.
struct TextureLoadData {
    std::string fullPath;
    engine::Ref<engine::Renderer> destination;
    // What was loaded; absent before and after.
    const ui::TextureInfo* loadedTexture = nullptr;

    void LoadAndApply();
    void Clear();
};

// Puts large pictures on materials while it lives: each entry's texture is
// loaded and made its material's main texture at creation, and taken off
// again when the loader goes.
class TextureLoader final : public engine::Component {
public:
    struct Settings {
        std::vector<TextureLoadData> texturesForLoad;
    };
    void Configure(const Settings& settings) { texturesForLoad_ = settings.texturesForLoad; }

    const std::vector<TextureLoadData>& TexturesForLoad() const { return texturesForLoad_; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<TextureLoadData> texturesForLoad_;
};

}  // namespace tarnvale
