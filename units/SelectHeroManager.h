#pragma once

#include "platform/engine/Static.h"
#include "units/CharacterClassEnum.h"
#include "units/HeroType.h"

namespace tarnvale {

// The hero chosen for play. For now it answers the type from the profile
// and a class the menu sets; the hero catalogue comes with the hero choice.
class SelectHeroManager final {
public:
    // The profile's last selected hero; None without a profile manager.
    static HeroType SelectedHeroType();
    // 0 when no hero's class was set.
    static CharacterClassEnum SelectedCharacterClassType() { return selectedClass_.Get(); }
    static void SetSelectedCharacterClassType(CharacterClassEnum type) { selectedClass_ = type; }

private:
    static inline engine::Static<CharacterClassEnum> selectedClass_{CharacterClassEnum{}};
};

}  // namespace tarnvale
