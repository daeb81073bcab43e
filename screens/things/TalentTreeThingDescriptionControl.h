#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "presentation/CursorData.h"

namespace tarnvale {

namespace ui {
class Label;
}  // namespace ui

class TransformTweening;

// The in-level talent tree's simpler thing panel: its widgets are laid out
// with the screen; it shows and hides as every panel does.
class TalentTreeThingDescriptionControl final : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<TransformTweening> rootMoveTween;
        // The cursor widgets; no table of cursors is authored yet.
        std::vector<CursorData> cursors;
        engine::Ref<ui::Label> nameTitle;
        engine::Ref<ui::Label> descriptionTitle;
        engine::Ref<ui::Label> shortInfo;
        engine::Ref<engine::Transform> currentTarget;
    };
    void Configure(const Settings& settings);

    const Settings& Widgets() const { return settings_; }

private:
    Settings settings_;
};

void to_json(nlohmann::json& j, const TalentTreeThingDescriptionControl::Settings& settings);
void from_json(const nlohmann::json& j, TalentTreeThingDescriptionControl::Settings& settings);

}  // namespace tarnvale
