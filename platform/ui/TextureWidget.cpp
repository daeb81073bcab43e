/*
 * Sizes a widget from a texture's pixels or from an aspect ratio. Configuring the widget, or
 * changing its rule or ratio, runs the same dimension hook, which derives one side from the other.
 * Pixel sizes come from the atlas catalogue by texture path, so a texture loaded at run time plays
 * no part in them.
 */
#include "platform/ui/TextureWidget.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"
#include "platform/ui/AtlasCatalogue.h"
#include "platform/ui/SettingsJsonDefine.h"

namespace tarnvale::ui {

NLOHMANN_JSON_SERIALIZE_ENUM(TextureWidget::AspectRule, {{TextureWidget::AspectRule::Free, "Free"},
                                                         {TextureWidget::AspectRule::BasedOnWidth, "BasedOnWidth"},
                                                         {TextureWidget::AspectRule::BasedOnHeight, "BasedOnHeight"}})
TARNVALE_UI_EXTENDED_SETTINGS(TextureWidget::Settings, Widget::Settings, texture, keepAspect, aspectRatio, material)
TARNVALE_REGISTER_COMPONENT(TextureWidget);

void TextureWidget::Configure(const Settings& settings) {
    Widget::Configure(settings);
    texture_ = settings.texture;
    // A ratio of zero or less, or NaN, keeps the earlier one, so the hook never divides by zero.
    if (settings.aspectRatio > 0) aspectRatio_ = settings.aspectRatio;
    keepAspect_ = settings.keepAspect;
    material_ = settings.material;
    OnDimensionsChanged();
}

bool TextureWidget::HasTexture() const { return AtlasCatalogue::FindTexture(texture_) != nullptr; }

void TextureWidget::SetKeepAspect(AspectRule rule) {
    keepAspect_ = rule;
    OnDimensionsChanged();
}

void TextureWidget::SetAspectRatio(float ratio) {
    // Written as a negation so that NaN is refused too.
    if (!(ratio > 0)) {
        engine::Log::Error("TextureWidget: an aspect ratio must be above 0 (" + std::to_string(ratio) + ")");
        return;
    }
    aspectRatio_ = ratio;
    OnDimensionsChanged();
}

void TextureWidget::OnDimensionsChanged() {
    // With a ratio of 1.5, a height of 100 gives a width of 150, and a width of 150 gives a height
    // of 100; Free changes nothing.
    if (keepAspect_ == AspectRule::BasedOnHeight) {
        ApplyDimensions(static_cast<int>(std::nearbyint(static_cast<float>(Height()) * aspectRatio_)), Height());
    } else if (keepAspect_ == AspectRule::BasedOnWidth) {
        ApplyDimensions(Width(), static_cast<int>(std::nearbyint(static_cast<float>(Width()) / aspectRatio_)));
    }
}

void TextureWidget::MakePixelPerfect() {
    const TextureInfo* info = AtlasCatalogue::FindTexture(texture_);
    if (!info) {
        engine::Log::Warning("TextureWidget: texture '" + engine::AsciiText::Printable(texture_) + "' is not known");
        return;
    }
    ApplyDimensions(info->width, info->height);
}

}  // namespace tarnvale::ui
