#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "online/TroubleBase.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// The troubles of a scene: the trouble components on the manager's own
// object, in their order, found by id.
class TroublesManager final : public SingletonComponent<TroublesManager> {
public:
    // The first trouble of that id (exact) as a T; nullptr when none is, or it is no T.
    template <class T = TroubleBase>
    T* GetTroubleById(std::string_view id) {
        for (TroubleBase* trouble : Troubles()) {
            if (trouble->Id() == id) return dynamic_cast<T*>(trouble);
        }
        return nullptr;
    }

private:
    // Taken from the object on the first lookup.
    std::vector<TroubleBase*> Troubles();

    std::optional<std::vector<engine::Ref<TroubleBase>>> troubles_;
};

}  // namespace tarnvale
