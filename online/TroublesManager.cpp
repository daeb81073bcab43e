/*
 * Finds the troubles on its own object and uses the one the server names. The first lookup
 * collects them and starts listening to their events, which go out again through one static event.
 * ActivateTrouble and the other lookups all pass through Troubles(), so they see the same list in
 * the same order.
 */
#include "online/TroublesManager.h"

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "net/RequestManager.h"
#include "online/TroubleLongBase.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(TroublesManager);

void TroublesManager::OnCreate() {
    // Held by the manager, so it ends with the manager and not only with the request layer.
    Listen(RequestManager::OnActivateTrouble, [this](const std::string& troubleId) { ActivateTrouble(troubleId); });
}

// The event is static and would outlive this manager; clearing it drops every listener, whoever
// added it.
void TroublesManager::OnDestroy() { OnTroublesActivityChanged.Clear(); }

std::vector<TroubleBase*> TroublesManager::Troubles() {
    if (!troubles_) {
        // Set before the scan, so an object without troubles is not scanned again and no trouble
        // is listened to twice. Components added after this are not picked up.
        troubles_.emplace();
        auto changed = [](TroubleBase& trouble) {
            (void)ActionExtension::SafeInvoke(OnTroublesActivityChanged, trouble);
        };
        for (TroubleBase* trouble : GetGameObject().GetComponents<TroubleBase>()) {
            if (trouble->Id().empty()) {
                // Nothing could ever name it: the server, the panel and the store all go by id.
                Console::Error("TroublesManager", "Troubles()", GetGameObject().Name(), "holds a trouble without an id",
                               trouble->Name(), "; it is left out");
                continue;
            }
            troubles_->emplace_back(trouble);
            Listen(trouble->OnTroubleActivated, changed);
            // Only long troubles also report their end; the other kinds are heard at each use.
            if (auto* longTrouble = dynamic_cast<TroubleLongBase*>(trouble)) {
                Listen(longTrouble->OnTroubleDeactivated, [changed](TroubleLongBase& ended) { changed(ended); });
            }
        }
    }
    std::vector<TroubleBase*> live;
    for (const engine::Ref<TroubleBase>& trouble : *troubles_) {
        // Troubles destroyed since the scan are skipped. The caller gets plain pointers, good for
        // use at once but not for keeping.
        if (trouble) live.push_back(trouble.Get());
    }
    return live;
}

std::vector<TroubleBase*> TroublesManager::GetTroublesByGroup(std::string_view group) {
    std::vector<TroubleBase*> found;
    for (TroubleBase* trouble : Troubles()) {
        if (trouble->Group() == group) found.push_back(trouble);
    }
    return found;
}

void TroublesManager::ActivateTrouble(const std::string& troubleId) {
    TroubleBase* trouble = GetTroubleById<TroubleBase>(troubleId);
    // Checked here because the plain TryUse would go ahead even past the use limit.
    if (trouble == nullptr || !trouble->IsAvailableToUse()) return;
    (void)trouble->TryUse();
}

}  // namespace tarnvale
