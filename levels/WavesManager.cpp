/*
 * Runs a level's waves from the first start to the end of the pack. Init builds the pack from the
 * scenario table or from tutorial presets and must come before the game's start event, which leads
 * to RunNextWave. That adds a Wave component and ties its callbacks to this manager. Once a wave
 * has spawned everything, AllSpawned starts the countdown, whose end calls RunNextWave again.
 * WaveEnded removes a wave and reports the pack's end when none is active and none is left.
 */
#include "levels/WavesManager.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "foundation/flow/GameManager.h"
#include "foundation/flow/LevelLoader.h"
#include "foundation/flow/Timer.h"
#include "foundation/flow/TimerManager.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/CsvFileReader.h"
#include "levels/Wave.h"
#include "levels/WavePreset.h"
#include "levels/WavePresetsManager.h"
#include "levels/WavesPack.h"
#include "levels/WavesPackLoopPath.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "profile/PlayersManager.h"
#include "profile/PreloadCSVConfigsManager.h"
#include "units/Enemy.h"
#include "units/EnemyManager.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WavesManager::Settings, wavesScenarioPath, startDelay)
TARNVALE_REGISTER_COMPONENT(WavesManager);

namespace {
constexpr const char* kWavesClass = "WavesManager";
}  // namespace

void WavesManager::OnCreate() {
    Listen(GameManager::OnStartGame, [this] { StartWave(); });
    Listen(GameManager::OnPauseGame, [this] { StopWaves(); });
    Listen(GameManager::OnGameOver, [this] { StopWaves(); });
    Listen(GameManager::OnResumeGame, [this] { ResumeWaves(); });
    // This handle is kept because ReleaseActivetedWave drops it while the manager still lives.
    onPrepareToRelease_ = Listen(LevelLoader::OnNeedPrepareToRelease, [this] { ReleaseActivetedWave(); });
}

void WavesManager::OnDestroy() {
    // The pack's object is a child of this one and goes with it.
    OnStartWave.Clear();
    OnSpawnEnemy.Clear();
    OnAllSpawned.Clear();
    // Listeners reach this event through the class, not through an object, so it outlives the
    // manager and would keep them.
    OnUpdateTimeToNextWave.Clear();
    OnKillEnemy.Clear();
    OnAllEnemiesKilledPerGroup.Clear();
    OnEndWave.Clear();
    OnWavePackEnd.Clear();
}

// ---- the pack ----------------------------------------------------------------

void WavesManager::Init(const std::string& wavesPackName,
                        const std::optional<std::vector<std::string>>& tutorialPresets) {
    // Init may be called again: the former pack goes, and its kill counters too, since wave
    // numbers are given anew for each pack.
    if (WavesPack* previous = wavesPack_.Get()) engine::Destroy(&previous->GetGameObject());
    countEnemiesByGroups_.clear();
    engine::GameObject& holder = engine::GameObject::Create(wavesPackName);
    // The parent comes first, because the local position and scale set next are relative to it.
    holder.GetTransform().SetParent(&GetTransform());
    holder.GetTransform().SetLocalPosition(engine::Vector3(0, 0, 0));
    holder.GetTransform().SetLocalScale(engine::Vector3(1, 1, 1));
    WavesPack& pack = holder.AddComponent<WavesPack>();
    wavesPack_ = &pack;

    WavePresetsManager* presets = WavePresetsManager::Instance();
    if (presets == nullptr) return;  // the lookup has logged it
    if (!tutorialPresets) {
        const PlayersManager* players = PlayersManager::ExistingInstance();
        // Without a players manager the hero counts as level 1.
        const int heroLevel = players != nullptr ? players->GetHeroLevel(SelectHeroManager::SelectedHeroType()) : 1;
        const std::vector<std::uint8_t> bytes = PreloadCSVConfigsManager::LoadCsvFile(settings_.wavesScenarioPath);
        CsvFileReader reader(bytes);
        CsvRow row;
        std::optional<std::size_t> column;
        if (reader.ReadRow(row)) {
            for (std::size_t i = 0; i < row.size() && !column; ++i) {
                // The header names one pack per column, and the first match wins. The cells below
                // it are preset keys such as "forest-e", one for each wave. An unknown name leaves
                // the column unset and the pack without waves.
                if (row[i] == wavesPackName) column = i;
            }
        }
        while (column && reader.ReadRow(row)) {
            // Columns can differ in length, so an empty or missing cell is passed over and doesn't
            // end the pack.
            if (*column >= row.size() || row[*column].empty()) continue;
            const std::string& key = row[*column];
            const WavePreset* preset = presets->GetPreset(key, heroLevel);
            if (preset == nullptr) {
                Console::Error(kWavesClass, "Init()", "Preset", engine::AsciiText::Printable(key), "from",
                               engine::AsciiText::Printable(wavesPackName), "doesn't exist!");
                continue;
            }
            // The number comes from what the pack already holds, so a skipped key leaves no gap:
            // if the second of three keys has no preset, the third becomes wave 2.
            WavesPack::WaveData wave = preset->GetWaveData(pack.CountOfWaves() + 1);
            for (const WavesPack::EnemyData& enemy : wave.Enemies()) {
                // Counts the enemies that were resolved, per group and wave, while the wave is
                // still here to read; the next step moves it into the pack. KillEnemy counts these
                // down.
                ++countEnemiesByGroups_[{enemy.Group(), wave.Index()}];
            }
            pack.Add(std::move(wave));
        }
    } else {
        for (const std::string& name : *tutorialPresets) {
            const WavePreset* preset = presets->GetTutorialPreset(name);
            if (preset == nullptr) {
                Console::Error(kWavesClass, "Init()", "Doesn't contain preset -", engine::AsciiText::Printable(name));
                continue;
            }
            // Tutorial waves get no kill counters, so LivingCount gives nothing for them and
            // OnAllEnemiesKilledPerGroup is not raised.
            pack.Add(preset->GetWaveData(pack.CountOfWaves() + 1));
        }
    }
    if (auto* loop = GetGameObject().GetComponent<WavesPackLoopPath>()) pack.InitLoop(loop);
    // The cache serves only the building of the waves; a later Init reads the models anew.
    WavePreset::ClearCachedTemplates();
    if (pack.CountOfWaves() == 0) {
        // Nothing to play is a broken level, not a won one.
        Console::Error(kWavesClass, "Init()", "the pack", engine::AsciiText::Printable(wavesPackName), "from",
                       engine::AsciiText::Printable(settings_.wavesScenarioPath), "has no waves");
    }
}

