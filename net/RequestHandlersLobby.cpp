// The lobby's events: matchmaking, the game's start and end, the chat and troubles.
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "net/IClient.h"
#include "net/RequestHandlers.h"
#include "net/RequestManager.h"

namespace tarnvale {

void RequestHandlers::CancelCurrentGame(const IMessage& /*message*/) {
    // Logged before EndGame, which resets the id; -1 in the log means that no game id was set.
    Console::DebugLog(kClass, "CancelCurrentGame()", "Server cancel current game with id",
                      RequestManager::gameId_.Get().value_or(-1));
    EndGame();
    ActionExtension::SafeInvoke(RequestManager::OnCancelGame);
}

void RequestHandlers::RunMultiplayerGame(const InProtoRunMultiplayerGame& record) {
    // The opponent is needed only for the log line, so a record without one still starts the game.
    if (record.opponentInfo) {
        const ProtoUserInfo& opponent = *record.opponentInfo;
        Console::DebugLog(kClass, "RunMultiplayerGame()", "Run game with", Text(opponent.userName), opponent.heroLevel,
                          opponent.heroType, opponent.rank, opponent.winnedGameCount);
    }
    // The id and the settings are in place before the event, which carries no argument: listeners
    // have to read the game's data from RequestManager.
    RequestManager::gameId_ = record.gameId;
    RequestManager::MultiplayerSettings().Init(record);
    ActionExtension::SafeInvoke(RequestManager::OnRunMultiplayerGame);
}

void RequestHandlers::RunCooperativeGame(const InProtoRunCooperativeGame& record) {
    // Absent lists are logged as 0, the same as empty ones; the record itself goes to the settings
    // unchanged.
    Console::DebugLog(
        kClass, "RunCooperativeGame()", "Run game with", record.alliesInfo ? record.alliesInfo->size() : 0, "allies",
        record.opponentsInfo ? record.opponentsInfo->size() : 0, "opponents, I is game server -", record.isGameServer);
    // Same order as for a multiplayer game: id, settings, then an event without arguments. Raising
    // it earlier would let listeners read the settings of the previous game.
    RequestManager::gameId_ = record.gameId;
    RequestManager::CooperativeSettings().Init(record);
    ActionExtension::SafeInvoke(RequestManager::OnRunCooperativeGame);
}

void RequestHandlers::ChatActivity(const InProtoChatActivity& record) {
    Console::DebugLog(kClass, "ChatActivity()", "Get message", Text(record.message), "from", Text(record.userName));
    // The settings container gets the message first, so a listener that redraws the chat from the
    // container, and not from the record, isn't one message behind.
    RequestManager::CooperativeSettings().AddChatActivity(record);
    ActionExtension::SafeInvoke(RequestManager::OnUpdateChatActivity, record);
}

void RequestHandlers::SetGameServer(const InProtoGameServerStatus& record) {
    Console::DebugLog(kClass, "SetGameServer()", "I'm game server?", record.status);
    // The container takes the whole record while listeners get just the status, and they are told
    // after the container was updated.
    RequestManager::CooperativeSettings().UpdateGameServer(record);
    ActionExtension::SafeInvoke(RequestManager::OnGameServerChanged, record.status);
}

void RequestHandlers::YouAreWin(const InProtoYouAreWin& record) {
    Console::DebugWarning(kClass, "YouAreWin()", "You are WIN!", record.currentMultiplayerRank, record.rankRatePercent,
                          record.percentToNextRank);
    // The game's id and chat are gone by the time listeners run, so whatever they show about the
    // result must come from the record.
    EndGame();
    ActionExtension::SafeInvoke(RequestManager::OnYouAreWin, record);
}

// The message has no record to read, so the handler is bound without With and can't fail on
// decoding.
void RequestHandlers::YouAreLose(const IMessage& /*message*/) {
    Console::DebugWarning(kClass, "YouAreLose()", "You are LOSE!");
    EndGame();
    ActionExtension::SafeInvoke(RequestManager::OnYouAreLose);
}

// Binds the lobby's events in two ways. Handlers that take the IMessage itself are bound directly
// and run whatever the message holds; those built by With run only if their record decodes.
void RequestHandlers::BindLobby(IClient& client) {
    using RM = RequestManager;
    // Goes straight to RequestManager, which answers the server's question about the game id; no
    // listener is involved here.
    Bind(client, "giveCurrentGameId", &RM::SendCurrentGameId);
    Bind(client, "cancelCurrentGame", &CancelCurrentGame);
    Bind(client, "runMultiplayerGame", With<InProtoRunMultiplayerGame>("RunMultiplayerGame()", &RunMultiplayerGame));
    // The two "failed" events say all by their name: the payload is ignored and listeners are
    // called without arguments.
    Bind(client, "fastStartMultiplayerGameFailed", [](const IMessage&) {
        Console::DebugLog(kClass, "FastStartMultiplayerGameFailed()", "Doesn't find multiplayer game");
        ActionExtension::SafeInvoke(RM::OnDoesntFindMultiplayerGame);
    });
    Bind(client, "runCooperativeGame", With<InProtoRunCooperativeGame>("RunCooperativeGame()", &RunCooperativeGame));
    Bind(client, "fastStartCooperativeGameFailed", [](const IMessage&) {
        Console::DebugLog(kClass, "FastStartCooperativeGameFailed()", "Doesn't find cooperative game");
        ActionExtension::SafeInvoke(RM::OnDoesntFindCooperativeGame);
    });
    Bind(client, "chatActivity", With<InProtoChatActivity>("ChatActivity()", &ChatActivity));
    Bind(client, "setGameServer", With<InProtoGameServerStatus>("SetGameServer()", &SetGameServer));
    // The server time is only logged, yet the record must still decode: a message whose bytes are
    // no InProtoStartGame is dropped and OnStartGame isn't raised.
    Bind(client, "startGame", With<InProtoStartGame>("StartGame()", [](const InProtoStartGame& r) {
             Console::DebugLog(kClass, "StartGame()", "Game started", Text(r.serverTime));
             ActionExtension::SafeInvoke(RM::OnStartGame);
         }));
    Bind(client, "youAreWin", With<InProtoYouAreWin>("YouAreWin()", &YouAreWin));
    Bind(client, "youAreLose", &YouAreLose);
    // Listeners get the id as a plain string, and an absent id reaches them as an empty one.
    Bind(client, "activateTrouble", With<InProtoActivateTrouble>("ActivateTrouble()", [](const auto& r) {
             Console::DebugLog(kClass, "ActivateTrouble()", "Ups! You have a problem", Text(r.troubleId));
             ActionExtension::SafeInvoke(RM::OnActivateTrouble, Text(r.troubleId));
         }));
}

}  // namespace tarnvale
