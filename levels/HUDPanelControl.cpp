/*
 * Connects the level's managers to the widgets of the HUD. Init decides once whether the stage is
 * a bonus stage and subscribes either to the bonus timer and quest progress or to waves and kills;
 * hero spawns and session time are followed in both cases. OnStart then repeats the subscriptions
 * that need a manager object, for those that did not exist during Init. Events arrive in the
 * virtual slots, which pass values on to whichever widgets are set. Relese drops the subscriptions
 * kept in handles.
 */
#include "levels/HUDPanelControl.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "adventure/AdventureModeManager.h"
#include "foundation/flow/Timer.h"
#include "foundation/tools/ActionExtension.h"
#include "levels/BonusLevelManager.h"
#include "levels/CustomLevelProgressBar.h"
#include "levels/DisplayedAltarsHUDsControllPanel.h"
#include "levels/DisplayedEffectsPanelControl.h"
#include "levels/HeroIconHUDcontrol.h"
#include "levels/MapManager.h"
#include "levels/TimerInfoBarControl.h"
#include "levels/WavesManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/AudioManager.h"
#include "profile/UILabelLocalization.h"
#include "statistics/StatisticManager.h"
#include "units/Enemy.h"
#include "units/EnemyManager.h"
#include "units/Hero.h"
#include "units/HeroManager.h"
#include "units/NeutralsManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(HUDPanelControl::Settings, PanelControl::Settings, heroIcon, pauseBtn, levelProgress,
                              levelProgressTitle, effectsPanel, altarsHUDsPanel, timerInfoBar)
TARNVALE_REGISTER_COMPONENT(HUDPanelControl);

namespace {

// A living adventure manager answers for its current episode; without one the selected stage
// decides. When neither route gives a stage, the HUD is set up for waves.
bool HUDPanelControlOnBonusStage() {
    const AdventureModeManager* adventure = AdventureModeManager::ExistingInstance();
    const std::optional<StageSettings> stage =
        adventure != nullptr ? adventure->CurrentEpisodeSettings() : AdventureModeManager::SelectedStage();
    return stage.has_value() && stage->Type() == StageType::Bonus;
}

}  // namespace

float HUDPanelControl::WaveProgress(int unused, int alive, int neutrals, int total) {
    // A pack without enemies has nothing left to fight.
    if (total <= 0) return 1.0f;
    // The cast comes before the division, as integers would cut the fraction off. With 6
    // unspawned, 5 alive, 1 of them neutral, and 20 in all: 1 - (6 + 5 - 1) / 20 = 0.5.
    return 1.0f - static_cast<float>(unused + alive - neutrals) / static_cast<float>(total);
}

void HUDPanelControl::Show() {
    if (MapManager* map = MapManager::ExistingInstance()) map->ShowMap();
    PanelControl::Show();
}

void HUDPanelControl::Hide() {
    if (MapManager* map = MapManager::ExistingInstance()) map->HideMap();
    PanelControl::Hide();
}

void HUDPanelControl::Init() {
    // Kept in a field because OnStart must take the same branch as the subscriptions made here.
    bonusStage_ = HUDPanelControlOnBonusStage();
    if (bonusStage_) {
        ListenToBonusStage();
        // This event and the progress event belong to the class, not to an instance, so they can
        // be followed before a bonus manager exists.
        bonusTimerStart_ = Listen(BonusLevelManager::OnTimerStart, [this] { InitTimer(); });
        bonusProgress_ = Listen(BonusLevelManager::OnQuestProgressUpdate,
                                [this](float value) { UpdateBonusStageLevelProgress(value); });
    } else {
        if (TimerInfoBarControl* timer = TimerInfoBar()) timer->Hide();
        waveStart_ = Listen(WavesManager::OnStartWave, [this](Wave& wave) { UpdateWaveInfo(wave); });
        enemyKilled_ = Listen(EnemyManager::OnEnemyKilled, [this](Enemy& enemy) { UpdateEnemiesCounter(enemy); });
    }
    heroSpawned_ = Listen(HeroManager::OnHeroSpawned, [this](Hero& hero) { HeroSpawned(hero); });
    ListenToSessionTime();
    if (ui::Button* pause = PauseBtn()) {
        // Earlier listeners go first, so a click is not also answered by one left from before.
        pause->OnClick().Clear();
        Listen(pause->OnClick(), [this] { ClickPauseButton(); });
    }
    if (HeroIconHUDcontrol* icon = HeroIcon()) Listen(icon->OnClickIcon, [this] { ClickTalentTreeButton(); });
}

// May be called repeatedly: Init tries first and OnStart again. The tick subscription and the
// title are guarded separately, because a manager without an active timer can already supply the
// title while the tick has to wait for a later call.
void HUDPanelControl::ListenToBonusStage() {
    if (IsListening(bonusSecondTick_)) return;
    BonusLevelManager* bonus = BonusLevelManager::ExistingInstance();
    if (bonus == nullptr) return;
    if (Timer* timer = bonus->ActiveTimer()) {
        bonusSecondTick_ = Listen(timer->OnSecondTick, [this] { UpdateBonusStageTimer(); });
    }
    if (!titleSet_) {
        titleSet_ = true;
        UpdateWaveInfoTitle(bonus->ProgressBarKey());
    }
}

