#include "units/GamePerson.h"

#include "foundation/tools/ActionExtension.h"

namespace tarnvale {

void GamePerson::Death() {
    if (isDeath_) return;
    isDeath_ = true;
    ActionExtension::SafeInvoke(OnDeath, *this);
}

}  // namespace tarnvale
