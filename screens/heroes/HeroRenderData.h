#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "combat/HeroType.h"
#include "platform/engine/Math.h"
#include "platform/ui/AtlasCatalogue.h"

namespace tarnvale {

// One hero's still picture for the shop: where the texture is, whose it is,
// and its shape (only the ratio of the size matters on screen).
class HeroRenderData {
public:
    std::string fullPath;
    HeroType type = HeroType::None;
    engine::Vector2 size{1, 1};

    HeroType Type() const { return type; }
    engine::Vector2 Size() const { return size; }

    // The picture, loaded on first use and kept; nullptr when it does not load.
    const ui::TextureInfo* GetRender();
    // Loads the picture from `fullPath` each time; nothing (logged) for an unknown one.
    std::optional<ui::TextureInfo> LoadResource() const;
    // Lets a loaded picture go.
    void Clear();
    bool IsLoaded() const { return render_.has_value(); }

private:
    std::optional<ui::TextureInfo> render_;
};

void from_json(const nlohmann::json& j, HeroRenderData& data);
void to_json(nlohmann::json& j, const HeroRenderData& data);

}  // namespace tarnvale
