#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "levels/PausePanelBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/SettingsJson.h"
#include "presentation/SoundSwitch.h"

namespace tarnvale {

class ColorToggle;

// The adventure level's pause screen: the stage's number and title, its star
// goals as the profile holds them, the sound switch and the return, restart
// and give-up buttons.
class PausePanelControl final : public PausePanelBase {
public:
    // The stored global volume above this counts as sound on.
    static constexpr float kSoundOnVolume = SoundSwitch::kSoundOnAbove;

    // One star goal: its text, and the icon and text colours of a held star.
    struct StarControl {
        engine::Ref<ColorToggle> icon;
        engine::Ref<ColorToggle> label;
        engine::Ref<ui::Label> title;
        // "{0}" takes the goal's text once the star is held.
        std::string doneFormat;

        // `showStar` is kept for the scenes that pass it; it changes nothing.
        void Init(const std::string& description, bool isGetted, bool showStar) const;
    };

    struct Settings : PausePanelBase::Settings {
        engine::Ref<engine::GameObject> normalStageStars;
        engine::Ref<engine::GameObject> bonusStageStars;
        engine::Ref<ui::Label> episodName;
        std::vector<StarControl> star;
        StarControl starBonus;
        engine::Ref<ui::Button> restartBtn;
    };
    void Configure(const Settings& settings) {
        PausePanelBase::Configure(settings);
        settings_ = settings;
    }

    void Init() override;
    void Show() override;
    void Hide() override;

    void ReturnGame() override;
    void RestartGame();
    void GiveUpGame() override;
    void UpdateEpisodInfoLabels();
    void UpdateStars();

    const Settings& Fields() const { return settings_; }

private:
    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(PausePanelControl::StarControl);
TARNVALE_UI_DECLARE_SETTINGS(PausePanelControl::Settings);

}  // namespace tarnvale
