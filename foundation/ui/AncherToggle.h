/*
 * Declares a two-state toggle that re-anchors one widget side. Settings extends the base toggle's
 * settings with a side and a target and offset for each state; Configure copies them into the
 * private members, which Apply reads on each change.
 */
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "foundation/ui/TwoStateToggle.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SettingsJson.h"
#include "platform/ui/Widget.h"

namespace tarnvale {

// Ties one side of the widget of its object to one of two targets, each
// with its own offset.
class AncherToggle final : public TwoStateToggle {
public:
    // The underlying type is fixed, so a variable can hold a number outside these four, such as 7;
    // Apply leaves the anchors unchanged for it.
    enum class AnchorSide : std::int32_t { Top = 0, Left = 1, Right = 2, Bottom = 3 };

    struct Settings : TwoStateToggle::Settings {
        AnchorSide applyForSide = AnchorSide::Top;
        engine::Ref<engine::Transform> normalStatePivot;
        int normalStateOffset = 0;
        engine::Ref<engine::Transform> activeStatePivot;
        int activeStateOffset = 0;
        std::string setAtlasButton = "Toggle";
    };
    void Configure(const Settings& settings);

    ui::Widget* Widget();
    AnchorSide ApplyForSide() const { return applyForSide_; }

protected:
    void Apply(bool toggle) override;

private:
    engine::Ref<engine::Transform> normalStatePivot_;
    engine::Ref<engine::Transform> activeStatePivot_;
    // Filled by Widget() on first use, not by Configure.
    engine::Ref<ui::Widget> widget_;
    std::string setAtlasButton_ = "Toggle";  // authored, read by nothing
    int normalStateOffset_ = 0;
    int activeStateOffset_ = 0;
    AnchorSide applyForSide_ = AnchorSide::Top;
};

TARNVALE_UI_DECLARE_SETTINGS(AncherToggle::Settings);

}  // namespace tarnvale
