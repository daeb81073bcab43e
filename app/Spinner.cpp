/*
 * Adds a small turn to the object's local rotation on each update.
 */
#include "app/Spinner.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace tarnvale::app {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Spinner::Settings, degreesPerSecond)
TARNVALE_REGISTER_COMPONENT(Spinner);

void Spinner::OnUpdate() {
    engine::Transform& t = GetTransform();
    // Scaling by the frame's time keeps the speed independent of frame rate: 90 degrees a second
    // over 0.1 seconds adds 9.
    t.SetLocalRotation(t.LocalRotation() * engine::Euler(0, settings_.degreesPerSecond * engine::Time::DeltaTime(), 0));
}

}  // namespace tarnvale::app
