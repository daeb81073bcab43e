// The units of an online game: spawns, removals, targets, destinations and positions.
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "net/IClient.h"
#include "net/RequestHandlers.h"
#include "net/RequestManager.h"

namespace tarnvale {

// Binds the unit events without keeping any state of the units. Relay is used where listeners take
// the whole record, and With plus a lambda where they take one field of it, so the event's
// signature decides which of the two fits.
void RequestHandlers::BindUnits(IClient& client) {
    using RM = RequestManager;
    // Listeners get the bare id and not the record, so a field added to the record later won't
    // reach them without a change to the event.
    Bind(client, "needSpawnMainBase", With<InProtoSpawnMainBase>("NeedSpawnMainBase()", [](const auto& r) {
             Console::DebugLog(kClass, "NeedSpawnMainBase()", "Altar created", r.uniquePersonId);
             ActionExtension::SafeInvoke(RM::OnNeedSpawnMainBase, r.uniquePersonId);
         }));
    Bind(client, "needSpawnMainHero", With<InProtoSpawnMainHero>("NeedSpawnMainHero()", [](const auto& r) {
             Console::DebugLog(kClass, "NeedSpawnMainHero()", "Need spawn main hero", r.uniquePersonId);
             ActionExtension::SafeInvoke(RM::OnNeedSpawnMainHero, r.uniquePersonId);
         }));
    Bind(client, "needSpawnAllyHero", Relay<InProtoSpawnAllyHero>("NeedSpawnAllyHero()", RM::OnNeedSpawnAllyHero));
    // Only the id is passed on; finding the hero, and coping with an id that is no longer known,
    // is left to the listeners.
    Bind(client, "needDestroyAllyHero", With<InProtoDestroyAllyHero>("NeedDestroyAllyHero()", [](const auto& r) {
             Console::Error("need destroy ally", r.personId);
             ActionExtension::SafeInvoke(RM::OnNeedDestroyAllyHero, r.personId);
         }));
    Bind(client, "needSpawnEnemy", Relay<InProtoSpawnEnemy>("NeedSpawnEnemy()", RM::OnNeedSpawnEnemy));
    Bind(client, "needDestroyEnemy", With<InProtoDestroyEnemy>("NeedDestroyEnemy()", [](const auto& r) {
             Console::DebugLog(kClass, "NeedDestroyEnemy()", "Need destroy enemy", r.personId);
             ActionExtension::SafeInvoke(RM::OnNeedDestroyEnemy, r.personId);
         }));
    Bind(client, "setAttackTarget", Relay<InProtoSetAttackTarget>("SetAttackTarget()", RM::OnNeedSetAttackTarget));
    Bind(client, "setAimOfPersecution",
         Relay<InProtoSetAimOfPersecution>("SetAimOfPersecution()", RM::OnNeedSetAimOfPersecution));
    // The destination is unwrapped from its record and, unlike its neighbours with a lambda, this
    // handler logs nothing when it succeeds.
    Bind(client, "moveToDestination", With<InProtoSetMoveTo>("MoveToDestination()", [](const InProtoSetMoveTo& r) {
             ActionExtension::SafeInvoke(RM::OnNeedSetMoveTo, r.destination);
         }));
    Bind(client, "needCreatePerson",
         Relay<InProtoNeedCreatePersonOnMap>("NeedCreatePerson()", RM::OnNeedCreatePersonOnMap));
    Bind(client, "needDestroyPerson",
         Relay<InProtoNeedDestroyPersonOnMap>("NeedDestroyPerson()", RM::OnNeedDestroyPersonOnMap));
    // The whole list goes out in one call, not one call per person. It is handed on without a
    // check, so listeners have to cope with a list that holds nothing.
    Bind(client, "needUpdatePositions",
         With<InProtoNeedUpdatePositions>("NeedUpdatePositions()", [](const InProtoNeedUpdatePositions& r) {
             ActionExtension::SafeInvoke(RM::OnNeedUpdatePositions, r.personPositionList);
         }));
}

}  // namespace tarnvale