// Needs the pack that Init builds. A template is passed on once per enemy, so the same one can
// come up many times.
void WavesManager::PreloadEnemies() {
    EnemyManager* enemies = EnemyManager::Instance();
    const WavesPack* pack = wavesPack_.Get();
    if (enemies == nullptr || pack == nullptr) return;
    for (const WavesPack::WaveData& wave : pack->Waves()) {
        for (const WavesPack::EnemyData& enemy : wave.Enemies()) {
            if (enemy.Template() != nullptr) enemies->PreloadEnemy(*enemy.Template());
        }
    }
}

// ---- starting waves ------------------------------------------------------------

void WavesManager::StartWave() { StartRoutine(StartWaveAfterDelay(settings_.startDelay)); }

engine::Routine WavesManager::StartWaveAfterDelay(float delay) {
    co_await engine::WaitSeconds{delay};
    // Checked after the wait, so manual mode switched on during the delay still holds the wave
    // back.
    if (!manualMode_) RunNextWave();
}

// RunTimerToNextWave is reached from inside a wave's callback. Waiting a frame lets that callback
// and its OnAllSpawned listeners finish before another wave starts.
engine::Routine WavesManager::RunNextWaveNextFrame() {
    co_await engine::NextFrame{};
    RunNextWave();
}

void WavesManager::ManualRunNextWave() {
    if (manualMode_) RunNextWave();
}

// Cuts the countdown short and pays one gold for each whole second left: 12.7 seconds give 12.
// With no countdown running, the wave starts at once and nothing is paid.
void WavesManager::ForceRunNextWave() {
    if (!intervalTimer_) {
        RunNextWave();
        return;
    }
    // Read first, because EndTimeToNextWave sets the field to 0.
    const float remaining = timeToNextWave_;
    // The countdown's end starts the wave; a second start here would skip one.
    EndTimeToNextWave();
    // Converting a NaN or an infinity to int is undefined, so the value is tested before the cast.
    // Less than a second left gives 0 and no credit.
    const int gold = remaining > 0 && std::isfinite(remaining) ? static_cast<int>(remaining) : 0;
    if (gold <= 0) return;
    if (PlayersManager* players = PlayersManager::Instance()) {
        // The reason is built before the credit is made, so it takes the balance from before it.
        players->CreditGold(gold, ForceRunWaveReasonChange(players->Gold(), gold));
    }
}

