#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"
#include "social/LeaderboardScrollItem.h"

namespace tarnvale {

// A list entry below the top three, with a shadow on alternate rows.
class LeaderboardScrollCompositeItem final : public LeaderboardScrollItem {
public:
    struct Settings : LeaderboardScrollItem::Settings {
        engine::Ref<ui::Widget> shadow;
    };
    void Configure(const Settings& settings);

    void ShowShadow(bool show);

protected:
    void InitPlace(int /*placeNumber*/) override {}

private:
    engine::Ref<ui::Widget> shadow_;
};

TARNVALE_UI_DECLARE_SETTINGS(LeaderboardScrollCompositeItem::Settings);

}  // namespace tarnvale
