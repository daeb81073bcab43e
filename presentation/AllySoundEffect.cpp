/*
 * Fills in the two hooks that the shared ability sounds leave open for a partner: its level event
 * and its movement agent. Both go through OwnerAlly, which looks the owner up on each call and
 * gives null when it is not an Ally.
 */
#include "presentation/AllySoundEffect.h"

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "presentation/AbilityPersonSoundEffectSettingsJson.h"
#include "units/Ally.h"
#include "units/movement/AllyMovementAgent.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(AllySoundEffect);

Ally* AllySoundEffect::OwnerAlly() { return dynamic_cast<Ally*>(Owner()); }

void AllySoundEffect::ListenLevelChanges() {
    if (Ally* ally = OwnerAlly()) {
        Listen(ally->OnLevelChanged, [this](Ally& sender, int level) { LevelUP(sender, level); });
    } else {
        Console::Error("AllySoundEffect", "OnStart()", GetGameObject().Name(),
                       "has no ally beside it; no level-up sound");
    }
}

BaseMovementAgent* AllySoundEffect::StepAgent() {
    Ally* ally = OwnerAlly();
    // Null here makes Step() skip the step sound.
    return ally == nullptr ? nullptr : ally->Agent();
}

void AllySoundEffect::LevelUP(Ally& /*sender*/, int /*level*/) { PlayLevelUp(); }

}  // namespace tarnvale
