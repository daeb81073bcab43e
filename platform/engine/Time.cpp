#include "platform/engine/Time.h"

#include <cmath>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

namespace tarnvale::engine {

float Time::DeltaTime() {
    const auto& c = Runtime::Current().clock_;
    return c.inPhysics ? kFixedDeltaTime : c.delta;
}
float Time::UnscaledDeltaTime() {
    return Runtime::Current().clock_.unscaledDelta;
}
float Time::TimeSinceStart() {
    return static_cast<float>(Runtime::Current().clock_.gameTime);
}
float Time::RealtimeSinceStartup() {
    return static_cast<float>(Runtime::Current().clock_.realTime);
}
float Time::TimeSinceLevelLoad() {
    const auto& c = Runtime::Current().clock_;
    return static_cast<float>(c.gameTime - c.levelLoadTime);
}
float Time::TimeScale() {
    return Runtime::Current().clock_.timeScale;
}
void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Log::Error("Time: time scale " + std::to_string(scale) + " refused; it must be zero or more");
        return;
    }
    Runtime::Current().clock_.timeScale = scale;
}
int Time::FrameCount() {
    return Runtime::Current().clock_.frameCount;
}
int Time::TargetFrameRate() {
    return Runtime::Current().clock_.targetFrameRate;
}
void Time::SetTargetFrameRate(int fps) {
    Runtime::Current().clock_.targetFrameRate = fps;
}
float Time::FixedDeltaTime() {
    return kFixedDeltaTime;
}

}  // namespace tarnvale::engine
