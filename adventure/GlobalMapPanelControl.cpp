/*
 * Moves and scales the adventure map and serves the menu buttons placed on it. Touches, pinches
 * and focus requests do not normally move the picture themselves: they set a target position and a
 * zoom, both held within limits, and OnUpdate eases the pivot towards them frame by frame. The
 * position limits depend on the zoom, so they have to be recalculated after a zoom change and
 * before the next target is set. Init makes the subscriptions and registers the gold and rune
 * counters, and Relese takes the counters off again. A tap on a stage point stores the selected
 * stage and then opens its panel.
 */
#include "adventure/GlobalMapPanelControl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "adventure/AdventureModeManager.h"
#include "adventure/CloudsPanelControl.h"
#include "adventure/StagePointControl.h"
#include "adventure/TutorialManager.h"
#include "foundation/flow/DiagnosticLog.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/TextFormat.h"
#include "foundation/ui/UIManager.h"
#include "net/NetworkConnection.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/UiCamera.h"
#include "presentation/AudioManager.h"
#include "presentation/ChestsEffectControl.h"
#include "presentation/TouchManager.h"
#include "profile/PlayersManager.h"
#include "screens/MenuManager.h"
#include "screens/heroes/ChooseHeroButtonController.h"
#include "screens/shop/EconomicsButtonsConrol.h"
#include "screens/shop/ShopChestCounter.h"
#include "social/FacebookManager.h"

