#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Ref.h"
#include "screens/things/ThingSlotWidget.h"

namespace tarnvale {

class BagSlot;

// A slot widget bound to one slot of the shared bag (by its place in the
// bag, since the bag replaces a slot object on every add and remove). It
// takes every kind of thing and shows a lock over a thing the selected hero
// cannot carry; the lock only informs: the thing still moves and sells.
class BagSlotWidget : public ThingSlotWidget {
public:
    static constexpr const char* kLockKeyByLvl = "MS_Thing_Description_lock_message";
    static constexpr const char* kLockKeyByClass = "MS_Thing_Description_lock_by_class";

    struct Settings : ThingSlotWidget::Settings {
        engine::Ref<ui::Widget> lockBar;
        engine::Ref<ui::Label> lockInfo;
        std::string lockKeyByLvl = kLockKeyByLvl;
        std::string lockKeyByClass = kLockKeyByClass;
    };

    // The screen's highlight: a thing id at drag start, nothing at its end.
    using Selector = std::function<void(const std::optional<std::string>&)>;

    bool IsBagWidget() const final { return true; }
    // The bag slot's place; -1 while unbound.
    int BagIndex() const { return bagIndex_; }

    void UpdateSlot(bool immediately) final;
    std::string ThingId() const final;
    InventoryType ThingType() const final;
    int TryAdd(std::string_view thingId, int count) final;
    int TryRemove(std::string_view thingId, int count) final;
    bool SupportType(InventoryType) const final { return true; }
    int Count() const final;
    int Capacity() const final;

    bool ThingAvailableByLevel() const final;
    bool ThingValidByHeroClass() const final;
    // The lock text shown (meaningful while the lock bar is up).
    bool IsLocked() const;

protected:
    using ThingSlotWidget::ThingSlotWidget;
    void ConfigureBag(const Settings& settings);
    // Binds the bag slot at that place and the highlight callback.
    void BindBag(int bagIndex, Selector inventoryAndBagSelector);
    void Highlight(const std::optional<std::string>& thingId) const;

    std::string IconName() const final;
    engine::Color BacklightColor() const final;

private:
    const BagSlot* Model() const;
    void Lock(int minLevel);
    void Unlock();

    Settings bagSettings_;
    int bagIndex_ = -1;
    Selector inventoryAndBagSelector_;
};

void to_json(nlohmann::json& j, const BagSlotWidget::Settings& settings);
void from_json(const nlohmann::json& j, BagSlotWidget::Settings& settings);

}  // namespace tarnvale
