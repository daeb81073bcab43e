#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"

namespace tarnvale {

enum class CouterValueType : std::int32_t {
    Gold = 0,
    Rune = 1,
};

inline std::string ToString(CouterValueType type) {
    switch (type) {
        case CouterValueType::Gold: return "Gold";
        case CouterValueType::Rune: return "Rune";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

// A screen that shows currency counters. Implemented by components (the
// screens), since the registry keeps them across frames by Ref.
class ICounterControl {
public:
    virtual ~ICounterControl() = default;
    // Refresh that currency's counter from the profile now.
    virtual void UpdateManual(CouterValueType valueType) = 0;
    // Stop following the profile's gold and rune change events.
    virtual void SetManualUpdateMode() = 0;
    // Follow them again.
    virtual void SetAutomaticalUpdateMode() = 0;
};

// Screens registered here refresh their counters only when asked, so a
// purchase can update a counter when its effect lands. A screen destroyed
// without unregistering is skipped and dropped, never called.
class CountersManager final {
public:
    // A control that is not a component is refused (logged).
    static void RegistrationCounter(CouterValueType valueType, ICounterControl* control);
    static void UnregistrationCounter(CouterValueType valueType, ICounterControl* control);
    static void UpdateCounters(CouterValueType valueType);
    // Every live control back to automatic mode, and the registry emptied.
    static void UnregistrationAllCounters();
    // Entries kept for a currency; a destroyed control's entry goes at the
    // next refresh or registration.
    static int RegisteredCount(CouterValueType valueType);

private:
    static inline engine::Static<std::map<CouterValueType, std::vector<engine::Ref<engine::Component>>>> counters_{};
};

}  // namespace tarnvale