namespace tarnvale {

TARNVALE_UI_EXTENDED_SETTINGS(GlobalMapPanelControl::Settings, PanelControl::Settings, storeBtn, achievementsBtn,
                              leaderboardBtn, settingsBtn, multiplayerBtn, cooperativeBtn, chooseHeroBtn,
                              economicButtons, stagePoints, pivotMap, uiCamera, allChestsCounter, clouds)
TARNVALE_REGISTER_COMPONENT(GlobalMapPanelControl);

namespace {

constexpr const char* kGlobalMapClass = "GlobalMapPanelControl";

MenuManager* GlobalMapMenu() { return MenuManager::ExistingInstance(); }

// Used as a divisor, hence the floor of 1 for a screen that reports no height.
float GlobalMapScreenHeight() { return static_cast<float>(std::max(engine::Application::ScreenHeight(), 1)); }

}  // namespace

void GlobalMapPanelControl::Configure(const Settings& settings) {
    // The base class takes its own part of the settings; the full set is kept here as well.
    PanelControl::Configure(settings);
    settings_ = settings;
}

// An exact comparison can work because OnUpdate finally sets the pivot to the target itself
// instead of easing for ever.
bool GlobalMapPanelControl::IsMoving() const {
    const engine::Transform* pivot = settings_.pivotMap.Get();
    return pivot != nullptr && pivot->LocalPosition() != targetMapPosition_;
}

// The tolerance of 0.01 is wider than the snap of 0.005, so zooming counts as finished slightly
// before the scale lands on zoom_.
bool GlobalMapPanelControl::IsZooming() const {
    const engine::Transform* pivot = settings_.pivotMap.Get();
    return pivot != nullptr && std::fabs(pivot->LocalScale().x - zoom_) > kZoomingTolerance;
}

void GlobalMapPanelControl::SetZoom(float value) {
    // Clamping would let a NaN through, and it would then be stored and spread into the scale and
    // the limits.
    if (!std::isfinite(value)) {
        Console::Error(kGlobalMapClass, "Zoom", "is not a number; the zoom stays", TextFormat::FloatText(zoom_));
        return;
    }
    // Sets just the goal; the pivot's scale follows in OnUpdate. On mobile, where the range is 1.1
    // to 2.0, a request for 1.0 becomes 1.1. The position limits are not refreshed here: that
    // takes a call to CalculateLimits.
    zoom_ = std::clamp(value, minZoom_, maxZoom_);
    DiagnosticLog::Write("zoom " + TextFormat::FloatText(zoom_));
    // The clamped value is what gets stored, at each change, so the next Init can pick it up.
    engine::StoredPreferences::SetFloat(kZoomKey, zoom_);
}

void GlobalMapPanelControl::SetTargetMapPosition(const engine::Vector3& position) {
    // The lower limit is applied last and wins if the limits ever cross, a case in which
    // std::clamp would be undefined. With limits of -368 and 368, an x of 500 becomes 368. The z
    // value passes through unlimited.
    targetMapPosition_.x = std::max(minPos_.x, std::min(maxPos_.x, position.x));
    targetMapPosition_.y = std::max(minPos_.y, std::min(maxPos_.y, position.y));
    targetMapPosition_.z = position.z;
}

// Both read the present state of the touch slots rather than the touch an event carries, so
// callers must check valid before trusting a position.
TouchItem GlobalMapPanelControl::FirstTouch() { return TouchManager::GetTouchItem(0); }
TouchItem GlobalMapPanelControl::SecondTouch() { return TouchManager::GetTouchItem(1); }

void GlobalMapPanelControl::BindButton(const engine::Ref<ui::Button>& button, void (GlobalMapPanelControl::*action)()) {
    ui::Button* target = button.Get();
    if (target == nullptr) return;
    // Handlers already on the button are removed, so the action bound here is the one left to run.
    target->OnClick().Clear();
    Listen(target->OnClick(), [this, action] { (this->*action)(); });
}

void GlobalMapPanelControl::Init() {
    // The zoom range has to be settled before the limits are worked out and before SetZoom is
    // called below.
    if (UIManager::ScreenOfMobile()) {
        maxZoom_ = 2.0f;
        minZoom_ = 1.1f;
        zoom_ = 1.6f;
    } else {
        maxZoom_ = 1.5f;
        minZoom_ = 0.8f;
        zoom_ = 1.1f;
    }
    Listen(TouchManager::TouchBeganEvent, [this](const TouchItem& touch) { Began(touch); });
    Listen(TouchManager::TouchMoveEvent, [this](const TouchItem& touch) { Move(touch); });
    Listen(TouchManager::TouchEndedEvent, [this](const TouchItem& touch) { End(touch); });
    // An empty list is reported but does not stop Init; the rest of the map and its buttons still
    // work.
    if (settings_.stagePoints.empty()) {
        Console::Error(kGlobalMapClass, "Init()", "the map has no stage points; it cannot focus a stage");
    }
    for (const engine::Ref<StagePointControl>& ref : settings_.stagePoints) {
        if (StagePointControl* point = ref.Get()) Listen(point->OnClick, [this](StagePointControl& p) { OnClick(p); });
    }
    BindButton(settings_.storeBtn, &GlobalMapPanelControl::OpenRecommendStore);
    BindButton(settings_.achievementsBtn, &GlobalMapPanelControl::OpenAchievements);
    BindButton(settings_.leaderboardBtn, &GlobalMapPanelControl::OpenLeaderboard);
    BindButton(settings_.settingsBtn, &GlobalMapPanelControl::OpenSettings);
    BindButton(settings_.multiplayerBtn, &GlobalMapPanelControl::OpenMultiplayer);
    BindButton(settings_.cooperativeBtn, &GlobalMapPanelControl::OpenCooperative);
    if (ChooseHeroButtonController* hero = settings_.chooseHeroBtn.Get()) {
        Listen(hero->OnClick, [this] { OpenChooseHero(); });
    }
    if (EconomicsButtonsConrol* economics = settings_.economicButtons.Get()) {
        Listen(economics->OnClickGold, [this] { OpenGoldStore(); });
        Listen(economics->OnClickRune, [this] { OpenRuneStore(); });
    }
    Listen(SelectHeroManager::OnSelectHero,
           [this](SelectHeroManager::HeroInfoContainer& hero) { UpdateHeroIcon(hero); });
    Listen(MenuManager::NeedShowGlobalMap, [this] { UpdateStages(); });
    if (ChestsEffectControl* effect = ChestsEffectControl::ExistingInstance()) {
        Listen(effect->OnChestsEffectFinished, [this] { UpdateChestsCounter(); });
    }
    Listen(PlayersManager::OnAdventureProgressChanged, [this] { UpdateStages(); });

    // Half the screen in UI units: a width of 1920 pixels with a coefficient of 0.5 gives 480.
    // CalculateLimits reads this, so it must be set first.
    const float coef = UIManager::ScreenCoef();
    halfScreen_ = engine::Vector2(static_cast<float>(engine::Application::ScreenWidth()) * coef * 0.5f,
                                  static_cast<float>(engine::Application::ScreenHeight()) * coef * 0.5f);
    CalculateLimits();
    if (engine::Transform* pivot = settings_.pivotMap.Get()) {
        const engine::Vector3 local = pivot->LocalPosition();
        pivot->SetLocalPosition(engine::Vector3(kStartX, local.y, local.z));
        pivot->SetLocalScale(engine::Vector3(zoom_, zoom_, zoom_));
        SetTargetMapPosition(pivot->LocalPosition());
        RecalculationMapPosition(0);
        // Placed directly, not eased, so the map does not slide in from where the scene left it.
        pivot->SetLocalPosition(targetMapPosition_);
    }
    // Each registration is matched by an unregistration in Relese.
    CountersManager::RegistrationCounter(CouterValueType::Gold, this);
    CountersManager::RegistrationCounter(CouterValueType::Rune, this);
    // Without a stored zoom, or with one that is not finite, 1.0 is used, and SetZoom then fits it
    // into the range of this platform.
    const float stored = engine::StoredPreferences::GetFloat(kZoomKey, 1.0f);
    SetZoom(std::isfinite(stored) ? stored : 1.0f);
}

void GlobalMapPanelControl::Relese() {
    // Raised before the counters are unregistered: should that switch this panel back to automatic
    // mode, SetAutomaticalUpdateMode returns without listening again.
    released_ = true;
    CountersManager::UnregistrationCounter(CouterValueType::Gold, this);
    CountersManager::UnregistrationCounter(CouterValueType::Rune, this);
    Drop(goldChanged_);
    Drop(runeChanged_);
}

void GlobalMapPanelControl::OnStart() {
    const std::optional<StageSettings> selected = AdventureModeManager::SelectedStage();
    // With no stage selected the first point is used; GetStagePoint falls back to the same point
    // when the selected stage is not on the map.
    StagePointControl* point = selected ? GetStagePoint(*selected) : PointAt(0);
    // A zoom change of 0 keeps the current zoom, and the immediate flag spares the player a slide
    // across the map on entry.
    if (point != nullptr) FocusToPoint(point->Position(), 0, true);
    PanelControl::OnStart();
}

void GlobalMapPanelControl::OnUpdate() {
    // While the panel is neither shown nor appearing the pivot stands still, though targets may
    // still be set; the easing catches up once it is visible.
    if (State() != VisualState::Show && State() != VisualState::Showing) return;
    engine::Transform* pivot = settings_.pivotMap.Get();
    if (pivot == nullptr) return;
    const engine::Vector3 position = pivot->LocalPosition();
    const engine::Vector3 toTarget = targetMapPosition_ - position;
    // The squared distance is compared, so the snap happens at about 0.07 units. Before that, each
    // frame covers a fifth of the way: 100 units off becomes 80, then 64.
    if (glm::dot(toTarget, toTarget) > kSnap) {
        pivot->SetLocalPosition(glm::mix(position, targetMapPosition_, kEasing));
    } else if (position != targetMapPosition_) {
        pivot->SetLocalPosition(targetMapPosition_);
    }
    const engine::Vector3 scale = pivot->LocalScale();
    const engine::Vector3 zoomed(zoom_, zoom_, zoom_);
    // The scale uses the plain difference, so it snaps within 0.005. Going from 1.1 to 1.6, the
    // first frame reaches 1.2.
    if (std::fabs(scale.x - zoom_) > kSnap) {
        pivot->SetLocalScale(glm::mix(scale, zoomed, kEasing));
    } else if (scale.x != zoom_) {
        pivot->SetLocalScale(zoomed);
    }
}

void GlobalMapPanelControl::Show() {
    // The contents are refreshed before the base class shows the panel, so it does not appear with
    // old stages, counters or hero.
    UpdateStages();
    if (const SelectHeroManager::HeroInfoContainer* hero = SelectHeroManager::SelectedHero()) UpdateHeroIcon(*hero);
    UpdateManual(CouterValueType::Gold);
    UpdateManual(CouterValueType::Rune);
    if (ChooseHeroButtonController* hero = settings_.chooseHeroBtn.Get()) {
        // Decided at each Show; within this class nothing else switches the button.
        hero->GetGameObject().SetActive(TutorialManager::TutorialNumber() == 2);
    }
    UpdateChestsCounter();
    PanelControl::Show();
    if (CloudsPanelControl* clouds = settings_.clouds.Get()) clouds->Show();
}

void GlobalMapPanelControl::UpdateStages() {
    for (const engine::Ref<StagePointControl>& ref : settings_.stagePoints) {
        if (StagePointControl* point = ref.Get()) point->UpdateControl();
    }
}

void GlobalMapPanelControl::UpdateHeroIcon(const SelectHeroManager::HeroInfoContainer& hero) {
    if (ChooseHeroButtonController* button = settings_.chooseHeroBtn.Get()) button->UpdateIcon(hero);
}

void GlobalMapPanelControl::UpdateChestsCounter() {
    ShopChestCounter* counter = settings_.allChestsCounter.Get();
    if (counter == nullptr) return;
    // Value() is read after this refresh, so the choice between showing and hiding rests on the
    // current count.
    counter->UpdateCounter();
    if (counter->Value() >= 1) {
        counter->Show(true);
    } else {
        counter->Hide(true);
    }
}

void GlobalMapPanelControl::CalculateLimits() {
    const float z = zoom_;
    // Keeps the picture's edges from being pulled inside the screen. With half a screen of 400 by
    // 540 and a zoom of 1.5, half the map is 768 wide, so x runs from -368 to 368, and y from 540
    // - 4425 = -3885 to -540. If the map is narrower than the screen, both x limits become 0 and
    // it stays centred.
    minPos_ = engine::Vector2(std::min(0.0f, halfScreen_.x - kMapHalfWidth * z), halfScreen_.y - kMapHeight * z);
    maxPos_ = engine::Vector2(std::max(0.0f, kMapHalfWidth * z - halfScreen_.x), -halfScreen_.y);
}

// Shifts the target by delta along the line from the midpoint of the two touches to the point
// (halfScreen_.x, 0); a negative delta goes the other way. The shift is measured from
// beforeTouchMapPosition_, so repeated calls during one pinch do not add up.
void GlobalMapPanelControl::RecalculationMapPosition(float delta) {
    const TouchItem first = FirstTouch();
    const TouchItem second = SecondTouch();
    const engine::Vector2 centre = (second.position + first.position) / 2.0f;
    const engine::Vector2 away = centre - engine::Vector2(halfScreen_.x, 0);
    const float length = glm::length(away);
    // A midpoint exactly on that point has no direction, and dividing by its length of 0 would
    // give NaN.
    const engine::Vector2 dir = length > 0 ? -away / length : engine::Vector2(0, 0);
    // Has to come before the target is set, because the zoom may just have changed and the clamp
    // uses these limits.
    CalculateLimits();
    SetTargetMapPosition(beforeTouchMapPosition_ + engine::Vector3(dir.x, dir.y, 0) * delta * UIManager::ScreenCoef());
}

void GlobalMapPanelControl::FocusToPoint(const engine::Vector3& target, float deltaZoom, bool immediately) {
    const ui::UiCamera* camera = settings_.uiCamera.Get();
    // Checked before SetZoom, so a call without a camera changes neither zoom nor position.
    if (camera == nullptr) {
        Console::Error(kGlobalMapClass, "FocusToPoint()", "the map has no UI camera to place the point with");
        return;
    }
    SetZoom(zoom_ + deltaZoom);
    // The point's screen position tells how far the map must shift to centre it. With half a
    // screen of 960 by 540 and the point at 1200 by 700, v is -240 by -160; at a zoom change of 0,
    // a coefficient of 0.5 and a zoom of 1.1, the target moves by -132 by -88. The limits may cut
    // that short, so a point near the edge need not end up in the centre.
    const engine::Vector2 s = camera->WorldToScreen(target);
    const engine::Vector3 offset(-s.x * deltaZoom, -s.y * deltaZoom, 0);
    const engine::Vector2 half = UIManager::HalfScreen();
    const engine::Vector3 v(half.x - s.x, half.y - s.y, 0);
    CalculateLimits();
    SetTargetMapPosition(targetMapPosition_ + (offset + v) * UIManager::ScreenCoef() * zoom_);
    if (!immediately) return;
    // Scale and position are both set to their goals, which leaves OnUpdate nothing to ease.
    if (engine::Transform* pivot = settings_.pivotMap.Get()) {
        pivot->SetLocalScale(engine::Vector3(zoom_, zoom_, zoom_));
        pivot->SetLocalPosition(targetMapPosition_);
    }
}

StagePointControl* GlobalMapPanelControl::PointAt(std::size_t index) const {
    // Callers get nullptr both for an index past the end and for an entry whose reference is
    // empty.
    if (index >= settings_.stagePoints.size()) return nullptr;
    return settings_.stagePoints[index].Get();
}

StagePointControl* GlobalMapPanelControl::GetStagePoint(const StageSettings& stage) {
    for (const engine::Ref<StagePointControl>& ref : settings_.stagePoints) {
        const StagePointControl* point = ref.Get();
        // Episode, stage number and type must all agree; a point that matches on two of them is
        // passed over.
        if (point != nullptr && point->Episode() == stage.Episode() && point->Stage() == stage.Stage() &&
            point->Type() == stage.Type()) {
            return ref.Get();
        }
    }
    // The caller cannot tell this fallback from a match.
    StagePointControl* first = PointAt(0);
    if (first == nullptr) Console::Error(kGlobalMapClass, "GetStagePoint()", "the map has no stage points");
    return first;
}

void GlobalMapPanelControl::Began(const TouchItem& /*touch*/) {
    // Runs for a second finger too, so a pinch begins from wherever the drag has brought the
    // target.
    beforeTouchMapPosition_ = targetMapPosition_;
    zoomAtTouch_ = zoom_;
    if (!FirstTouch().valid) return;
    // The base for the pinch in Move, taken when the second finger is down; zoomAtTouch_ serves
    // the comparison in End instead.
    if (SecondTouch().valid) zoomBefore_ = zoom_;
}

void GlobalMapPanelControl::Move(const TouchItem& touch) {
    // The lock is held by SecondTutorialAnimation so that a drag cannot disturb its camera moves.
    if (!IsShow() || manualLock_) return;
    const TouchItem first = FirstTouch();
    // The menu state is checked as well, so touches meant for another screen do not drag the map
    // behind it.
    if (!first.valid || MenuManager::CurrentState() != MenuStateEnum::GlobalMap) return;
    const TouchItem second = SecondTouch();
    if (second.valid) {
        // The change in finger distance since both touches began, as a share of the screen height:
        // from 200 to 420 pixels on a height of 1100 gives 0.2.
        const float d =
            (glm::length(first.position - second.position) - glm::length(first.startPosition - second.startPosition)) /
            GlobalMapScreenHeight();
        // Past a limit only a pinch back towards the range counts.
        if ((zoom_ >= maxZoom_ && d > 0) || (zoom_ <= minZoom_ && d < 0)) return;
        // Counted from the zoom at the start of the pinch, not the current one: 1.1 with d at 0.2
        // gives 1.3 however many move events led there. The zoom is set first because the next
        // call derives the limits from it.
        SetZoom(zoomBefore_ + d);
        RecalculationMapPosition(d);
        return;
    }
    // A second finger moving alone after the first was lifted is no drag.
    if (touch.startPosition != first.startPosition) return;
    // The whole way from the start of the touch, added to the position saved in Began, so a lost
    // move event does no lasting harm.
    const engine::Vector2 moved = (touch.position - touch.startPosition) * UIManager::ScreenCoef();
    SetTargetMapPosition(beforeTouchMapPosition_ + engine::Vector3(moved.x, moved.y, 0));
}

void GlobalMapPanelControl::End(const TouchItem& /*touch*/) {
    // Said only when the touch moved the map, so a tap stays quiet.
    if (targetMapPosition_ == beforeTouchMapPosition_ && zoom_ == zoomAtTouch_) return;
    Console::Log(kGlobalMapClass, "rests at zoom", TextFormat::FloatText(zoom_), "target",
                 TextFormat::FloatText(targetMapPosition_.x), TextFormat::FloatText(targetMapPosition_.y));
    // Lifting the second finger of a pinch that changed just the zoom then finds nothing new and
    // is not logged again.
    zoomAtTouch_ = zoom_;
}

void GlobalMapPanelControl::OnClick(StagePointControl& point) {
    const std::optional<StageSettings>& stage = point.CurrentStageSettings();
    // A point without stage settings ignores the tap: the selection stays and no panel opens.
    if (!stage) return;
    Console::Log(kGlobalMapClass, "opens the stage", stage->Id());
    // Selected before the panel opens, because OnShowStartStage is given no stage. OnStart also
    // returns to this selection.
    AdventureModeManager::SetSelectedStage(*stage);
    OpenStartStagePanel();
}

void GlobalMapPanelControl::UpdateManual(CouterValueType valueType) {
    const PlayersManager* players = PlayersManager::Instance();
    EconomicsButtonsConrol* economics = settings_.economicButtons.Get();
    if (players == nullptr || economics == nullptr) return;
    // Any type other than Gold is treated as Rune, which fits the two types registered in Init.
    if (valueType == CouterValueType::Gold) {
        economics->UpdateGold(players->Gold());
    } else {
        economics->UpdateRune(players->Rune());
    }
}

// With both listeners dropped, changes in the player's gold and rune no longer reach the counters
// by themselves; UpdateManual still fetches the current amounts.
void GlobalMapPanelControl::SetManualUpdateMode() {
    Drop(goldChanged_);
    Drop(runeChanged_);
}

void GlobalMapPanelControl::SetAutomaticalUpdateMode() {
    // Old handles are dropped first, so calling this twice does not leave two listeners for one
    // counter.
    Drop(goldChanged_);
    Drop(runeChanged_);
    // Going, not switching: nothing is listened to any more.
    if (released_) return;
    goldChanged_ =
        Listen(PlayersManager::OnGoldCountChanged, [this](int gold, int change) { UpdateGold(gold, change); });
    runeChanged_ =
        Listen(PlayersManager::OnRuneCountChanged, [this](int rune, int change) { UpdateRune(rune, change); });
}

void GlobalMapPanelControl::UpdateGold(int current, int /*changeAmount*/) {
    // The counter is set to the new total, so the amount of change is not needed.
    if (EconomicsButtonsConrol* economics = settings_.economicButtons.Get()) economics->UpdateGold(current);
}

void GlobalMapPanelControl::UpdateRune(int current, int /*changeAmount*/) {
    if (EconomicsButtonsConrol* economics = settings_.economicButtons.Get()) economics->UpdateRune(current);
}

void GlobalMapPanelControl::OpenChooseHero() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    if (MenuManager* menu = GlobalMapMenu()) menu->OnShowChooseHero();
}

