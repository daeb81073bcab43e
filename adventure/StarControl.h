#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class ColorToggle;

namespace ui {
class Label;
}  // namespace ui

// One star line of a stage panel: the condition's text, its colours and the
// star icon beside the title.
struct StarControl {
    engine::Ref<engine::GameObject> titleIcon;
    engine::Ref<ColorToggle> icon;
    engine::Ref<ColorToggle> label;
    engine::Ref<ui::Label> title;
    // "{0}" takes the description once the star is won.
    std::string doneFormat = "{0}";

    void Init(const std::string& description, bool isGetted, bool showStar) const;
};

TARNVALE_UI_DECLARE_SETTINGS(StarControl);

}  // namespace tarnvale
