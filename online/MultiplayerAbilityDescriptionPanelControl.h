#pragma once

#include "levels/DescriptionPanelBase.h"

namespace tarnvale {

class MultiplayerAbilityBase;

// What a long press on a multiplayer ability button shows beside it: the
// ability's name, summary and description, localised.
class MultiplayerAbilityDescriptionPanelControl final : public DescriptionPanelBase {
public:
    void ShowDescription(const MultiplayerAbilityBase& ability);
};

}  // namespace tarnvale
