#pragma once

namespace tarnvale {

namespace ui {
class Button;
class Label;
}  // namespace ui

class AncherToggle;
class IInfo;
class ILevel;
class TalentTreeAbilityParameterIcon;

// What both trees' node descriptions draw alike: the node's icon, the
// upgrade button with its background toggle, and the node's three texts.
// Absent widgets are skipped.
struct TalentNodeDescription {
    struct Widgets {
        TalentTreeAbilityParameterIcon* icon = nullptr;
        ui::Button* upgrade = nullptr;
        AncherToggle* toggle = nullptr;
        ui::Label* name = nullptr;
        ui::Label* description = nullptr;
        ui::Label* shortInfo = nullptr;
    };

    // The upgrade button shows only while a point may be spent on a node
    // that may rise and is below its maximum; returns whether it shows.
    [[nodiscard]] static bool Draw(const Widgets& widgets, ILevel& level, IInfo& info, bool canUpgrade);
    [[nodiscard]] static bool UpgradeShown(const ui::Button* upgrade);
};

}  // namespace tarnvale
