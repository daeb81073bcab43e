/*
 * Asks the game server for the boards once a login succeeds and stores the league rows it answers
 * with. OnCreate subscribes to login, board and profile events; LoginResult and ProfileLoaded send
 * the requests, and LeaderboardLoaded refills the board and announces it. The boards are static,
 * so their rows can be read without a manager.
 */
#include "social/LeaderboardManager.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/MathJson.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "profile/PlayersManager.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(LeaderboardManager::Settings, topColors)
TARNVALE_REGISTER_COMPONENT(LeaderboardManager);

void LeaderboardManager::OnCreate() {
    Listen(RequestManager::OnLoginResult, [this](RequestManager::LoginResult result) { LoginResult(result); });
    // The league's own info has no use here yet.
    Listen(RequestManager::OnLeaderboardLeagueInfoLoaded, [](const std::string&) {});
    Listen(RequestManager::OnLeaderboardLoaded,
           [this](const ProtoArray<ProtoRef<ProtoLeaderboardUserInfo>>& rows) { LeaderboardLoaded(rows); });
    // A login that finished before this component existed brings it no event, so the requests are
    // started here. The board listener above is already in place for the answers.
    if (RequestManager::IsLoggedIn()) LoginResult(RequestManager::LoginResult::OK);
    Listen(FacebookManager::OnProfileLoadSuccessful,
           [this](const FacebookManager::Dictionary& profile) { ProfileLoaded(profile); });
}

LeaderboardManager::Rows LeaderboardManager::RowsOf(const Board& board) {
    Rows rows;
    rows.reserve(board.size());
    for (const auto& entry : board) rows.push_back(entry.second);
    return rows;
}

// Returns a copy, so a caller may keep the rows while the board is cleared and refilled.
LeaderboardManager::Rows LeaderboardManager::GetUsersBy(LeaderboardType type) {
    switch (type) {
        case LeaderboardType::League: return RowsOf(leagueLeaderboard_.Get());
        case LeaderboardType::Friends: return RowsOf(friendsLeaderboard_.Get());
        case LeaderboardType::Local: return RowsOf(localLeaderboard_.Get());
    }
    return {};
}

// The index counts from zero: with three colours 0 to 2 are valid, while -1 and 3 give the
// transparent colour.
engine::Color LeaderboardManager::GetTopColor(int index) {
    const LeaderboardManager* manager = ExistingInstance();
    if (manager == nullptr || index < 0 || index >= static_cast<int>(manager->settings_.topColors.size()))
        return engine::Color(0, 0, 0, 0);
    return manager->settings_.topColors[static_cast<std::size_t>(index)];
}

int LeaderboardManager::VictoryRate(int wins, int games) {
    if (games <= 0) return 0;
    // The cast cuts off the fraction, so adding 0.5 first rounds: 2 wins in 3 games give 66.67 +
    // 0.5 = 67.17, hence 67.
    return static_cast<int>(static_cast<float>(wins) * 100.0f / static_cast<float>(games) + 0.5f);
}

void LeaderboardManager::LoginResult(RequestManager::LoginResult result) {
    if (result != RequestManager::LoginResult::OK) return;
    RequestManager* requests = RequestManager::ExistingInstance();
    if (requests == nullptr) return;
    requests->GetLeagueLeaderboardInfo();
    requests->GetLeagueLeaderboard();
    const std::string country = PlayersManager::LocationCountry();
    if (!country.empty()) requests->GetLocalLeaderboard(country);
    // The friends request needs the social profile, which may load before or after the login. If
    // it is already here it is used now; otherwise the profile event makes the request.
    if (FacebookManager::IsProfileLoaded()) ProfileLoaded(*FacebookManager::Profile());
}

void LeaderboardManager::ProfileLoaded(const FacebookManager::Dictionary& /*profile*/) {
    const std::vector<std::string> friends = FacebookManager::MyFriends();
    if (friends.empty()) return;
    if (RequestManager* requests = RequestManager::ExistingInstance()) requests->GetFriendsLeaderboard(friends);
}

// Each answer replaces the whole board. A null array leaves it empty, and listeners are still
// told, so they can clear their lists.
void LeaderboardManager::LeaderboardLoaded(const ProtoArray<ProtoRef<ProtoLeaderboardUserInfo>>& rows) {
    Board& board = *leagueLeaderboard_;
    board.clear();
    if (rows) {
        for (const Row& row : *rows) {
            if (!row) continue;
            const std::string fbId = row->fbId.value_or("");
            bool replaced = false;
            // A repeated id keeps its first position but takes the newer row: A1, B, A2 ends as
            // A2, B.
            for (auto& entry : board) {
                if (entry.first != fbId) continue;
                entry.second = row;
                replaced = true;
                break;
            }
            if (!replaced) board.emplace_back(fbId, row);
        }
    }
    ActionExtension::SafeInvoke(OnLeaderboardChanged, LeaderboardType::League, RowsOf(board));
}

}  // namespace tarnvale
