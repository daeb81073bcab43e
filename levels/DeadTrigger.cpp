/*
 * Kills the unit behind a collider that enters the trigger.
 */
#include "levels/DeadTrigger.h"

#include "foundation/tools/Console.h"
#include "levels/LevelContact.h"
#include "platform/engine/ComponentRegistry.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(DeadTrigger);

void DeadTrigger::OnTriggerEnter(engine::Collider& other) {
    Console::DebugLog("DeadTrigger", "Suicide " + other.GetGameObject().Name());
    GamePerson* person = UnitOnContact<GamePerson>(other);
    // Touches that yield no unit end here, though the log line above is written for them too.
    if (person == nullptr) return;
    person->KillSelf();
}

}  // namespace tarnvale
