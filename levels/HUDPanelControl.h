#pragma once

#include <string>

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Static.h"

namespace tarnvale {

namespace ui {
class Button;
}

class CustomLevelProgressBar;
class DisplayedAltarsHUDsControllPanel;
class DisplayedEffectsPanelControl;
class GamePerson;
class Hero;
class HeroIconHUDcontrol;
class TimerInfoBarControl;
class UILabelLocalization;
class Wave;

// The level's HUD: portrait, pause button, level progress with its title,
// the hero's effects, the altars' bars and a bonus stage's countdown. Every
// subscription goes through the virtual slots below, so the online HUDs
// change what they follow by overriding a slot.
class HUDPanelControl : public PanelControl {
public:
    struct Settings : PanelControl::Settings {
        engine::Ref<HeroIconHUDcontrol> heroIcon;
        engine::Ref<ui::Button> pauseBtn;
        engine::Ref<CustomLevelProgressBar> levelProgress;
        engine::Ref<UILabelLocalization> levelProgressTitle;
        engine::Ref<DisplayedEffectsPanelControl> effectsPanel;
        // Runs by itself; the HUD only holds it.
        engine::Ref<DisplayedAltarsHUDsControllPanel> altarsHUDsPanel;
        engine::Ref<TimerInfoBarControl> timerInfoBar;
    };
    void Configure(const Settings& settings) {
        PanelControl::Configure(settings);
        settings_ = settings;
    }

    // The pause button and the portrait.
    engine::Event<void()> OnPauseClick;
    engine::Event<void()> OnTalentTreeClick;

    // While set, neither a shop building nor the button over it opens the shop.
    static bool LockShowShopButton() { return lockShowShopButton_.Get(); }
    static void SetLockShowShopButton(bool locked) { lockShowShopButton_.Get() = locked; }

    void Show() override;
    void Hide() override;
    void Init() override;
    void Relese() override;

    // The HUD's own slots, in this order.
    virtual void InitTimer();
    virtual void HeroSpawned(Hero& hero);
    virtual void UpdateGameSessionTime(int seconds);
    virtual void UpdateBonusStageLevelProgress(float currentProgress);
    virtual void UpdateBonusStageTimer();
    virtual void UpdateEnemiesCounter(GamePerson& enemy);
    virtual void UpdateWaveInfoTitle(const std::string& key);
    virtual void UpdateWaveInfo(Wave& wave);
    virtual void UpdateCurrentWaveInfo();
    virtual void ClickPauseButton();
    virtual void ClickTalentTreeButton();
    virtual void UpdateEffects(Hero& hero);

    // 1 - (unspawned + alive - live neutrals) / all enemies of the pack; a
    // pack of no enemies counts as done (1).
    static float WaveProgress(int unused, int alive, int neutrals, int total);

    HeroIconHUDcontrol* HeroIcon() const { return settings_.heroIcon.Get(); }
    ui::Button* PauseBtn() const { return settings_.pauseBtn.Get(); }
    CustomLevelProgressBar* LevelProgress() const { return settings_.levelProgress.Get(); }
    UILabelLocalization* LevelProgressTitle() const { return settings_.levelProgressTitle.Get(); }
    DisplayedEffectsPanelControl* EffectsPanel() const { return settings_.effectsPanel.Get(); }
    DisplayedAltarsHUDsControllPanel* AltarsHUDsPanel() const { return settings_.altarsHUDsPanel.Get(); }
    TimerInfoBarControl* TimerInfoBar() const { return settings_.timerInfoBar.Get(); }

protected:
    // The scene-start step: the panel's own, then a one-part progress bar.
    void OnStart() override;

private:
    void ListenToBonusStage();
    void ListenToSessionTime();

    Settings settings_;
    bool bonusStage_ = false;
    bool titleSet_ = false;
    bool timerInited_ = false;
    engine::ListenHandle waveStart_;
    engine::ListenHandle enemyKilled_;
    engine::ListenHandle heroSpawned_;
    engine::ListenHandle sessionTime_;
    engine::ListenHandle bonusSecondTick_;
    engine::ListenHandle bonusProgress_;
    engine::ListenHandle bonusTimerStart_;
    engine::ListenHandle heroEffects_;
    static inline engine::Static<bool> lockShowShopButton_{false};
};

TARNVALE_UI_DECLARE_SETTINGS(HUDPanelControl::Settings);

}  // namespace tarnvale