void GlobalMapPanelControl::OpenGoldStore() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    if (MenuManager* menu = GlobalMapMenu()) menu->OnShowStore(StoreType::Gold);
}

void GlobalMapPanelControl::OpenRuneStore() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    if (MenuManager* menu = GlobalMapMenu()) menu->OnShowStore(StoreType::Rune);
}

void GlobalMapPanelControl::OpenRecommendStore() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    MenuManager* menu = GlobalMapMenu();
    if (menu == nullptr) return;
    const PlayersManager* players = PlayersManager::ExistingInstance();
    // A recorded last opened chest counts as much as an owned one, so a player with 0 chests left
    // can still land on the chest page. Without a players manager the recommended page opens.
    const bool chests = players != nullptr && (players->HowManyChestsIHave() > 0 || !players->LastOpenChest().empty());
    menu->OnShowShop(chests ? ShopType::Chests : ShopType::Recommend);
}

void GlobalMapPanelControl::OpenStartStagePanel() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    if (MenuManager* menu = GlobalMapMenu()) menu->OnShowStartStage();
}

void GlobalMapPanelControl::OpenAchievements() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    if (MenuManager* menu = GlobalMapMenu()) menu->OnShowAchievments();
}

void GlobalMapPanelControl::OpenLeaderboard() { AudioManager::PlayGUIsound(GuiSounds::Click); }

