/*
 * Keeps one record per hero and fills it from game, player and hero events. Time is measured in
 * slices: SaveTime adds the span since startTime_ to every record while counting_ is set, and
 * start, pause, resume and finish move those two fields. A separate timer ticks the whole seconds
 * shown to listeners.
 */
#include "statistics/StatisticManager.h"

#include <algorithm>

#include "foundation/flow/GameManager.h"
#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "profile/PlayersManager.h"
#include "units/HeroManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(StatisticManager);

namespace {
constexpr const char* kClass = "StatisticManager";
}

void StatisticManager::OnCreate() {
    TimerManager* timers = TimerManager::Instance();
    if (timers == nullptr) {
        Console::Error(kClass, "OnCreate()", "no timer manager in the scene; the level's seconds are not ticked");
        return;
    }
    // The timer is fetched once and reused for every session, which is why its tick is subscribed
    // a single time in StartGameSession.
    gameSessionTimer_ = &timers->GetTimer(GetGameObject(), true);
}

void StatisticManager::OnEnable() {
    // The first enable subscribes; a later one would hold every handler twice.
    if (subscribed_) return;
    subscribed_ = true;
    Listen(GameManager::OnGameOver, [this] { FinishGameSession(); });
    Listen(GameManager::OnOpenMenu, [this] { FinishGameSession(); });
    Listen(GameManager::OnRestartGame, [this] { FinishGameSession(); });
    Listen(GameManager::OnPauseGame, [this] { PauseGameSession(); });
    Listen(GameManager::OnResumeGame, [this] { ResumeGameSession(); });
    Listen(GameManager::OnStartGame, [this] { StartGameSession(); });
    Listen(PlayersManager::OnRuneCountChanged, [this](int total, int change) { AddRune(total, change); });
    Listen(PlayersManager::OnGoldCountChanged, [this](int total, int change) { AddGold(total, change); });
    Listen(HeroManager::OnHeroKilledEnemy, [this](Hero& killer) { EnemyIsDead(killer); });
    Listen(HeroManager::OnHeroKilled, [this](Hero& body) { HeroIsDead(body); });
}

void StatisticManager::StartGameSession() {
    // Records are reset, not removed, so each hero keeps the rune total that Reset leaves alone.
    for (auto& [hero, record] : statistics_) record.Reset();
    startTime_ = engine::Time::TimeSinceStart();
    counting_ = true;
    amountGameSessionSeconds_ = 0;
    Timer* timer = gameSessionTimer_.Get();
    if (timer == nullptr) return;
    timer->StartTimer();
    if (!tickSubscribed_) {
        tickSubscribed_ = true;
        Listen(timer->OnSecondTick, [this] { AddSecond(); });
    }
}

void StatisticManager::AddSecond() {
    ++amountGameSessionSeconds_;
    ActionExtension::SafeInvoke(OnUpdateGameSessionTime, amountGameSessionSeconds_);
}

void StatisticManager::PauseGameSession() {
    // Must come before counting_ is cleared, since SaveTime returns at once when counting is off
    // and the last slice would be lost.
    SaveTime();
    counting_ = false;
}

void StatisticManager::ResumeGameSession() {
    // Moves the slice's start past the pause. Started at 10 s, paused at 25 and resumed at 40, a
    // query at 45 gives 15 + 5 = 20 s.
    startTime_ = engine::Time::TimeSinceStart();
    counting_ = true;
}

void StatisticManager::FinishGameSession() {
    // Game over, menu and restart all lead here, and may follow one another. The first call clears
    // counting_, so a second one adds no time.
    SaveTime();
    counting_ = false;
    if (Timer* timer = gameSessionTimer_.Get()) timer->StopTimer();
}

void StatisticManager::SaveTime() {
    if (!counting_) return;
    const float now = engine::Time::TimeSinceStart();
    const float played = now - startTime_;
    for (auto& [hero, record] : statistics_) record.time += played;
    startTime_ = now;
}

GameSessionStatistic* StatisticManager::Find(const Hero& hero) {
    // Heroes are matched by address, not by name or type, so two heroes of one type have separate
    // records.
    auto it = std::find_if(statistics_.begin(), statistics_.end(),
                           [&hero](const auto& entry) { return entry.first.Get() == &hero; });
    return it == statistics_.end() ? nullptr : &it->second;
}

// Adding may reallocate the vector, so the returned reference is good only until the next add; the
// callers here use it at once.
GameSessionStatistic& StatisticManager::FindOrAdd(Hero& hero) {
    if (GameSessionStatistic* record = Find(hero)) return *record;
    statistics_.emplace_back(engine::Ref<Hero>(&hero), GameSessionStatistic{});
    return statistics_.back().second;
}

// The hero passed in is the killer, whereas HeroIsDead gets the one who died.
void StatisticManager::EnemyIsDead(Hero& hero) { ++FindOrAdd(hero).kills; }

void StatisticManager::HeroIsDead(Hero& hero) { ++FindOrAdd(hero).deaths; }

void StatisticManager::WaveEnded(int /*wave*/) {
    // A wave counts for each hero with a record so far; a hero without one gets none.
    for (auto& [hero, record] : statistics_) ++record.waves;
}

void StatisticManager::AddRune(int /*total*/, int change) {
    // A scene without a hero (the menu) keeps no record.
    if (Hero* hero = HeroManager::CurrentHero()) FindOrAdd(*hero).rune += change;
}

void StatisticManager::AddGold(int /*total*/, int change) {
    if (Hero* hero = HeroManager::CurrentHero()) FindOrAdd(*hero).gold += change;
}

GameSessionStatistic StatisticManager::GetStatistic(Hero& hero) {
    // Closes the current slice first so that the copy returned includes the running time. The
    // overload below saves too; startTime_ has moved by then, so no second is added twice.
    SaveTime();
    if (GameSessionStatistic* record = Find(hero)) return *record;
    return GameSessionStatistic{};
}

GameSessionStatistic StatisticManager::GetStatistic() {
    SaveTime();
    Hero* hero = HeroManager::CurrentHero();
    if (hero == nullptr) return GameSessionStatistic{};
    return GetStatistic(*hero);
}

}  // namespace tarnvale
