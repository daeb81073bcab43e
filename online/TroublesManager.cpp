#include "online/TroublesManager.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(TroublesManager);

std::vector<TroubleBase*> TroublesManager::Troubles() {
    if (!troubles_) {
        troubles_.emplace();
        for (TroubleBase* trouble : GetGameObject().GetComponents<TroubleBase>()) troubles_->emplace_back(trouble);
    }
    std::vector<TroubleBase*> live;
    for (const engine::Ref<TroubleBase>& trouble : *troubles_) {
        if (trouble) live.push_back(trouble.Get());
    }
    return live;
}

}  // namespace tarnvale
