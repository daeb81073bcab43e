#pragma once

#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/SettingsJson.h"
#include "platform/ui/Sprite.h"

namespace tarnvale {

// Sizes a label's background to one of three presets, picked by how wide
// the label's text prints, whenever the text changes.
class ResizableBackground final : public CachedComponent {
public:
    // One preset (authored as a record of four fields).
    struct SizeSettings {
        std::array<float, 2> backgroundSize{0, 0};
        std::array<float, 2> labelWidgetSize{0, 0};  // (0, 0) leaves the label's size alone
        int sideBorder = 0;                          // 0 takes the preset's background width
        int fontSize = 0;                            // 0 leaves the font size alone

        engine::Vector2 BackgroundSize() const { return {backgroundSize[0], backgroundSize[1]}; }
        engine::Vector2 LabelWidgetSize() const { return {labelWidgetSize[0], labelWidgetSize[1]}; }
        int SideBorder() const { return sideBorder; }
        int FontSize() const { return fontSize; }
    };

    struct Settings {
        int minWidth = 0;
        int maxWidth = 0;
        SizeSettings smallSettings;
        SizeSettings middleSettings;
        SizeSettings bigSettings;
        engine::Ref<ui::Label> targetLbl;
        engine::Ref<ui::Sprite> backgroundSprt;
    };
    void Configure(const Settings& settings);

    // The label named, else the first on the object or under it.
    ui::Label* Label();
    // The sprite named, else the one on the object.
    ui::Sprite* Background();
    void UpdateLabel();
    void UpdateSizes(const SizeSettings& settings);

protected:
    void OnUpdate() override;

private:
    SizeSettings smallSettings_;
    SizeSettings middleSettings_;
    SizeSettings bigSettings_;
    engine::Ref<ui::Label> targetLbl_;
    engine::Ref<ui::Sprite> backgroundSprt_;
    std::string lastValue_;
    int minWidth_ = 0;
    int maxWidth_ = 0;
};

TARNVALE_UI_DECLARE_SETTINGS(ResizableBackground::SizeSettings);
TARNVALE_UI_DECLARE_SETTINGS(ResizableBackground::Settings);

}  // namespace tarnvale
