#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"
#include "screens/heroes/HeroRenderData.h"

namespace tarnvale {

namespace ui {
class TextureWidget;
}  // namespace ui

// The shop's picture of the selected hero in one texture widget: it keeps
// the widget's height and takes the picture's width-to-height ratio. The
// pictures stay loaded from first use until the control goes.
class HeroRenderControl final : public engine::Component {
public:
    struct Settings {
        engine::Ref<ui::TextureWidget> view;
        std::vector<HeroRenderData> heroRenders;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // The selected hero's picture, opaque; without a picture for that hero
    // the view only turns opaque.
    void On();
    // The view turns transparent.
    void Off();

    const std::vector<HeroRenderData>& HeroRenders() const { return settings_.heroRenders; }

protected:
    void OnDestroy() override;

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(HeroRenderControl::Settings);

}  // namespace tarnvale
