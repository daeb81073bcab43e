#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/ui/PanelControl.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/SettingsJson.h"

namespace tarnvale {

class ApplyTextEffect;
class SpriteToggle;
struct RewardContainer;
class TweensPlayer;

namespace ui {
class Button;
class Label;
}  // namespace ui

// One side of the end screen. The win side shows the stars earned flying to
// their places one after another, the gold and experience earned and the
// chest of a first win; the lose side shows nothing of the game.
class EndGamePanel final : public PanelControl {
public:
    // Where a star lands: the lit icon there and the transform it flies to.
    struct FlyStarDestination {
        engine::Ref<SpriteToggle> icon;
        engine::Ref<engine::Transform> to;
    };

    struct StarControl {
        engine::Ref<SpriteToggle> icon;
        engine::Ref<ui::Label> title;
        engine::Ref<TweensPlayer> flyEffect;
        engine::Ref<ApplyTextEffect> textEffect;
        engine::Ref<TweensPlayer> textColorEffect;
        // The destination in use, by its index; set when the star flies.
        std::optional<int> destination;
        // Its followers of the two tweens, dropped at their ends.
        engine::ListenHandle onFlyDone;
        engine::ListenHandle onTextDone;
    };

    struct Settings : PanelControl::Settings {
        // Shows the gold earned: the name stayed from an earlier layout.
        engine::Ref<ui::Label> runeLbl;
        engine::Ref<ui::Label> experienceLbl;
        engine::Ref<engine::GameObject> chestLbl;
        std::vector<StarControl> star;
        StarControl bonusStar;
        // 0-2 for the normal stars, 3 for the bonus star.
        std::vector<FlyStarDestination> destinations;
        engine::Ref<ui::Button> restartBtn;   // optional
        engine::Ref<ui::Button> continueBtn;  // optional
    };
    void Configure(const Settings& settings) {
        PanelControl::Configure(settings);
        settings_ = settings;
    }

    // Seconds between two gained stars' flights, and the first one's.
    static constexpr float kFlyStep = 0.6f;
    // A star's icon lights this long before its flight starts.
    static constexpr float kShowAhead = 0.25f;
    static constexpr float kBonusFlyDelay = 0.4f;
    static constexpr int kBonusDestination = 3;

    void Init() override;
    // Fills the win side from the stage's reward; the lose side stays as it is.
    void Show() override;

    void InitStars();
    void InitBonusStageStars();
    void SetGold(int award);
    void SetExperience(int award, int gettedInGame);
    void SetChest();
    void RestartGame();
    void OpenMenu();

    // The star's texts and tweens back to their start, its icon off.
    void InitStar(StarControl& star, const std::string& description);
    void HideStar(StarControl& star);
    void PlayEffect(StarControl& star, float flyDelay, float showDelay, int destination);

    const Settings& Fields() const { return settings_; }
    // "(gold) +2 500"; "(gold) +0" below 1.
    static std::string GoldText(int award);
    // "+150"; "+0" below 1.
    static std::string ExperienceText(int total);

private:
    // One line for the log: the stars shown, the rewards and the chest mark.
    void LogWin(bool bonus, const RewardContainer& reward) const;
    void PlayFlyEffectDone(StarControl& star);
    void PlayTextEffectDone(StarControl& star);

    Settings settings_;
};

TARNVALE_UI_DECLARE_SETTINGS(EndGamePanel::FlyStarDestination);
TARNVALE_UI_DECLARE_SETTINGS(EndGamePanel::StarControl);
TARNVALE_UI_DECLARE_SETTINGS(EndGamePanel::Settings);

}  // namespace tarnvale