// Same retry pattern as the bonus stage: a call without a StatisticManager changes nothing, and
// one made while already listening returns at once, so seconds are not reported twice.
void HUDPanelControl::ListenToSessionTime() {
    if (IsListening(sessionTime_)) return;
    if (StatisticManager* statistics = StatisticManager::ExistingInstance()) {
        sessionTime_ =
            Listen(statistics->OnUpdateGameSessionTime, [this](int seconds) { UpdateGameSessionTime(seconds); });
    }
}

void HUDPanelControl::OnStart() {
    PanelControl::OnStart();
    // Managers that stand later in the scene than the HUD are there now; a
    // bonus manager made before the HUD has told its timer's start already.
    if (bonusStage_) {
        ListenToBonusStage();
        if (!timerInited_ && BonusLevelManager::IsInstanceExist()) InitTimer();
    }
    ListenToSessionTime();
    // One part means index 0 is the one to fill, and both progress updates write to that index.
    if (CustomLevelProgressBar* progress = LevelProgress()) progress->Init(1);
}

// A subscription stored in a new handle needs its Drop here too, or this call will not end it.
void HUDPanelControl::Relese() {
    Drop(waveStart_);
    Drop(enemyKilled_);
    Drop(heroSpawned_);
    Drop(sessionTime_);
    Drop(bonusSecondTick_);
    Drop(bonusProgress_);
    Drop(bonusTimerStart_);
    Drop(heroEffects_);
}

void HUDPanelControl::InitTimer() {
    TimerInfoBarControl* timer = TimerInfoBar();
    const BonusLevelManager* bonus = BonusLevelManager::ExistingInstance();
    // Leaving before the flag is set keeps timerInited_ false, so OnStart can still start the
    // countdown if this attempt came too early.
    if (timer == nullptr || bonus == nullptr) return;
    timerInited_ = true;
    timer->Init(bonus->StageTimerInSeconds());
}

void HUDPanelControl::HeroSpawned(Hero& hero) {
    // Draws the effects the hero already has; the subscription below reports only later changes.
    UpdateEffects(hero);
    // One hero at a time: a respawned or new hero replaces the last one.
    Drop(heroEffects_);
    heroEffects_ = Listen(hero.OnUpdateDisplayedEffects, [this](Hero& changed) { UpdateEffects(changed); });
}

void HUDPanelControl::UpdateGameSessionTime(int seconds) {
    // The adventure HUD shows no session time; the online ones do.
    (void)seconds;
}

void HUDPanelControl::UpdateBonusStageLevelProgress(float currentProgress) {
    if (CustomLevelProgressBar* progress = LevelProgress()) progress->UpdateValue(0, currentProgress);
}

void HUDPanelControl::UpdateBonusStageTimer() {
    if (TimerInfoBarControl* timer = TimerInfoBar()) timer->UpdateTimer();
}

void HUDPanelControl::UpdateEnemiesCounter(GamePerson& enemy) {
    (void)enemy;
    UpdateCurrentWaveInfo();
}

void HUDPanelControl::UpdateWaveInfoTitle(const std::string& key) {
    UILabelLocalization* title = LevelProgressTitle();
    if (title == nullptr) return;
    // The key has to be in place before the refresh, which would otherwise work from the previous
    // one.
    title->SetKey(key);
    title->UpdateLocalization();
}

void HUDPanelControl::UpdateWaveInfo(Wave& wave) {
    (void)wave;
    UpdateCurrentWaveInfo();
}

// Recounts everything from the managers on each wave start and each kill instead of adjusting a
// stored number, so the bar does not depend on the order or number of events. A missing enemy or
// neutrals manager counts as zero, but without the waves manager there is no total and the bar
// keeps its value.
void HUDPanelControl::UpdateCurrentWaveInfo() {
    CustomLevelProgressBar* progress = LevelProgress();
    const WavesManager* waves = WavesManager::ExistingInstance();
    if (progress == nullptr || waves == nullptr) return;
    const EnemyManager* enemies = EnemyManager::ExistingInstance();
    const NeutralsManager* neutrals = NeutralsManager::ExistingInstance();
    const int alive = enemies == nullptr ? 0 : static_cast<int>(enemies->EnemiesInGame().size());
    const int neutralsAlive = neutrals == nullptr ? 0 : neutrals->CountActiveNeutrals();
    progress->UpdateValue(0, WaveProgress(waves->UnusedEnemiesCount(), alive, neutralsAlive, waves->EnemiesCount()));
}

// Only plays the sound and raises the event; the pausing itself is left to whoever listens to
// OnPauseClick.
void HUDPanelControl::ClickPauseButton() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    ActionExtension::SafeInvoke(OnPauseClick);
}

void HUDPanelControl::ClickTalentTreeButton() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    ActionExtension::SafeInvoke(OnTalentTreeClick);
}

void HUDPanelControl::UpdateEffects(Hero& hero) {
    if (DisplayedEffectsPanelControl* effects = EffectsPanel()) effects->UpdatePanel(hero.DisplayedEffects());
}

}  // namespace tarnvale
