#pragma once

#include "combat/AttackManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/TimerManager.h"
#include "platform/engine/GameObject.h"
#include "tests/support/SceneFixture.h"

namespace tarnvale::test {

// Quarter-second frames, so every count of seconds is exact; the managers
// effects and abilities lean on (game, timers, the damage queue) are in the scene.
class LevelManagersFixture : public SceneFixture {
protected:
    static constexpr float kFrame = 0.25f;

    void Configure(engine::RuntimeOptions& options) override { options.frameStep = kFrame; }

    void SetUp() override {
        SceneFixture::SetUp();
        engine::GameObject& managers = engine::GameObject::Create("Managers");
        managers.AddComponent<GameManager>();
        timers = &managers.AddComponent<TimerManager>();
        managers.AddComponent<AttackManager>();
        Step();
    }

    TimerManager* timers = nullptr;
};

}  // namespace tarnvale::test
