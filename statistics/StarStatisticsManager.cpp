/*
 * Keeps one record per game and fills it from game, hero, ability, altar, item and trap events. A
 * game start replaces the record and sets up a fresh minute timer; a win or a loss writes the
 * result and then raises OnStatisticsChanged. Queries read the record through Current(), while the
 * three level queries ask the level's managers at the moment of the call.
 */
#include "statistics/StarStatisticsManager.h"

#include "abilities/AbilitiesManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "items/ThingBottle.h"
#include "items/ThingScroll.h"
#include "levels/AltarHero.h"
#include "levels/AltarManager.h"
#include "levels/FireEventManager.h"
#include "levels/TrapsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "units/HeroManager.h"
#include "units/NeutralsManager.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(StarStatisticsManager);

namespace {
constexpr const char* kClass = "StarStatisticsManager";
}

// The argument is the condition and the record holds the outcome. Any accepts every outcome, and
// WinOrLose needs a finished game: while the record still holds Any, WinOrLose, Win and Lose all
// answer false.
bool StarStatisticsManager::GameSessionStatistics::IsGameResultEquals(GameResultEnum value) const {
    if (value == GameResultEnum::Any) return true;
    if (value == GameResultEnum::WinOrLose) {
        return gameResult == GameResultEnum::Win || gameResult == GameResultEnum::Lose;
    }
    return value == gameResult;
}

// The fallback is static, so the returned reference stays valid after the call. Its class value is
// zero, so the bit test in IsValidCharacterClass matches no class, and its hero type equals None
// alone. A reference to a real record lasts until the next game start replaces that record.
const StarStatisticsManager::GameSessionStatistics& StarStatisticsManager::Current() const {
    static const GameSessionStatistics kNothingCounted{CharacterClassEnum{}, HeroType::None};
    return currentGameSession_ ? *currentGameSession_ : kNothingCounted;
}

void StarStatisticsManager::OnCreate() {
    Listen(GameManager::OnStartGame, [this] { GameSessionStarted(); });
    Listen(GameManager::OnWinGameSession, [this] { GameSessionFinished(); });
    Listen(GameManager::OnLoseGameSession, [this] { GameSessionFinished(); });
    Listen(HeroManager::OnHeroKilled, [this](Hero&) { HeroDeath(); });
    Listen(AbilitiesManager::OnAbilityActivated, [this](AbilityBase&, GamePerson*) { AbilityActivated(); });
    Listen(AltarManager::OnAltarHitted,
           [this](AltarHero& altar, float) { BaseHitted(altar.Health(), altar.MaxHealth()); });
    Listen(ThingBottle::OnUseThingBottle, [this](ThingBottle&) { BottleUsed(); });
    Listen(ThingScroll::OnUseThingScroll, [this](ThingScroll&) { ScrollUsed(); });
    Listen(TrapsManager::OnWireTrapActivate, [this] { WireTrapUsed(); });
    Listen(TrapsManager::OnTowerTrapActivate, [this] { TowerTrapUsed(); });
}

bool StarStatisticsManager::IsAllTrapsActivated() const {
    const TrapsManager* traps = TrapsManager::ExistingInstance();
    return traps == nullptr || traps->IsAllTrapsActivated();
}

bool StarStatisticsManager::IsAllFireplacesLighted() const {
    const FireEventManager* fires = FireEventManager::ExistingInstance();
    return fires == nullptr || fires->AllFirePlacesLighted();
}

bool StarStatisticsManager::IsAllNeutralsKilled() const {
    const NeutralsManager* neutrals = NeutralsManager::ExistingInstance();
    return neutrals == nullptr || neutrals->CountActiveNeutrals() == 0;
}

// The event is a static member and outlives this component, so its subscribers are dropped here by
// hand.
void StarStatisticsManager::OnDestroy() { OnStatisticsChanged.Clear(); }

void StarStatisticsManager::GameSessionStarted() {
    // Building a new record resets every count and flag at once and fixes the class and hero type
    // chosen at this moment; a later change of selection does not alter the running game's record.
    currentGameSession_.emplace(SelectHeroManager::SelectedCharacterClassType(), SelectHeroManager::SelectedHeroType());
    // One game's minutes: the last game's clock stops ticking into this one.
    if (Timer* old = gameSessionTimer_.Get()) {
        old->StopTimer();
        old->ResetTickListeners();
    }
    // The old timer and its tick are let go before the manager check, so the early return below
    // leaves no link to the previous game.
    gameSessionTimer_ = engine::Ref<Timer>();
    Drop(minuteTick_);
    TimerManager* timers = TimerManager::Instance();
    if (timers == nullptr) {
        Console::Error(kClass, "GameSessionStarted()", "no timer manager in the scene; minutes are not counted");
        return;
    }
    Timer& timer = timers->GetTimer(GetGameObject(), true);
    gameSessionTimer_ = &timer;
    // The tick is subscribed before the timer starts, and its handle is kept so that the next game
    // start can drop it.
    minuteTick_ = Listen(timer.OnMinuteTick, [this] {
        if (currentGameSession_) ++currentGameSession_->minutesInGame;
    });
    timer.StartTimer();
}

void StarStatisticsManager::GameSessionFinished() {
    if (currentGameSession_) {
        // The result is written before the event is raised, because listeners may query it from
        // their handlers. Without a result the record keeps Any.
        currentGameSession_->gameResult = GameManager::ResultGame().value_or(GameResultEnum::Any);
    }
    ActionExtension::SafeInvoke(OnStatisticsChanged);
}

void StarStatisticsManager::BaseHitted(int altarHealth, int altarMaxHealth) {
    if (!currentGameSession_) return;
    // The ratio below divides by the maximum, so zero or less is logged and leaves both damage
    // flags untouched.
    if (altarMaxHealth <= 0) {
        Console::Error(kClass, "BaseHitted()", "altar without maximum health", altarMaxHealth);
        return;
    }
    currentGameSession_->isBaseDamaged = true;
    // Both operands become floats first, as integer division would turn 60 of 100 into 0. With the
    // casts, 60 of 100 gives 0.6 and false, 40 of 100 gives 0.4 and true.
    currentGameSession_->isBaseDamagedMoreThanHalf =
        static_cast<float>(altarHealth) / static_cast<float>(altarMaxHealth) <= 0.5f;
}

void StarStatisticsManager::HeroDeath() {
    if (currentGameSession_) ++currentGameSession_->deathHeroTimes;
}

void StarStatisticsManager::BottleUsed() {
    if (currentGameSession_) ++currentGameSession_->bottleUseTimes;
}

void StarStatisticsManager::ScrollUsed() {
    if (currentGameSession_) ++currentGameSession_->scrollUseTimes;
}

void StarStatisticsManager::AbilityActivated() {
    if (currentGameSession_) ++currentGameSession_->abilityUseTimes;
}

void StarStatisticsManager::WireTrapUsed() {
    if (currentGameSession_) currentGameSession_->isWireTrapsUsed = true;
}

void StarStatisticsManager::TowerTrapUsed() {
    if (currentGameSession_) currentGameSession_->isTowerTrapsUsed = true;
}

}  // namespace tarnvale
