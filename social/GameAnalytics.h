#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace tarnvale {

// The analytics of a level's game: its start, its played time and its end,
// sent when the game manager reports them (the profile listens for it, being
// in every level).
class GameAnalytics final {
public:
    static void SendStartLocation();
    // Adds the level's whole seconds to the hero's played time, then sends the profile.
    static void AddGameTime(int played);
    static void SendGameOver(const std::string& result, bool withGettedStars);

private:
    static nlohmann::ordered_json CommonProperties(const std::optional<std::string>& result);
};

}  // namespace tarnvale
