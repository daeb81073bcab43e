/*
 * Places one shared bubble beside a control and plays its show tween forward after a delay, or
 * backward to hide it. OnCreate stores the instance that the static ShowHint and HideHint look up
 * before handing over to Show and Hide. IsVisible goes by the panel's alpha, not by which of the
 * two was called last.
 */
#include "adventure/HintControl.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "presentation/AudioManager.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ArrowData, type, arrow, point)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HintControl::Settings, root, showTween, arrows, message, closeListener,
                                                anchoredContent)
TARNVALE_REGISTER_COMPONENT(HintControl);

// Arrows are switched by alpha alone, so the drawing's object is not deactivated.
void ArrowData::ShowArrow() const {
    if (ui::Widget* drawing = arrow.Get()) drawing->SetAlpha(1.0f);
}

void ArrowData::HideArrow() const {
    if (ui::Widget* drawing = arrow.Get()) drawing->SetAlpha(0.0f);
}

void HintControl::OnCreate() {
    // The bubble created last takes over the static calls.
    instance_ = engine::Ref<HintControl>(this);
    panel_ = engine::Ref<ui::Panel>(GetComponent<ui::Panel>());
    // The reset runs before the listeners are attached, so nothing it raises on the tween can
    // reach the log below.
    Relese();
    if (TweensPlayer* tween = settings_.showTween.Get()) {
        // Only a bubble that waited out its delay counts as shown.
        Listen(tween->OnFinished, [this](TweensPlayer& finished) {
            // Hide plays this same tween backward, and the end of that run must not be logged as a
            // shown hint.
            if (finished.Direction() != TweensPlayer::PlayDirection::Forward) return;
            const ui::Label* label = settings_.message.Get();
            Console::Log("HintControl", "ShowHint()", "the hint shows:", label != nullptr ? label->Text() : "");
        });
    }
    if (ui::EventListener* close = settings_.closeListener.Get()) {
        Listen(close->OnClick(), [this](engine::GameObject&) {
            AudioManager::PlayGUIsound(GuiSounds::Click);
            Hide();
        });
    }
}

void HintControl::Relese() {
    if (TweensPlayer* tween = settings_.showTween.Get()) {
        tween->ResetDelay();
        tween->ResetForForwardPlaying();
    }
    for (const ArrowData& arrow : settings_.arrows) arrow.HideArrow();
}

void HintControl::ShowHint(const std::string& message, ArrowData::ArrowType arrowType, const engine::Transform* point,
                           float delay) {
    if (HintControl* bubble = Instance()) bubble->Show(message, arrowType, point, delay);
}

void HintControl::Show(const std::string& message, ArrowData::ArrowType arrowType, const engine::Transform* point,
                       float delay) {
    if (ui::Label* label = settings_.message.Get()) label->SetText(message);
    // The new text can change the label's size, so the widgets anchored to it are updated before
    // any position is read below.
    for (const engine::Ref<ui::Widget>& widget : settings_.anchoredContent) {
        if (widget) widget->UpdateAnchors();
    }
    engine::Transform* root = settings_.root.Get();
    for (const ArrowData& arrow : settings_.arrows) {
        if (arrow.Type() != arrowType) {
            arrow.HideArrow();
            continue;
        }
        arrow.ShowArrow();
        // The bubble moves so that this arrow's tip lands on the control; the last such arrow decides.
        const engine::Transform* tip = arrow.Point();
        // The arrow stays shown even when the root, its tip or the control is missing; the bubble
        // then just keeps its place.
        if (root == nullptr || tip == nullptr || point == nullptr) continue;
        const engine::Vector3 at = root->Position();
        // With the root at (10, 20) and the tip at (14, 25) the offset is (4, 5). For a control at
        // (100, 50) the root goes to (96, 45), which carries the tip to (100, 50). The root keeps
        // its own z.
        const engine::Vector3 offset = tip->Position() - at;
        root->SetPosition({point->Position().x - offset.x, point->Position().y - offset.y, at.z});
    }
    if (TweensPlayer* tween = settings_.showTween.Get()) {
        tween->SetDelay(delay);
        tween->PlayForward();
    }
}

void HintControl::HideHint() {
    if (HintControl* bubble = Instance()) bubble->Hide();
}

void HintControl::Hide() {
    if (TweensPlayer* tween = settings_.showTween.Get()) {
        // Show has set its delay on this tween; the reset keeps that delay from holding up the
        // hiding.
        tween->ResetDelay();
        tween->PlayReverse();
    }
}

bool HintControl::IsVisible() {
    const HintControl* bubble = Instance();
    if (bubble == nullptr) return false;
    const ui::Panel* panel = bubble->panel_.Get();
    return panel != nullptr && panel->Alpha() > 0.0f;
}

}  // namespace tarnvale
