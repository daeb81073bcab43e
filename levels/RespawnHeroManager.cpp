/*
 * Turns each hero death into one delayed or bought return. HeroDeath stores the hero and its
 * callback, raises the death counter and starts either a timer or a one-frame routine; both end in
 * Respawn, as does a successful RespawnByRune. The counter picks the table row for the price and
 * the entry for the wait, so it must be raised before either is read. Respawn, the next death and
 * the game's end all go through StopCountdown, which keeps at most one countdown listened to.
 */
#include "levels/RespawnHeroManager.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "adventure/TutorialManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GameModeManager.h"
#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/CsvFileReader.h"
#include "items/ShopsManager.h"
#include "items/StoreHeroRespawnPrice.h"
#include "items/StorePricesManager.h"
#include "items/StorePricesSettingsContainer.h"
#include "levels/DialogWindowManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "profile/PlayersManager.h"
#include "profile/PreloadCSVConfigsManager.h"
#include "units/Hero.h"

namespace tarnvale {

// A key absent from the scene data keeps its default, so a scene without respawnTimes has an empty
// list and CurrentRespawnTime falls back to the table.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RespawnHeroManager::Settings, priceId, respawnTimes)
TARNVALE_REGISTER_COMPONENT(RespawnHeroManager);

namespace {
constexpr const char* kRespawnHeroManagerClass = "RespawnHeroManager";

// Accepts a cell only if the number fills it: "12" gives 12, while "12s", "1.5", " 12", an empty
// cell or a value too large for int give none.
std::optional<int> RespawnHeroManagerInt(const std::string& cell) {
    int value = 0;
    const char* end = cell.data() + cell.size();
    const auto [at, error] = std::from_chars(cell.data(), end, value);
    if (error != std::errc() || at != end || cell.empty()) return std::nullopt;
    return value;
}
}  // namespace

void RespawnHeroManager::OnCreate() {
    // One below the first row, so the first death's increment lands on index 0 and DeathTimes()
    // reads 0 until then.
    respawnCounter_ = -1;
    Listen(GameManager::OnGameOver, [this] {
        // The game has its result: a countdown running now brings nobody back.
        StopAllRoutines();
        StopCountdown();
        deathHero_.Reset();
        respawnCallback_ = nullptr;
    });
    Init();
}

void RespawnHeroManager::OnDestroy() {
    deathHero_.Reset();
    respawnCallback_ = nullptr;
    if (Timer* timer = timer_.Get()) engine::Destroy(static_cast<engine::Component*>(timer));
    timer_.Reset();
}

void RespawnHeroManager::Init() {
    const std::vector<std::uint8_t> bytes = PreloadCSVConfigsManager::LoadCsvFile(kTablePath);
    Init(bytes, kTablePath);
}

void RespawnHeroManager::Init(std::span<const std::uint8_t> table, std::string_view source) {
    respawnCostSettings_.clear();
    CsvFileReader reader(table);
    CsvRow row;
    int line = 0;
    while (reader.ReadRow(row)) {
        // The header counts as row 1, so logged row numbers match the table's. A rejected row
        // leaves no gap: if the second data row is bad, the second death uses the third.
        if (++line == 1) continue;  // the header
        const std::optional<int> runes = row.size() > 0 ? RespawnHeroManagerInt(row[0]) : std::nullopt;
        const std::optional<int> seconds = row.size() > 1 ? RespawnHeroManagerInt(row[1]) : std::nullopt;
        if (!runes || !seconds || *runes < 0 || *seconds < 0) {
            Console::Error(kRespawnHeroManagerClass, "Init()", source, "row", line,
                           "is not two whole numbers of 0 or more; the row is left out");
            continue;
        }
        respawnCostSettings_.push_back({*runes, *seconds});
    }
    if (respawnCostSettings_.empty()) {
        Console::Error(kRespawnHeroManagerClass, "Init()", source,
                       "holds no respawn row; every death is respawned free at once");
    }
}

std::optional<RespawnHeroManager::RespawnCostSettingsContainer> RespawnHeroManager::CurrentRespawnCostSettings() const {
    if (respawnCostSettings_.empty()) return std::nullopt;
    const int last = static_cast<int>(respawnCostSettings_.size()) - 1;
    // With three rows, counters 0, 1 and 2 pick their own row and 5 picks index 2. Before any
    // death, -1 is raised to 0, so the first row's price is reported.
    return respawnCostSettings_[static_cast<std::size_t>(std::clamp(respawnCounter_, 0, last))];
}

int RespawnHeroManager::RespawnByRuneCost() const {
    const std::optional<RespawnCostSettingsContainer> row = CurrentRespawnCostSettings();
    return row ? row->runeCost : 0;
}

float RespawnHeroManager::CurrentRespawnTime() const {
    const std::vector<float>& times = settings_.respawnTimes;
    if (!times.empty()) {
        const int last = static_cast<int>(times.size()) - 1;
        // The scene's list is clamped by its own length, not the table's: with {5, 10} the third
        // death, counter 2, waits 10 seconds. A negative entry becomes 0, which means no
        // countdown.
        return std::max(times[static_cast<std::size_t>(std::clamp(respawnCounter_, 0, last))], 0.0f);
    }
    const std::optional<RespawnCostSettingsContainer> row = CurrentRespawnCostSettings();
    return row ? static_cast<float>(row->timeCost) : 0.0f;
}

bool RespawnHeroManager::IsCountingDown() const { return deathHero_.IsSet(); }

Timer* RespawnHeroManager::EnsureTimer() {
    // One timer serves all deaths; it is requested at the first death that has a wait.
    if (Timer* timer = timer_.Get()) return timer;
    TimerManager* timers = TimerManager::Instance();
    if (timers == nullptr) return nullptr;  // the lookup has logged it
    Timer& timer = timers->GetTimer(GetGameObject(), false);
    timer_ = &timer;
    return &timer;
}

void RespawnHeroManager::HeroDeath(Hero& hero, RespawnCallback respawnCallback) {
    // Both kinds of wait are cancelled before the new hero and callback are stored; otherwise an
    // earlier death's routine or timer could bring this hero back too soon.
    StopAllRoutines();
    StopCountdown();
    deathHero_ = &hero;
    respawnCallback_ = std::move(respawnCallback);
    ++respawnCounter_;
    const float seconds = CurrentRespawnTime();
    // A zero wait does not ask for a timer. Going through the next frame also keeps the callback
    // from running inside HeroDeath, while the caller is still handling the death.
    Timer* timer = seconds > 0 ? EnsureTimer() : nullptr;
    if (timer == nullptr) {
        // No wait to count (no row, a zero row, no timers): back on the next frame.
        StartRoutine(RespawnNextFrame());
        return;
    }
    timer->ResetTimer();
    // Both listeners are attached before the timer starts, and their handles are kept because the
    // timer is reused: without dropping them, each death would add another pair.
    onTimeOut_ = Listen(timer->OnTimeOutTick, [this](Timer&) { Respawn(); });
    onRemainingTime_ = Listen(timer->OnTimeOutTickRemainingTime, [this](float remaining) {
        ActionExtension::SafeInvoke(OnRespawnRemainingTime, remaining);
    });
    timer->StartTimer(seconds);
}

engine::Routine RespawnHeroManager::RespawnNextFrame() {
    co_await engine::NextFrame{};
    Respawn();
}

void RespawnHeroManager::StopCountdown() {
    // Reads the reference directly rather than through EnsureTimer, so stopping does not create a
    // timer when there was no countdown.
    if (Timer* timer = timer_.Get()) timer->StopTimer();
    Drop(onTimeOut_);
    Drop(onRemainingTime_);
}

void RespawnHeroManager::Respawn() {
    StopCountdown();
    ActionExtension::SafeInvoke(OnRespawnRemainingTime, 0.0f);
    Hero* hero = deathHero_.Get();
    // Hero and callback are taken into locals and the members cleared before the call, so a
    // callback that leads to a new HeroDeath does not have its fresh state wiped afterwards. A
    // second Respawn finds nothing to call.
    RespawnCallback callback = std::move(respawnCallback_);
    deathHero_.Reset();
    respawnCallback_ = nullptr;
    if (hero != nullptr && callback) callback(*hero);
}

void RespawnHeroManager::RespawnByRune() {
    const Timer* timer = timer_.Get();
    // The next-frame return cannot be bought: it needs no payment, and its timer is either absent
    // or not running.
    if (timer == nullptr || !timer->IsWork() || !deathHero_) return;
    // A stage not yet won once gives its respawns away.
    const bool adventure =
        GameModeManager::IsInstanceExist() && GameModeManager::CurrentMode() == GameModeEnum::Adventure;
    if (adventure && TutorialManager::NeedPlayTutorial()) {
        Console::Log(kRespawnHeroManagerClass, "RespawnByRune()",
                     "the hero comes back free: the stage has no star yet");
        Respawn();
        return;
    }
    const std::optional<RespawnCostSettingsContainer> row = CurrentRespawnCostSettings();
    StorePricesManager* prices = StorePricesManager::Instance();
    StoreHeroRespawnPrice* price =
        prices == nullptr ? nullptr : prices->GetPriceById<StoreHeroRespawnPrice>(settings_.priceId);
    if (!row) {
        Console::Error(kRespawnHeroManagerClass, "RespawnByRune()", "no respawn row prices this death; the hero waits");
        return;
    }
    if (price == nullptr) {
        Console::Error(kRespawnHeroManagerClass, "RespawnByRune()", "no hero-respawn price", settings_.priceId,
                       "in the store; the hero waits");
        return;
    }
    // The store entry keeps its id and count, but its rune price is overwritten with this death's
    // just before the purchase, so TryBuy works with the current row.
    StorePricesSettingsContainer container;
    container.id = price->Id();
    container.count = price->Count();
    container.buyRuneCost = row->runeCost;
    price->Init(container);
    const PlayersManager* players = PlayersManager::ExistingInstance();
    // The balance is read on both sides of the purchase only to log what was spent; without a
    // players manager both read 0.
    const int runesBefore = players != nullptr ? players->Rune() : 0;
    if (price->TryBuy(PriceTypeEnum::Rune)) {
        const int runesLeft = players != nullptr ? players->Rune() : 0;
        Console::Log(kRespawnHeroManagerClass, "RespawnByRune()", "the hero is bought back for",
                     runesBefore - runesLeft, "runes;", runesLeft, "left");
        Respawn();
        // Only a paid return is counted here; the free one above has already returned.
        ++useRespawnTimes_;
        return;
    }
    DialogWindowManager* windows = DialogWindowManager::Instance();
    if (windows == nullptr) return;
    // Its page is empty: the window has its own text. Declining it, or a
    // level without the window, leaves the hero to the countdown.
    windows->ShowDialog(
        DialogWindowType::ShopNotEnoughRune, DialogSample{},
        [] {
            // The shops manager is looked up when the button is pressed, not when the window
            // opens, so the callback holds no pointer that could go stale.
            if (ShopsManager* shops = ShopsManager::Instance()) shops->OpenStore(StoreType::Rune);
        },
        [] {}, kNotEnoughRuneShowSeconds, 0);
}

}  // namespace tarnvale
