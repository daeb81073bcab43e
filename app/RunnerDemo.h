#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace tarnvale::app {

// The runner's own first scene until the game's scenes exist: it shows the
// loop running (starts, updates, routines, touches) in the log. The scene's
// objects come from data/scenes/RunnerDemo.json.
class RunnerDemo final : public engine::Component {
public:
    static constexpr const char* kSceneName = "RunnerDemo";
    static void RegisterScene();

    int Updates() const { return updates_; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine Heartbeat();
    int updates_ = 0;
};

}  // namespace tarnvale::app
