#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "combat/HeroType.h"
#include "items/InventorySlot.h"
#include "items/ThingsManager.h"
#include "platform/engine/Ref.h"
#include "profile/PlayersManager.h"
#include "screens/things/IThingSlot.h"

namespace tarnvale {

// What the two hero screens do alike with their equipment and bag widgets:
// binding them to the model slots, redrawing them, and marking where a
// picked thing may go.
struct HeroThingSlots {
    // Each widget takes the first model slot left whose mask shares a kind
    // with its own; a widget for which none is left is bound to none (-1).
    template <class Widget>
    static void InitInventorySlots(const std::vector<engine::Ref<Widget>>& widgets,
                                   const std::vector<InventorySlot>& model) {
        std::vector<bool> taken(model.size(), false);
        for (const engine::Ref<Widget>& ref : widgets) {
            Widget* widget = ref.Get();
            if (widget == nullptr) continue;
            int index = -1;
            for (std::size_t i = 0; i < model.size() && index < 0; ++i) {
                if (!taken[i] && (model[i].TypeMask() & widget->TypeMask()) != 0) index = static_cast<int>(i);
            }
            if (index >= 0) taken[static_cast<std::size_t>(index)] = true;
            widget->Init(index);
        }
    }

    // Widget i takes model slot i, up to the smaller count.
    template <class Widget, class Selector>
    static void InitBagSlots(const std::vector<engine::Ref<Widget>>& widgets, int modelCount,
                             const Selector& selector) {
        const int count = std::min(static_cast<int>(widgets.size()), modelCount);
        for (int i = 0; i < count; ++i) {
            if (Widget* widget = widgets[static_cast<std::size_t>(i)].Get()) widget->Init(i, selector);
        }
    }

    template <class Widget>
    static void UpdateSlots(const std::vector<engine::Ref<Widget>>& widgets, bool immediately) {
        for (const engine::Ref<Widget>& ref : widgets) {
            if (Widget* widget = ref.Get()) widget->UpdateSlot(immediately);
        }
    }

    template <class Widget>
    static void SetAvailable(const std::vector<engine::Ref<Widget>>& widgets, bool available) {
        for (const engine::Ref<Widget>& ref : widgets) {
            if (Widget* widget = ref.Get()) widget->SetIsAvailable(available);
        }
    }

    template <class Widget>
    static void Release(const std::vector<engine::Ref<Widget>>& widgets) {
        for (const engine::Ref<Widget>& ref : widgets) {
            if (Widget* widget = ref.Get()) {
                widget->Deselect();
                widget->SetIsAvailable(false);
            }
        }
    }

    template <class Widget>
    static std::vector<IThingSlot*> Slots(const std::vector<engine::Ref<Widget>>& widgets) {
        std::vector<IThingSlot*> slots;
        for (const engine::Ref<Widget>& ref : widgets) {
            if (Widget* widget = ref.Get()) slots.push_back(widget);
        }
        return slots;
    }

    // The inventory widgets that take the thing are marked when the hero may
    // use it (level and hero); every bag widget is marked while a thing is
    // picked at all. Returns whether one is.
    template <class InventoryWidget, class BagWidget>
    [[nodiscard]] static bool Mark(const std::vector<engine::Ref<InventoryWidget>>& inventory,
                                   const std::vector<engine::Ref<BagWidget>>& bag,
                                   const std::optional<std::string>& thingId, HeroType levelOf, HeroType carrier) {
        const bool present = thingId.has_value() && !thingId->empty();
        ThingsManager* things = ThingsManager::ExistingInstance();
        bool usable = present && things != nullptr;
        if (usable) {
            const PlayersManager* players = PlayersManager::ExistingInstance();
            const int level = players != nullptr ? players->GetHeroLevel(levelOf, false) : 0;
            usable = level >= things->GetMinHeroLeveForThingById(*thingId) &&
                     things->IsValidHeroesForThing(*thingId, carrier);
        }
        const InventoryType type = usable ? things->GetThingType(*thingId) : InventoryType{};
        for (const engine::Ref<InventoryWidget>& ref : inventory) {
            InventoryWidget* widget = ref.Get();
            if (widget == nullptr) continue;
            widget->Deselect();
            if (usable && widget->SupportType(type)) widget->Select();
        }
        for (const engine::Ref<BagWidget>& ref : bag) {
            BagWidget* widget = ref.Get();
            if (widget == nullptr) continue;
            widget->Deselect();
            if (present) widget->Select();
        }
        return present;
    }
};

}  // namespace tarnvale
