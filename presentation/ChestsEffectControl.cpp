/*
 * Flies a chest sprite from a given point to the hero's icon and tells subscribers when it
 * arrives. The sprite is hidden at creation, shown by PlayChestAnimation and hidden again by
 * EndEffect, which the tween's finish event calls.
 */
#include "presentation/ChestsEffectControl.h"

#include <nlohmann/json.hpp>

#include "foundation/tools/ActionExtension.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/TransformTween.h"

namespace tarnvale {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ChestsEffectControl::Settings, chestBody, heroIcon)
TARNVALE_REGISTER_COMPONENT(ChestsEffectControl);

void ChestsEffectControl::OnCreate() {
    if (ui::Sprite* body = settings_.chestBody.Get()) body->GetGameObject().SetActive(false);
}

void ChestsEffectControl::PlayChestAnimation(const engine::Vector3& startPosition) {
    ui::Sprite* body = settings_.chestBody.Get();
    // Without a body no flight starts, so the finished event isn't raised either.
    if (body == nullptr) {
        Console::Error("ChestsEffectControl", "PlayChestAnimation()", "no chest body");
        return;
    }
    engine::GameObject& object = body->GetGameObject();
    // The body must stand at the start point before the tween begins, as the flight blends from
    // its transform.
    object.GetTransform().SetPosition(startPosition);
    object.SetActive(true);
    // From the body's own transform: each frame blends from where it stands.
    ui::TransformTween& tween =
        ui::TransformTween::Start(object, kFlightSeconds, &object.GetTransform(), settings_.heroIcon.Get());
    tween.OnFinished().Add(*this, [this] { EndEffect(); });
}

void ChestsEffectControl::EndEffect() {
    // Subscribers run before the body is hidden.
    ActionExtension::SafeInvoke(OnChestsEffectFinished);
    if (ui::Sprite* body = settings_.chestBody.Get()) body->GetGameObject().SetActive(false);
}

}  // namespace tarnvale
