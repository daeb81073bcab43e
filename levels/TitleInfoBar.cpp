/*
 * Places a text over a unit's head once, lets a tween player lift it and reports the end. Init has
 * to come before Show, because Init writes the start and end of the rise into the player's
 * position tween, which Show only rewinds and plays. When the player finishes, PlayDone leads to
 * Relese, which makes the title invisible and tells the OnRelese listeners.
 */
#include "levels/TitleInfoBar.h"

#include "foundation/tools/ActionExtension.h"
#include "foundation/ui/UIManager.h"
#include "levels/UnitInfoBar.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SettingsJsonDefine.h"
#include "presentation/CameraManager.h"
#include "presentation/PositionTweening.h"
#include "presentation/TweensPlayer.h"
#include "units/GamePerson.h"

namespace tarnvale {

TARNVALE_UI_SETTINGS(TitleInfoBar::Settings, title, screenHeightPercentDistance, offsetY, tweens)
TARNVALE_REGISTER_COMPONENT(TitleInfoBar);

namespace {
constexpr TweeningParameter::Type kTitleRiseType = TweeningParameter::Type::Position | TweeningParameter::Type::Y;
}  // namespace

void TitleInfoBar::OnCreate() {
    area_ = InfoBarArea::OfScreen();
    cameras_ = CameraManager::ExistingInstance();
}

PositionTweening* TitleInfoBar::Rise() {
    TweensPlayer* tweens = Tweens();
    if (tweens == nullptr) return nullptr;
    for (TweeningParameter* parameter : (*tweens)[kTitleRiseType]) {
        if (auto* rise = dynamic_cast<PositionTweening*>(parameter)) return rise;
    }
    return nullptr;
}

bool TitleInfoBar::CanRise() { return Rise() != nullptr; }

void TitleInfoBar::Init(GamePerson& owner, const std::string& text, const engine::Color& colour) {
    if (ui::Label* label = Title()) {
        label->SetText(text);
        // Titles are always drawn opaque; the fade is the tween player's.
        label->SetColor(engine::Color(colour.r, colour.g, colour.b, 1.0f));
    }
    // Has to come before the rise is set, since LocalPosition is read as its start. Without a main
    // camera the title keeps its old position and rises from there.
    UpdatePosition(UnitInfoBar::TitleAnchor(owner));
    if (PositionTweening* rise = Rise()) {
        const engine::Vector3 start = LocalPosition();
        // With a share of 0.1, a screen coefficient of 1 and a height of 1000 the title rises 100
        // units.
        const float distance = settings_.screenHeightPercentDistance * UIManager::ScreenCoef() *
                               static_cast<float>(engine::Application::ScreenHeight());
        rise->SetFrom(start);
        rise->SetTo(start + engine::Vector3(0, distance, 0));
    }
}

void TitleInfoBar::Show() {
    TweensPlayer* tweens = Tweens();
    if (tweens == nullptr) return;
    tweens->ResetForForwardPlaying();
    // Dropped before listening anew, so that showing the title again leaves one subscription.
    Drop(finished_);
    finished_ = Listen(tweens->OnFinished, [this](TweensPlayer& done) { PlayDone(done); });
    tweens->PlayForward();
}

void TitleInfoBar::PlayDone(TweensPlayer& /*tweens*/) {
    Drop(finished_);
    Relese();
}

void TitleInfoBar::Relese() {
    if (auto* panel = GetComponent<ui::Panel>()) {
        panel->SetAlpha(0);
    } else if (auto* widget = GetComponent<ui::Widget>()) {
        widget->SetAlpha(0);
    }
    (void)ActionExtension::SafeInvoke(OnRelese, *this);
    // Listeners are told once: a second Relese, such as the one from OnDestroy, reaches only those
    // that subscribed since.
    OnRelese.Clear();
}

bool TitleInfoBar::IsShow() const { return ui::AlphaTween::ValueOn(GetGameObject(), 0) > 0; }

void TitleInfoBar::UpdatePosition(const engine::Vector3& ownerPosition) {
    const CameraManager* cameras = cameras_.Get();
    const engine::Camera* camera = cameras != nullptr ? cameras->MainCamera() : nullptr;
    if (camera == nullptr) return;
    SetLocalPosition(area_.ToUi(*camera, ownerPosition, settings_.offsetY));
}

}  // namespace tarnvale
