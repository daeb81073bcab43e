// The lobby's requests (matchmaking, the start of a game) and a game's end,
// troubles and log.
#include <string>
#include <utility>

#include "foundation/tools/Console.h"
#include "net/RequestManager.h"

namespace tarnvale {

// ---- matchmaking and game start ------------------------------------------------------

void RequestManager::FindMultiplayerGame(const std::string& userName, int heroLevel, int heroExperience,
                                         int heroExperienceToNextLevel, HeroType heroType, int winnedGameCount) {
    Console::DebugLog(kLogClass, "FindMultiplayerGame()", "Find game", userName, heroLevel, heroExperience,
                      heroExperienceToNextLevel, static_cast<int>(heroType), winnedGameCount);
    // Five ints follow the name, and their order is all that tells them apart. Level 5, experience
    // 120 of 200, a hero kind of value 2 and 7 wins go as 5, 120, 200, 2, 7.
    AddEmitRequest(
        "fastStartMultiplayerGame",
        MakeProto<OutProtoFindMultiplayerGame>(userName, heroLevel, heroExperience, heroExperienceToNextLevel,
                                               static_cast<int>(heroType), winnedGameCount),
        0);
}

// The record is empty, so it names no particular search. This queues a further request and does
// not itself take a pending search out of the queue.
void RequestManager::CancelFindMultiplayerGame() {
    Console::DebugLog(kLogClass, "CancelFindMultiplayerGame()", "Cancel find game");
    AddEmitRequest("cancelFastStartMultiplayerGame", MakeProto<OutProtoCancelFindMultiplayerGame>(), 0);
}

// Takes the same six values in the same order as FindMultiplayerGame, but under its own event and
// record type; its counterpart is CancelFindCooperativeGame.
void RequestManager::FindCooperativeGame(const std::string& userName, int heroLevel, int heroExperience,
                                         int heroExperienceToNextLevel, HeroType heroType, int winnedGameCount) {
    Console::DebugLog(kLogClass, "FindCooperativeGame()", "Find game", userName, heroLevel, heroExperience,
                      heroExperienceToNextLevel, static_cast<int>(heroType), winnedGameCount);
    AddEmitRequest(
        "fastStartCooperativeGame",
        MakeProto<OutProtoFindCooperativeGame>(userName, heroLevel, heroExperience, heroExperienceToNextLevel,
                                               static_cast<int>(heroType), winnedGameCount),
        0);
}

void RequestManager::CancelFindCooperativeGame() {
    Console::DebugLog(kLogClass, "CancelFindCooperativeGame()", "Cancel find game");
    AddEmitRequest("cancelFastStartCooperativeGame", MakeProto<OutProtoCancelFindCooperativeGame>(), 0);
}

void RequestManager::SendCurrentGameId(const IMessage& /*message*/) {
    // The record needs a plain number, so -1 stands for "no game": an id of 12 is sent as 12, and
    // after ResetGameId() the answer is -1.
    const std::int32_t id = gameId_.Get().value_or(-1);
    Console::DebugLog(kLogClass, "SendCurrentGameId()", "Send game id", id);
    AddEmitRequest("sendCurrentGameId", MakeProto<OutProtoCurrentGameId>(id), 0);
}

// The id comes from the caller and is not compared with gameId_. GameId() returns an optional, so
// a caller that uses it has to handle the empty case first.
void RequestManager::ReadyToStart(int gameId) {
    Console::DebugLog(kLogClass, "ReadyToStart()", "I am ready to start game");
    AddEmitRequest("readyToStartGame", MakeProto<OutProtoReadyToStart>(gameId), 0);
}

// The text is passed on unchanged, and an empty one is queued too. The log shows the message
// without the user's name.
void RequestManager::SendChatMessage(const std::string& userName, const std::string& message) {
    Console::DebugLog(kLogClass, "SendChatMessage()", "Send message to chat", message);
    AddEmitRequest("sendChatMessage", MakeProto<OutProtoChatMessage>(userName, message), 0);
}

// ---- game outcome, troubles and the game log ------------------------------------------

void RequestManager::BaseDestroyed(LogDump logDump) {
    Console::DebugLog(kLogClass, "BaseDestroyed()", "Base destroyed");
    // The marker is read when the request is queued, not when it is sent, so time spent waiting
    // for a connection does not shift it. An absent log dump is passed on as absent, unlike the
    // list in UpdatePositions.
    AddEmitRequest("baseHasBeenDestroyed", MakeProto<OutProtoBaseHasBeenDestroyed>(TimeMarker(), std::move(logDump)),
                   1);
}

// Leaves gameId_ alone, so SendCurrentGameId goes on answering with the old id until it is reset
// or replaced.
void RequestManager::GameSessionLeave() {
    Console::DebugLog(kLogClass, "GameSessionLeave()", "I'm leave");
    AddEmitRequest("gameSessionLeave", MakeProto<OutProtoGameSessionLeave>(TimeMarker()), 1);
}

// Same contents as BaseDestroyed, a marker and the log dump; the event name alone tells the server
// which outcome it was. The dump is moved, not copied.
void RequestManager::GameSessionComplete(LogDump logDump) {
    Console::DebugLog(kLogClass, "GameSessionComplete()", "I'm done");
    AddEmitRequest("gameSessionComplete", MakeProto<OutProtoGameSessionComplete>(TimeMarker(), std::move(logDump)), 1);
}

// Queued with priority 0 although it carries a marker, where the outcome and log requests around
// it use 1.
void RequestManager::ActivateTrouble(const std::string& troubleId) {
    Console::DebugLog(kLogClass, "ActivateTrouble()", "I have activate trouble", troubleId, "for my opponent");
    AddEmitRequest("tryActivateTrouble", MakeProto<OutProtoActivateTrouble>(TimeMarker(), troubleId), 0);
}

float RequestManager::LogStartGameSession() {
    Console::DebugLog(kLogClass, "LogStartGameSession()", "Game session started");
    // Read once and kept, so the caller gets exactly the value that was sent. A second
    // TimeMarker() call could return a later time, say 12.52 after 12.50 was sent.
    const float marker = TimeMarker();
    AddEmitRequest("logStartGameSession", MakeProto<OutProtoLogStartGameSession>(marker), 1);
    return marker;
}

// The wave id comes before the enemy count in the record; both are ints, so a swap would go
// unnoticed by the compiler.
float RequestManager::LogStartEnemyWave(int waveId, int enemyCount) {
    Console::DebugLog(kLogClass, "LogStartEnemyWave()", "Wave", waveId, "started");
    const float marker = TimeMarker();
    AddEmitRequest("logStartEnemyWave", MakeProto<OutProtoLogStartEnemyWave>(marker, waveId, enemyCount), 1);
    return marker;
}

// No duration is computed here. A caller that kept the start marker can subtract it: 30.0 at the
// start and 75.5 at the end make 45.5 seconds.
float RequestManager::LogEndEnemyWave(int waveId) {
    Console::DebugLog(kLogClass, "LogEndEnemyWave()", "Wave", waveId, "ended");
    const float marker = TimeMarker();
    AddEmitRequest("logEndEnemyWave", MakeProto<OutProtoLogEndEnemyWave>(marker, waveId), 1);
    return marker;
}

// Reports one enemy per call and carries no unit id, so enemies of the same wave differ only by
// their markers.
float RequestManager::LogSpawnEnemy(int waveId) {
    Console::DebugLog(kLogClass, "LogSpawnEnemy()", "Enemy from wave", waveId, "spawned");
    const float marker = TimeMarker();
    AddEmitRequest("logSpawnEnemy", MakeProto<OutProtoLogSpawnEnemy>(marker, waveId), 1);
    return marker;
}

// Feeds the game log only; the unit's death itself is reported by EnemyDead with the person id.
float RequestManager::LogKillEnemy(int waveId) {
    Console::DebugLog(kLogClass, "LogKillEnemy()", "Enemy from wave", waveId, "killed");
    const float marker = TimeMarker();
    AddEmitRequest("logKillEnemy", MakeProto<OutProtoLogKillEnemy>(marker, waveId), 1);
    return marker;
}

// Carries the marker and no id. It does not stand in for HeroDead, which names the hero that died.
float RequestManager::LogKillHero() {
    Console::DebugLog(kLogClass, "LogKillHero()", "Hero dead");
    const float marker = TimeMarker();
    AddEmitRequest("logKillHero", MakeProto<OutProtoLogKillHero>(marker), 1);
    return marker;
}

}  // namespace tarnvale