void GlobalMapPanelControl::OpenSettings() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    if (MenuManager* menu = GlobalMapMenu()) menu->OnShowGameSettings();
}

void GlobalMapPanelControl::OpenMultiplayer() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    MenuManager* menu = GlobalMapMenu();
    if (menu == nullptr) return;
    // The server is checked before the login, so nobody is asked to log in while it cannot be
    // reached.
    if (!NetworkConnection::IsServerAvaliable()) {
        menu->OnShowServerDoesntAvaliable();
    } else if (FacebookManager::IsLoggedIn()) {
        menu->OnShowCooperative();
    } else {
        // After a login the button's action runs again, on the map if it is still there.
        engine::Ref<GlobalMapPanelControl> self(this);
        // The callback goes through the full action again, so a server lost during the login leads
        // to the server message. The reference is captured instead of this, because the map may be
        // gone by then.
        menu->OnShowNeedLoginFB([self] {
            if (GlobalMapPanelControl* map = self.Get()) map->OpenMultiplayer();
        });
    }
}

void GlobalMapPanelControl::OpenCooperative() {
    AudioManager::PlayGUIsound(GuiSounds::Click);
    MenuManager* menu = GlobalMapMenu();
    if (menu == nullptr) return;
    if (NetworkConnection::IsServerAvaliable()) {
        menu->OnShowCooperative();
    } else {
        menu->OnShowServerDoesntAvaliable();
    }
}