void WavesManager::RunNextWave() {
    WavesPack* pack = wavesPack_.Get();
    std::optional<WavesPack::WaveData> data = pack != nullptr ? pack->GetNextWaveData() : std::nullopt;
    if (!data) {
        Console::Warning(kWavesClass, "RunNextWave()", "no wave is left to run");
        return;
    }
    // Copied for the log line below, since the data is moved into the wave before that.
    const std::string presetId = data->PresetId();
    Wave& wave = GetGameObject().AddComponent<Wave>();
    // Listed before Run, so that a callback raised from within it finds the wave here.
    activetedWaves_.emplace_back(&wave);
    // The callbacks hold a Ref instead of a bare pointer, so one that comes after the manager is
    // gone finds it empty and does nothing.
    const engine::Ref<WavesManager> self(this);
    wave.Init(
        std::move(*data),
        [self](Wave& ended) {
            if (WavesManager* manager = self.Get()) manager->WaveEnded(ended);
        },
        [self](Wave& spawned) {
            if (WavesManager* manager = self.Get()) manager->AllSpawned(spawned);
        },
        [self](Wave& from, GamePerson& enemy) {
            if (WavesManager* manager = self.Get()) manager->SpawnEnemy(from, enemy);
        },
        [self](Wave& from, GamePerson& enemy) {
            if (WavesManager* manager = self.Get()) manager->KillEnemy(from, enemy);
        });
    wave.Run();
    ActionExtension::SafeInvoke(OnStartWave, wave);
    Console::DebugLog(kWavesClass, "Start wave. Preset:", presetId);
}

// ---- a wave's course -----------------------------------------------------------

void WavesManager::SpawnEnemy(Wave& wave, GamePerson& enemy) { ActionExtension::SafeInvoke(OnSpawnEnemy, wave, enemy); }

// Listeners hear of the kill before the group's counter drops. A group of three in wave 2 raises
// OnAllEnemiesKilledPerGroup on its third kill.
void WavesManager::KillEnemy(Wave& wave, GamePerson& enemy) {
    ActionExtension::SafeInvoke(OnKillEnemy, wave, enemy);
    const auto* unit = dynamic_cast<const Enemy*>(&enemy);
    const WavesPack::WaveData* data = wave.Data();
    if (unit == nullptr || data == nullptr) return;
    const auto counted = countEnemiesByGroups_.find({unit->Group(), data->Index()});
    // A counter at 0 is left alone, so a further kill can't raise the group's event twice.
    if (counted == countEnemiesByGroups_.end() || counted->second <= 0) return;
    if (--counted->second == 0) ActionExtension::SafeInvoke(OnAllEnemiesKilledPerGroup, unit->Group(), data->Index());
}

// The countdown starts when spawning is over, not when the enemies are dead, so waves can overlap.
// In manual mode, or with the pack done, none is started.
void WavesManager::AllSpawned(Wave& wave) {
    const WavesPack* pack = wavesPack_.Get();
    if (!manualMode_ && pack != nullptr && !pack->IsDone()) RunTimerToNextWave(wave.DelayBeforeNextWave());
    ActionExtension::SafeInvoke(OnAllSpawned, wave);
    // Raised after the listeners have run, so during the event the count doesn't include this wave
    // yet.
    ++wavesSpawnedCount_;
}

// The order matters: the wave leaves the list, listeners get it while it is still whole, and only
// then is it released and destroyed.
void WavesManager::WaveEnded(Wave& wave) {
    // Refs that have gone empty are swept out too; one left behind would keep the list from
    // emptying and the pack from ending.
    std::erase_if(activetedWaves_, [&wave](const engine::Ref<Wave>& held) { return !held || held.Get() == &wave; });
    ActionExtension::SafeInvoke(OnEndWave, wave);
    wave.Release();
    engine::Destroy(&wave);
    const WavesPack* pack = wavesPack_.Get();
    // Overlapping waves may end out of order, so the last one handed out can be gone while an
    // earlier one still runs. Both tests are needed.
    if (activetedWaves_.empty() && pack != nullptr && pack->IsDone()) ActionExtension::SafeInvoke(OnWavePackEnd);
}

// ---- the countdown -------------------------------------------------------------

void WavesManager::RunTimerToNextWave(float delay) {
    // Written as a negated comparison so that a NaN takes this branch too.
    if (!(delay > 0) || !std::isfinite(delay)) {
        // The timer takes no time-out of 0 or less: the next wave comes on the next frame.
        StartRoutine(RunNextWaveNextFrame());
        return;
    }
    if (!intervalTimer_) {
        TimerManager* timers = TimerManager::Instance();
        if (timers == nullptr) return;  // the lookup has logged it
        intervalTimer_ = &timers->GetTimer(GetGameObject(), false);
    }
    Timer* timer = intervalTimer_.Get();
    timeToNextWave_ = delay;
    timer->StartTimer(delay);
    // Dropped before binding again, or a countdown restarted on the same timer would call back
    // twice.
    Drop(onTimerTick_);
    Drop(onTimerOut_);
    onTimerTick_ =
        Listen(timer->OnTimeOutTickRemainingTime, [this](float remaining) { UpdateTimeToNextWave(remaining); });
    onTimerOut_ = Listen(timer->OnTimeOutTick, [this](Timer&) { EndTimeToNextWave(); });
}

