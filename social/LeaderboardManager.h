#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/tools/SingletonComponent.h"
#include "net/RequestManager.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Static.h"
#include "platform/ui/SettingsJson.h"
#include "records/codec/ProtoTypes.h"
#include "records/protocol/SharedRecords.h"
#include "social/FacebookManager.h"
#include "social/LeaderboardType.h"

namespace tarnvale {

enum class LeagueType : std::int32_t { None = 0, Bronze = 1, Silver = 2, Gold = 3 };

// The three boards (league, friends, country), asked of the game server once
// the player is logged in. The boards live for the whole run; the manager
// only lends its colours and its subscriptions to the scene that holds it.
class LeaderboardManager final : public SingletonComponent<LeaderboardManager> {
public:
    using Row = ProtoRef<ProtoLeaderboardUserInfo>;
    using Rows = std::vector<Row>;

    struct Settings {
        std::vector<engine::Color> topColors;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    static inline engine::StaticEvent<void(LeaderboardType, const Rows&)> OnLeaderboardChanged;

    // The board's rows in the order they were stored; none for an unknown type.
    static Rows GetUsersBy(LeaderboardType type);
    // Transparent past the configured colours or without a manager.
    static engine::Color GetTopColor(int index);
    static LeagueType MyLeague() { return myLeague_.Get(); }
    // Whole percent of games won, rounded half up; 0 without games.
    static int VictoryRate(int wins, int games);

    void LoginResult(RequestManager::LoginResult result);
    void ProfileLoaded(const FacebookManager::Dictionary& profile);
    void LeaderboardLoaded(const ProtoArray<ProtoRef<ProtoLeaderboardUserInfo>>& rows);

protected:
    void OnCreate() override;

private:
    // A board keeps its rows by fbId in the order they came.
    using Board = std::vector<std::pair<std::string, Row>>;
    static Rows RowsOf(const Board& board);

    Settings settings_;
    static inline engine::Static<Board> leagueLeaderboard_{};
    static inline engine::Static<Board> friendsLeaderboard_{};
    static inline engine::Static<Board> localLeaderboard_{};
    static inline engine::Static<LeagueType> myLeague_{LeagueType::None};
};

TARNVALE_UI_DECLARE_SETTINGS(LeaderboardManager::Settings);

}  // namespace tarnvale
