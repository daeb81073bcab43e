#include "foundation/ui/CountersManager.h"

#include <algorithm>

namespace tarnvale {

void CountersManager::RegistrationCounter(CouterValueType valueType, ICounterControl* control) {
    if (control == nullptr) return;
    auto& list = (*counters_)[valueType];
    if (std::find(list.begin(), list.end(), control) != list.end()) return;
    list.push_back(control);
    control->SetManualUpdateMode();
}

void CountersManager::UnregistrationCounter(CouterValueType valueType, ICounterControl* control) {
    if (control == nullptr) return;
    auto it = counters_->find(valueType);
    if (it == counters_->end()) return;
    control->SetAutomaticalUpdateMode();
    std::erase(it->second, control);
}

void CountersManager::UpdateCounters(CouterValueType valueType) {
    auto it = counters_->find(valueType);
    if (it == counters_->end()) return;
    // A control may unregister while it refreshes: walk a copy.
    const std::vector<ICounterControl*> controls = it->second;
    for (ICounterControl* control : controls) control->UpdateManual(valueType);
}

}  // namespace tarnvale
