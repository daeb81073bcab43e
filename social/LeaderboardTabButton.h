#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"
#include "social/LeaderboardType.h"

namespace tarnvale {

namespace ui {
class Button;
class Label;
}  // namespace ui
class TweensPlayer;
class LeaderboardTab;

// Selects its tab of the leaderboard screen; the screen listens to every
// button at once through OnTabClicked.
class LeaderboardTabButton final : public engine::Component {
public:
    struct Settings {
        // "type" names the component in scene data.
        LeaderboardType leaderboardType = LeaderboardType::League;
        engine::Ref<LeaderboardTab> tab;
        engine::Ref<TweensPlayer> selector;
        engine::Ref<ui::Button> button;
        std::vector<engine::Ref<ui::Label>> titles;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static inline engine::StaticEvent<void(LeaderboardType)> OnTabClicked;

    LeaderboardType Type() const { return settings_.leaderboardType; }
    LeaderboardTab* Tab() const { return settings_.tab.Get(); }

    void OpenTab();
    void Selected();
    void Unselected();
    void Show();
    void Hide();
    void SetTitle(const std::string& text);

protected:
    void OnStart() override;

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(LeaderboardTabButton::Settings);

}  // namespace tarnvale
