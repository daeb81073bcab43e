#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/ui/SettingsJson.h"
#include "social/LeaderboardType.h"

namespace tarnvale {

// A menu button that opens the leaderboard screen on its tab. It joins the
// click list of the button on its object when it starts, after the screen
// that owns the button has rebuilt that list.
class LeaderboardMenuButton final : public engine::Component {
public:
    struct Settings {
        LeaderboardType leaderboardType = LeaderboardType::League;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void Open();

protected:
    void OnStart() override;

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(LeaderboardMenuButton::Settings);

}  // namespace tarnvale
