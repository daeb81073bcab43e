#pragma once

#include <vector>

#include "foundation/ui/CountersManager.h"
#include "foundation/ui/PanelControl.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "presentation/TouchItem.h"
#include "units/SelectHeroManager.h"

namespace tarnvale {

class ChooseHeroButtonController;
class CloudsPanelControl;
class EconomicsButtonsConrol;
class ShopChestCounter;
class StagePointControl;
class StageSettings;

namespace ui {
class UiCamera;
}  // namespace ui

// The adventure map: one tall picture with the stage points on it, dragged
// with one finger and zoomed with two, the zoom kept across runs; it hosts
// the main menu's buttons and opens the stage panel for a tapped open stage.
class GlobalMapPanelControl final : public PanelControl, public ICounterControl {
public:
    // The stored zoom, a device preference.
    static constexpr const char* kZoomKey = "Zoom_last_value";
    // The frame the limits assume, in UI units at zoom 1: this wide, centred
    // on the pivot, and this tall above it.
    static constexpr float kMapHalfWidth = 512.0f;
    static constexpr float kMapHeight = 2950.0f;
    // The easing towards the target, per frame, and where it snaps.
    static constexpr float kEasing = 0.2f;
    static constexpr float kSnap = 0.005f;
    static constexpr float kZoomingTolerance = 0.01f;
    static constexpr float kStartX = 35.0f;

    struct Settings : PanelControl::Settings {
        engine::Ref<ui::Button> storeBtn;
        engine::Ref<ui::Button> achievementsBtn;
        engine::Ref<ui::Button> leaderboardBtn;
        engine::Ref<ui::Button> settingsBtn;
        engine::Ref<ui::Button> multiplayerBtn;
        engine::Ref<ui::Button> cooperativeBtn;
        engine::Ref<ChooseHeroButtonController> chooseHeroBtn;
        engine::Ref<EconomicsButtonsConrol> economicButtons;
        std::vector<engine::Ref<StagePointControl>> stagePoints;
        engine::Ref<engine::Transform> pivotMap;
        engine::Ref<ui::UiCamera> uiCamera;
        engine::Ref<ShopChestCounter> allChestsCounter;
        engine::Ref<CloudsPanelControl> clouds;
    };
    void Configure(const Settings& settings);

    bool IsMoving() const;
    bool IsZooming() const;
    float Zoom() const { return zoom_; }
    void SetZoom(float value);
    float MinZoom() const { return minZoom_; }
    float MaxZoom() const { return maxZoom_; }
    const engine::Vector3& TargetMapPosition() const { return targetMapPosition_; }
    void SetTargetMapPosition(const engine::Vector3& position);
    const engine::Vector2& MinPos() const { return minPos_; }
    const engine::Vector2& MaxPos() const { return maxPos_; }
    bool ManualLock() const { return manualLock_; }
    static TouchItem FirstTouch();
    static TouchItem SecondTouch();

    void Show() override;
    void Init() override;
    void Relese() override;

    void UpdateStages();
    void UpdateHeroIcon(const SelectHeroManager::HeroInfoContainer& hero);
    void UpdateChestsCounter();
    void CalculateLimits();
    void RecalculationMapPosition(float delta);
    void FocusToPoint(const engine::Vector3& target, float deltaZoom, bool immediately);
    // The first point of the stage, else the first point; nullptr (logged) without points.
    StagePointControl* GetStagePoint(const StageSettings& stage);
    void Began(const TouchItem& touch);
    void Move(const TouchItem& touch);
    void End(const TouchItem& touch);
    void OnClick(StagePointControl& point);

    void UpdateManual(CouterValueType valueType) override;
    void SetManualUpdateMode() override;
    void SetAutomaticalUpdateMode() override;
    void UpdateGold(int current, int changeAmount);
    void UpdateRune(int current, int changeAmount);

    // The button actions.
    void OpenChooseHero();
    void OpenGoldStore();
    void OpenRuneStore();
    void OpenRecommendStore();
    void OpenStartStagePanel();
    void OpenAchievements();
    void OpenLeaderboard();
    void OpenSettings();
    void OpenMultiplayer();
    void OpenCooperative();

    // Timed routines the scene may start.
    engine::Routine SecondTutorialAnimation();
    engine::Routine DelayZoom();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void BindButton(const engine::Ref<ui::Button>& button, void (GlobalMapPanelControl::*action)());
    StagePointControl* PointAt(std::size_t index) const;

    Settings settings_;
    engine::Vector2 minPos_{0, 0};
    engine::Vector2 maxPos_{0, 0};
    engine::Vector2 halfScreen_{0, 0};
    engine::Vector3 targetMapPosition_{0, 0, 0};
    engine::Vector3 beforeTouchMapPosition_{0, 0, 0};
    float zoomBefore_ = 0;
    float zoomAtTouch_ = 0;
    float maxZoom_ = 2.5f;
    float minZoom_ = 0.3f;
    float zoom_ = 1.1f;
    bool manualLock_ = false;
    bool released_ = false;
    engine::ListenHandle goldChanged_;
    engine::ListenHandle runeChanged_;
};

TARNVALE_UI_DECLARE_SETTINGS(GlobalMapPanelControl::Settings);

}  // namespace tarnvale
