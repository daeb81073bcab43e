#include "app/Spinner.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace tarnvale::app {

void Spinner::OnUpdate() {
    engine::Transform& t = GetTransform();
    t.SetLocalRotation(t.LocalRotation() *
                       engine::Euler(0, settings_.degreesPerSecond * engine::Time::DeltaTime(), 0));
}

}  // namespace tarnvale::app
