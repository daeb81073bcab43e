/*
 * Implements the shared parts of the info bars: the health share, the alpha fades and the placing
 * over a world point. PlaceOver() takes the point through the camera into UI coordinates and moves
 * the bar there at once or by a share of the way. The screen area and the camera manager are taken
 * once in OnCreate(), and without a manager the bar simply stays where it is.
 */
#include "levels/UnitInfoBar.h"

#include <algorithm>
#include <utility>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "platform/ui/Widget.h"
#include "presentation/CameraManager.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(UnitInfoBar::Settings, health, offsetY, moveSpeedFactor)

void UnitInfoBar::OnCreate() {
    area_ = InfoBarArea::OfScreen();
    cameras_ = CameraManager::ExistingInstance();
}

float UnitInfoBar::HealthValue() const {
    const ui::ProgressBar* bar = Health();
    return bar != nullptr ? bar->Value() : 0.0f;
}

float UnitInfoBar::Alpha() const { return ui::AlphaTween::ValueOn(GetGameObject(), 0); }

void UnitInfoBar::ShowDone() { (void)ActionExtension::SafeInvoke(OnShow); }

void UnitInfoBar::HideDone() { (void)ActionExtension::SafeInvoke(OnHide); }

void UnitInfoBar::SetHealth(int current, int max) {
    ui::ProgressBar* bar = Health();
    if (bar == nullptr) return;
    // A health of 30 out of 120 gives 0.25; the casts keep integer division from cutting that to
    // 0.
    bar->SetValue(max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f);
}

void UnitInfoBar::SetAlphaNow(float alpha) {
    // A fade still running would write over it.
    if (auto* fade = GetComponent<ui::AlphaTween>()) {
        // Cleared before the stop, so the completion of the dropped fade isn't left to fire later.
        fade->OnFinished().Clear();
        fade->Stop();
    }
    // The panel comes first; a widget's alpha is written only where there is no panel.
    if (auto* panel = GetComponent<ui::Panel>()) {
        panel->SetAlpha(alpha);
    } else if (auto* widget = GetComponent<ui::Widget>()) {
        widget->SetAlpha(alpha);
    }
}

void UnitInfoBar::FadeTo(float alpha, float seconds, std::function<void()> completion) {
    ui::AlphaTween& fade = ui::AlphaTween::Start(GetGameObject(), seconds, alpha);
    // Completions of an earlier fade must go, or a bar that is shown while still hiding would
    // report both.
    fade.OnFinished().Clear();
    if (completion) fade.OnFinished().Add(*this, std::move(completion));
}

bool UnitInfoBar::PlaceOver(const engine::Vector3& point, std::optional<float> factor, Placing placing) {
    CameraManager* cameras = cameras_.Get();
    if (cameras == nullptr) return false;
    if (placing.cameraTest) {
        const engine::Transform* eye = cameras->TransformOfMainCamera();
        if (eye == nullptr || !InfoBarArea::IsInFrontOf(*eye, point)) return false;
    }
    const engine::Camera* camera = cameras->MainCamera();
    if (camera == nullptr) return false;
    const engine::Vector3 target = area_.ToUi(*camera, point, placing.withOffset ? settings_.offsetY : 0.0f);
    // Overrides even an empty or small factor: the full share lands on the target in this call.
    if (placing.jumpFar && area_.IsBeyondHalfScreen(target)) factor = 1.0f;
    if (!factor) {
        SetLocalPosition(target);
        return true;
    }
    const engine::Vector3 from = LocalPosition();
    // With a factor of 0.5 a bar at 100 heading for 200 goes to 150, then to 175. The clamp
    // matters when a factor comes from speed times frame time: 10 per second over 0.2 s is 2,
    // which would overshoot the target.
    SetLocalPosition(from + (target - from) * std::clamp(*factor, 0.0f, 1.0f));
    return true;
}

engine::Vector3 UnitInfoBar::InfoAnchor(const GamePerson& person) {
    const engine::Transform* pivot = person.InfoBarPivot();
    return pivot != nullptr ? pivot->Position() : person.GetTransform().Position();
}

engine::Vector3 UnitInfoBar::TitleAnchor(const GamePerson& person) {
    const engine::Transform* pivot = person.TitleBarPivot();
    return pivot != nullptr ? pivot->Position() : person.GetTransform().Position();
}

}  // namespace tarnvale
