/*
 * Writes to the log what the runner feeds the engine, so a scripted run can be followed from its
 * output. OnCreate listens for finished gestures, OnStart logs one random draw and starts
 * Heartbeat, and OnUpdate logs the touches present in each frame. A scripted touch can thus show
 * up twice, raw from Input and as part of the gesture TouchManager reports.
 */
#include "app/RunnerDemo.h"

#include <cstdio>
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "presentation/TouchManager.h"

namespace tarnvale::app {
namespace {

const char* PhaseName(engine::TouchPhase phase) {
    switch (phase) {
        case engine::TouchPhase::Began: return "began";
        case engine::TouchPhase::Moved: return "moved";
        case engine::TouchPhase::Stationary: return "stationary";
        case engine::TouchPhase::Ended: return "ended";
        case engine::TouchPhase::Canceled: return "canceled";
    }
    // Reached only by a value outside the listed phases; the switch has no default, so a compiler
    // can warn when a phase is added.
    return "?";
}

std::string Seconds(float s) {
    char text[32];
    // Two decimals, also for positions: 1.5 becomes "1.50".
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(s));
    return text;
}

}  // namespace

TARNVALE_REGISTER_COMPONENT(RunnerDemo);

void RunnerDemo::RegisterScene() { engine::SceneManager::RegisterFromData(kSceneName); }

void RunnerDemo::OnCreate() {
    engine::Log::Message("RunnerDemo: created");
    // The script's touches reach the tracker the way a device's do; its gestures show here.
    Listen(TouchManager::TouchEndedEvent, [](const TouchItem& item) {
        // Indexed by the gesture's number, so the order must match that enum and a new gesture
        // needs a name here.
        const char* names[] = {"other", "circle", "tap", "swipe"};
        engine::Log::Message("RunnerDemo: gesture " + std::string(names[static_cast<int>(item.gesture)]) + " at (" +
                             Seconds(item.position.x) + ", " + Seconds(item.position.y) + ") frame " +
                             std::to_string(engine::Time::FrameCount()));
    });
}

void RunnerDemo::OnStart() {
    // One draw shows the seed at work: the same seed gives the same number.
    engine::Log::Message("RunnerDemo: started at frame " + std::to_string(engine::Time::FrameCount()) +
                         ", first draw " + std::to_string(engine::Random::Range(0, 1000000)));
    StartRoutine(Heartbeat());
}

void RunnerDemo::OnUpdate() {
    // Counted only for the total that OnDestroy logs.
    ++updates_;
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch t = engine::Input::GetTouch(i);
        engine::Log::Message("RunnerDemo: touch " + std::string(PhaseName(t.phase)) + " finger " +
                             std::to_string(t.fingerId) + " at (" + Seconds(t.position.x) + ", " +
                             Seconds(t.position.y) + ") frame " + std::to_string(engine::Time::FrameCount()));
    }
}

void RunnerDemo::OnDestroy() {
    engine::Log::Message("RunnerDemo: destroyed after " + std::to_string(updates_) + " updates");
}

// Never finishes by itself; each pass waits one second, then logs the clock and the frame.
engine::Routine RunnerDemo::Heartbeat() {
    for (;;) {
        co_await engine::WaitSeconds{1.0f};
        engine::Log::Message("RunnerDemo: " + Seconds(engine::Time::TimeSinceStart()) + " s, frame " +
                             std::to_string(engine::Time::FrameCount()));
    }
}

}  // namespace tarnvale::app
