#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"
#include "social/LeaderboardScrollItem.h"

namespace tarnvale {

// One of the first three places: its place widget takes the place's colour.
class LeaderboardScrollTopItem final : public LeaderboardScrollItem {
public:
    struct Settings : LeaderboardScrollItem::Settings {
        engine::Ref<ui::Widget> label;
    };
    void Configure(const Settings& settings);

protected:
    void InitPlace(int placeNumber) override;

private:
    engine::Ref<ui::Widget> label_;
};

TARNVALE_UI_DECLARE_SETTINGS(LeaderboardScrollTopItem::Settings);

}  // namespace tarnvale
