/*
 * Builds the objects a ProgressControl needs for tests that show a cool-down, and returns the
 * control, which stays owned by its scene object.
 */
#pragma once

#include <string>

#include "foundation/ui/ProgressControl.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace tarnvale::test {

// A cool-down display under `parent`: its turning sprite and its seconds label.
inline ProgressControl& MakeCountdown(engine::Transform& parent, const std::string& name) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    ui::Sprite& turning = engine::GameObject::Create("Sprite", &object.GetTransform()).AddComponent<ui::Sprite>();
    ui::Label& seconds = engine::GameObject::Create("Seconds", &object.GetTransform()).AddComponent<ui::Label>();
    ProgressControl::Settings progress;
    // Both children exist before the control is added, because its settings point to them; the
    // sprite is passed as its transform.
    progress.progressSprite = &turning.GetTransform();
    progress.timerLbl = &seconds;
    return object.AddComponent<ProgressControl>(progress);
}

}  // namespace tarnvale::test
