#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Material.h"
#include "platform/engine/Texture.h"
#include "platform/ui/SettingsJson.h"
#include "platform/ui/Widget.h"

namespace tarnvale::ui {

// A widget showing a whole texture, by its resource path. It may keep a
// shape: its width follows its height (or the other way) at a ratio.
class TextureWidget : public Widget {
public:
    enum class AspectRule : std::int32_t { Free, BasedOnWidth, BasedOnHeight };

    struct Settings : Widget::Settings {
        std::string texture;
        AspectRule keepAspect = AspectRule::Free;
        float aspectRatio = 1;  // width over height
        // What it draws with: named textures (an off-screen one, a mask) and values.
        engine::Material material;
    };
    void Configure(const Settings& settings);

    const std::string& Texture() const { return texture_; }
    void SetTexture(std::string_view path) { texture_.assign(path); }
    // A texture made at run time (a downloaded picture); it is drawn instead of the named one.
    const engine::TextureHandle& LoadedTexture() const { return loaded_; }
    void SetLoadedTexture(engine::TextureHandle texture) { loaded_ = std::move(texture); }
    // The atlas catalogue lists the texture.
    bool HasTexture() const;

    const engine::Material& GetMaterial() const { return material_; }
    void SetMaterial(const engine::Material& material) { material_ = material; }

    AspectRule KeepAspect() const { return keepAspect_; }
    void SetKeepAspect(AspectRule rule);
    float AspectRatio() const { return aspectRatio_; }
    // Above zero, else logged and ignored.
    void SetAspectRatio(float ratio);

    // To the texture's pixels; an unknown texture is logged and keeps its size.
    void MakePixelPerfect() override;

protected:
    void OnDimensionsChanged() override;

private:
    std::string texture_;
    engine::TextureHandle loaded_;
    engine::Material material_;
    float aspectRatio_ = 1;
    AspectRule keepAspect_ = AspectRule::Free;
};

TARNVALE_UI_DECLARE_SETTINGS(TextureWidget::Settings);

}  // namespace tarnvale::ui
