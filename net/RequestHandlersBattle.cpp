// A battle's events: attacks, damage, effects and the persons' values.
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "net/IClient.h"
#include "net/RequestHandlers.h"
#include "net/RequestManager.h"

namespace tarnvale {

// Every battle event is a plain relay: the record is decoded and passed whole to one static event,
// and no state of the request layer changes. The event is captured by reference, so it has to
// outlive the client's handlers, which a static member does.
void RequestHandlers::BindBattle(IClient& client) {
    using RM = RequestManager;
    // The record type is named here and again in the signature of the event, so pairing a record
    // with the wrong event doesn't compile.
    Bind(client, "attackResult", Relay<InProtoAttackResult>("AttackResult()", RM::OnAttackResult));
    Bind(client, "setDamage", Relay<InProtoSetDamage>("SetDamage()", RM::OnNeedSetDamage));
    Bind(client, "playAttackAnimation",
         Relay<InProtoPlayAttackAnimation>("PlayAttackAnimation()", RM::OnNeedPlayAttackAnimation));
    Bind(client, "applyHeroAbility", Relay<InProtoApplyHeroAbility>("ApplyHeroAbility()", RM::OnNeedApplyHeroAbility));
    Bind(client, "addEffect", Relay<InProtoAddEffect>("AddEffect()", RM::OnNeedAddEffect));
    Bind(client, "removeEffect", Relay<InProtoRemoveEffect>("RemoveEffect()", RM::OnNeedRemoveEffect));
    // The value updates go out in the order they arrive, one call per message; nothing here merges
    // or drops repeated values.
    Bind(client, "updateHealthValue", Relay<InProtoUpdateHealthValue>("UpdateHealthValue()", RM::OnUpdateHealthValue));
    Bind(client, "updateManaValue", Relay<InProtoUpdateManaValue>("UpdateManaValue()", RM::OnUpdateManaValue));
    Bind(client, "updateExperienceValue",
         Relay<InProtoUpdateExperienceValue>("UpdateExperienceValue()", RM::OnUpdateExperienceValue));
    Bind(client, "updateLevelValue", Relay<InProtoUpdateLevelValue>("UpdateLevelValue()", RM::OnUpdateLevelValue));
}

}  // namespace tarnvale
