#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UiCamera.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {

// A scene fixture that finds widgets under the scene's UI root and touches
// them with one finger through the engine's input, as a player would.
class UiFingerFixture : public SceneFixture {
protected:
    static engine::GameObject* FindUiOrNull(std::string_view path) {
        for (engine::GameObject* root : engine::SceneManager::ActiveScene().RootObjects()) {
            if (root->Name() != "UIRoot") continue;
            if (engine::Transform* found = root->GetTransform().Find(path)) return &found->GetGameObject();
        }
        return nullptr;
    }
    // A missing widget fails the test and answers a stand-in.
    static engine::GameObject& FindUi(std::string_view path) {
        if (engine::GameObject* found = FindUiOrNull(path)) return *found;
        ADD_FAILURE() << "no " << path;
        static engine::GameObject* none = &engine::GameObject::Create("None");
        return *none;
    }
    static engine::Vector2 UiOnScreen(std::string_view path) {
        return ui::UiCamera::Current()->WorldToScreen(FindUi(path).GetTransform().Position());
    }

    void Touch(const engine::Vector2& at, engine::TouchPhase phase, int frames) {
        engine::Input::QueueTouch({0, at, {0, 0}, phase});
        Step(frames);
    }
    // Down, then up after two frames; `framesAfter` frames run after the lift.
    void TapAt(const engine::Vector2& at, int framesAfter = 2) {
        Touch(at, engine::TouchPhase::Began, 2);
        Touch(at, engine::TouchPhase::Ended, framesAfter);
    }
    // Four moves from a to b, a last one a pixel beside b, then the lift.
    void DragBetween(const engine::Vector2& a, const engine::Vector2& b) {
        Touch(a, engine::TouchPhase::Began, 2);
        for (int i = 1; i <= 4; ++i) Touch(a + (b - a) * (static_cast<float>(i) / 4), engine::TouchPhase::Moved, 2);
        Touch(b + engine::Vector2(1, 0), engine::TouchPhase::Moved, 3);
        Touch(b + engine::Vector2(1, 0), engine::TouchPhase::Ended, 3);
    }
};

}  // namespace tarnvale::test
