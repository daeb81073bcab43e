#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/ui/SettingsJson.h"
#include "platform/ui/Widget.h"

namespace tarnvale::ui {

// A picture from an atlas, by atlas and sprite name. A filled sprite shows
// only a part of itself (a progress bar's fill); a flipped one is mirrored.
class Sprite : public Widget {
public:
    enum class Flip : std::int32_t { Nothing, Horizontally, Vertically, Both };
    enum class Type : std::int32_t { Simple, Sliced, Tiled, Filled };

    struct Settings : Widget::Settings {
        std::string atlas;
        std::string spriteName;
        Flip flip = Flip::Nothing;
        Type type = Type::Simple;
        float fillAmount = 1;
    };
    void Configure(const Settings& settings);

    const std::string& Atlas() const { return atlas_; }
    void SetAtlas(std::string_view atlas) { atlas_.assign(atlas); }
    const std::string& SpriteName() const { return spriteName_; }
    void SetSpriteName(std::string_view name) { spriteName_.assign(name); }
    // The atlas catalogue knows the atlas and the sprite in it.
    bool IsValid() const;

    Flip GetFlip() const { return flip_; }
    void SetFlip(Flip flip) { flip_ = flip; }
    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    // To the sprite's size in its atlas, in pixels (the game scales icons by
    // the shared pixel size itself); a sprite the catalogue does not know is
    // logged and keeps its size.
    void MakePixelPerfect() override;

private:
    std::string atlas_;
    std::string spriteName_;
    float fillAmount_ = 1;
    Flip flip_ = Flip::Nothing;
    Type type_ = Type::Simple;
};

TARNVALE_UI_DECLARE_SETTINGS(Sprite::Settings);

}  // namespace tarnvale::ui
