#include "foundation/ui/CountersManager.h"

#include <algorithm>

#include "foundation/tools/Console.h"

namespace tarnvale {
namespace {

engine::Component* AsComponent(ICounterControl* control) { return dynamic_cast<engine::Component*>(control); }

ICounterControl* AsControl(const engine::Ref<engine::Component>& ref) {
    return dynamic_cast<ICounterControl*>(ref.Get());
}

}  // namespace

void CountersManager::RegistrationCounter(CouterValueType valueType, ICounterControl* control) {
    if (control == nullptr) return;
    engine::Component* component = AsComponent(control);
    if (component == nullptr) {
        Console::Error("CountersManager", "RegistrationCounter()", "the control is not a component; not registered");
        return;
    }
    auto& list = (*counters_)[valueType];
    std::erase_if(list, [](const engine::Ref<engine::Component>& ref) { return !ref; });
    if (std::find(list.begin(), list.end(), component) != list.end()) return;
    list.emplace_back(component);
    control->SetManualUpdateMode();
}

void CountersManager::UnregistrationCounter(CouterValueType valueType, ICounterControl* control) {
    if (control == nullptr) return;
    auto it = counters_->find(valueType);
    if (it == counters_->end()) return;
    control->SetAutomaticalUpdateMode();
    const engine::Component* component = AsComponent(control);
    std::erase_if(it->second,
                  [component](const engine::Ref<engine::Component>& ref) { return !ref || ref.Get() == component; });
}

void CountersManager::UpdateCounters(CouterValueType valueType) {
    auto it = counters_->find(valueType);
    if (it == counters_->end()) return;
    // A control may unregister, or destroy another, while it refreshes: walk
    // a copy and ask each Ref again when its turn comes.
    const std::vector<engine::Ref<engine::Component>> controls = it->second;
    for (const engine::Ref<engine::Component>& ref : controls) {
        if (ICounterControl* control = AsControl(ref)) control->UpdateManual(valueType);
    }
    // The list may have been replaced by a reset inside a refresh: look again.
    if (auto again = counters_->find(valueType); again != counters_->end()) {
        std::erase_if(again->second, [](const engine::Ref<engine::Component>& ref) { return !ref; });
    }
}

void CountersManager::UnregistrationAllCounters() {
    // Taken out first: a control that registers again while switching back
    // lands in a fresh registry instead of the one being emptied.
    auto taken = std::move(*counters_);
    counters_->clear();
    for (auto& [valueType, list] : taken) {
        for (const engine::Ref<engine::Component>& ref : list) {
            if (ICounterControl* control = AsControl(ref)) control->SetAutomaticalUpdateMode();
        }
    }
}

int CountersManager::RegisteredCount(CouterValueType valueType) {
    auto it = counters_->find(valueType);
    return it == counters_->end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace tarnvale