// The exact rest is kept for ForceRunNextWave, while listeners get truncated seconds: 2.9 goes out
// as 2.
void WavesManager::UpdateTimeToNextWave(float remaining) {
    timeToNextWave_ = remaining;
    ActionExtension::SafeInvoke(OnUpdateTimeToNextWave, static_cast<int>(remaining));
}

// Reached from the timer's end and from ForceRunNextWave. The old countdown is cleared away before
// RunNextWave, since the new wave may begin a countdown of its own that a later reset would wipe
// out.
void WavesManager::EndTimeToNextWave() {
    Drop(onTimerTick_);
    Drop(onTimerOut_);
    if (Timer* timer = intervalTimer_.Get()) engine::Destroy(static_cast<engine::Component*>(timer));
    intervalTimer_.Reset();
    timeToNextWave_ = 0;
    RunNextWave();
}

// ---- pause and release ---------------------------------------------------------

void WavesManager::StopWaves() {
    for (const engine::Ref<Wave>& wave : activetedWaves_) {
        if (Wave* running = wave.Get()) running->Stop();
    }
}

// Resuming uses the same Run call that first started the wave, so Wave::Run has to allow being
// called again after Stop.
void WavesManager::ResumeWaves() {
    for (const engine::Ref<Wave>& wave : activetedWaves_) {
        if (Wave* running = wave.Get()) running->Run();
    }
}

// Dropping the handle first makes this a single run, even if the event is raised again. The waves
// are released but stay in the list.
void WavesManager::ReleaseActivetedWave() {
    Drop(onPrepareToRelease_);
    for (const engine::Ref<Wave>& wave : activetedWaves_) {
        if (Wave* running = wave.Get()) running->Release();
    }
}

// ---- answers -------------------------------------------------------------------

int WavesManager::EnemiesCount() const {
    const WavesPack* pack = wavesPack_.Get();
    return pack != nullptr ? pack->EnemiesCount() : 0;
}

int WavesManager::UnusedEnemiesCount() const {
    const WavesPack* pack = wavesPack_.Get();
    if (pack == nullptr) return 0;
    // Waves not handed out yet count whole; running ones by what they have left.
    int unused = 0;
    const auto& waves = pack->Waves();
    // Starts one past the wave last handed out: at index 1 of four waves, those at 2 and 3 count
    // whole. The 1 is added while the value is still signed, so an index of -1 starts at 0.
    for (std::size_t i = static_cast<std::size_t>(pack->CurrentWaveIndex() + 1); i < waves.size(); ++i) {
        unused += waves[i].UnusedEnemies();
    }
    for (const engine::Ref<Wave>& wave : activetedWaves_) {
        if (const Wave* running = wave.Get()) unused += running->UnusedEnemies();
    }
    return unused;
}

// The pack's index counts from 0, so index 0 is reported as wave 1.
int WavesManager::ActivatedWaveNumber() const {
    const WavesPack* pack = wavesPack_.Get();
    return pack != nullptr ? pack->CurrentWaveIndex() + 1 : 0;
}

int WavesManager::WavesCount() const {
    const WavesPack* pack = wavesPack_.Get();
    return pack != nullptr ? pack->CountOfWaves() : 0;
}

// Waves already destroyed are left out. The pointers are not owned, and WaveEnded destroys what
// they point at, so they are not for keeping.
std::vector<Wave*> WavesManager::ActivetedWaves() const {
    std::vector<Wave*> running;
    for (const engine::Ref<Wave>& wave : activetedWaves_) {
        if (Wave* live = wave.Get()) running.push_back(live);
    }
    return running;
}

// The counter starts at the group's full number, so enemies not spawned yet count as living.
// Nothing means the pair was not counted, while 0 means the whole group is dead.
std::optional<int> WavesManager::LivingCount(int group, int waveIndex) const {
    const auto found = countEnemiesByGroups_.find({group, waveIndex});
    if (found == countEnemiesByGroups_.end()) return std::nullopt;
    return found->second;
}

}  // namespace tarnvale
