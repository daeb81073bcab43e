/*
 * Gives static access to the clock kept by the current runtime. Nothing here advances that clock:
 * the calls read it, or store a time scale or target frame rate in it.
 */
#include "platform/engine/Time.h"

#include <cmath>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/RuntimeAccess.h"

namespace tarnvale::engine {

float Time::DeltaTime() {
    const auto& c = detail::RuntimeAccess::Clock();
    return c.inPhysics ? kPhysicsStep : c.delta;
}
float Time::UnscaledDeltaTime() { return detail::RuntimeAccess::Clock().unscaledDelta; }
float Time::TimeSinceStart() { return static_cast<float>(detail::RuntimeAccess::Clock().gameTime); }
float Time::RealTimeSinceStart() { return static_cast<float>(detail::RuntimeAccess::Clock().realTime); }
float Time::TimeSinceSceneLoad() {
    const auto& c = detail::RuntimeAccess::Clock();
    // Subtracts before narrowing to float, so a short time since the load is not rounded at the
    // size of the whole game time.
    return static_cast<float>(c.gameTime - c.sceneLoadTime);
}
float Time::TimeScale() { return detail::RuntimeAccess::Clock().timeScale; }
void Time::SetTimeScale(float scale) {
    // Written as a negated comparison so that NaN fails it too. A refused value leaves the old
    // scale in place; zero is accepted.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Log::Error("Time: time scale " + std::to_string(scale) + " refused; it must be zero or more");
        return;
    }
    detail::RuntimeAccess::Clock().timeScale = scale;
}
int Time::FrameCount() { return detail::RuntimeAccess::Clock().frameCount; }
int Time::TargetFrameRate() { return detail::RuntimeAccess::Clock().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { detail::RuntimeAccess::Clock().targetFrameRate = fps; }
float Time::PhysicsStep() { return kPhysicsStep; }

}  // namespace tarnvale::engine