engine::Routine GlobalMapPanelControl::SecondTutorialAnimation() {
    StagePointControl* second = PointAt(1);
    if (second == nullptr) {
        Console::Error(kGlobalMapClass, "SecondTutorialAnimation()", "needs two stage points");
        co_return;
    }
    // Held as a reference across the waits, since the point may be destroyed while the routine is
    // suspended; it is fetched again after each one.
    engine::Ref<StagePointControl> point(second);
    manualLock_ = true;
    co_await engine::WaitSeconds{0.5f};
    // Moves in on the point at once, without easing, then holds the view for three seconds.
    if (StagePointControl* p = point.Get()) FocusToPoint(p->Position(), 0.5f, true);
    co_await engine::WaitSeconds{3.0f};
    if (StagePointControl* p = point.Get()) FocusToPoint(p->Position(), -0.5f, true);
    co_await engine::WaitSeconds{0.5f};
    // Reached even if the point has vanished meanwhile, so the map can be dragged again after the
    // waits of 0.5, 3 and 0.5 seconds.
    manualLock_ = false;
}

engine::Routine GlobalMapPanelControl::DelayZoom() {
    co_await engine::WaitSeconds{2.0f};
    constexpr float kDelayZoomDelta = -1400.0f;
    SetZoom(kDelayZoomDelta / GlobalMapScreenHeight());
    // Follows SetZoom so that the target is held within the limits of the new zoom.
    RecalculationMapPosition(kDelayZoomDelta);
}

}  // namespace tarnvale
