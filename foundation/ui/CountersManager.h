#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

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

// A screen that shows currency counters.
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
// purchase can update a counter when its effect lands. For now it holds the
// registrations and refreshes; the full reset comes with the settings screens.
class CountersManager final {
public:
    static void RegistrationCounter(CouterValueType valueType, ICounterControl* control);
    static void UnregistrationCounter(CouterValueType valueType, ICounterControl* control);
    static void UpdateCounters(CouterValueType valueType);

private:
    static inline engine::Static<std::map<CouterValueType, std::vector<ICounterControl*>>> counters_{};
};

}  // namespace tarnvale
