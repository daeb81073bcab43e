#pragma once

#include "levels/DescriptionPanelBase.h"

namespace tarnvale {

class AbilityBase;

// The small panel a long press on an ability button shows: the ability's
// name, its parameter lines and its description, all localised.
class AbilityDescriptionPanelControl final : public DescriptionPanelBase {
public:
    static constexpr float SHOW_DURATION = 2.0f;

    void ShowDescription(AbilityBase& ability);
};

}  // namespace tarnvale
