#pragma once

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/CachedComponent.h"
#include "levels/DropChest.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class TweensPlayer;

namespace ui {
class Label;
}  // namespace ui

// A badge with the number of chests the player holds, of the kinds it counts.
class ShopChestCounter final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<TweensPlayer> tween;
        // Used as flags: which kinds are counted (both bits count both).
        DropChestType type = static_cast<DropChestType>(3);
        engine::Ref<ui::Label> counter;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    int Value() const;
    int ChestCount(DropChestType kind) const;
    void UpdateCounter();
    // Forward shows the badge; immediately jumps to the tween's end.
    void Show(bool immediately);
    // Immediately jumps to the tween's start.
    void Hide(bool immediately);

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(ShopChestCounter::Settings);

}  // namespace tarnvale
