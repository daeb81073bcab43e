#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "online/TroubleBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// The troubles of a scene: the trouble components on the manager's own
// object, in their order, found by id. It uses the trouble each
// "activateTrouble" from the server names, while that trouble is available.
class TroublesManager final : public SingletonComponent<TroublesManager> {
public:
    // After every use of a trouble and every end of a long trouble's activity.
    static inline engine::StaticEvent<void(TroubleBase&)> OnTroublesActivityChanged;

    // The first trouble of that id (exact) as a T; nullptr when none is, or it is no T.
    template <class T = TroubleBase>
    T* GetTroubleById(std::string_view id) {
        for (TroubleBase* trouble : Troubles()) {
            if (trouble->Id() == id) return dynamic_cast<T*>(trouble);
        }
        return nullptr;
    }
    // The troubles whose class is exactly T (not a subclass), in order.
    template <class T>
    std::vector<T*> GetTroublesByType() {
        std::vector<T*> found;
        for (TroubleBase* trouble : Troubles()) {
            if (typeid(*trouble) == typeid(T)) found.push_back(static_cast<T*>(trouble));
        }
        return found;
    }
    std::vector<TroubleBase*> GetTroublesByGroup(std::string_view group);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // Taken from the object on the first lookup.
    std::vector<TroubleBase*> Troubles();
    void ActivateTrouble(const std::string& troubleId);

    std::optional<std::vector<engine::Ref<TroubleBase>>> troubles_;
};

}  // namespace tarnvale
