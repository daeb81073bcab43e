#include "platform/engine/Component.h"

#include "platform/engine/Runtime.h"

namespace tarnvale::engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return gameObject_->GetTransform();
}

const std::string& Component::Name() const {
    return gameObject_->Name();
}

void Component::SetEnabled(bool enabled) {
    Runtime::Current().SetComponentEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const {
    return CanRun();
}

bool Component::CanRun() const {
    return enabled_ && !removing_ && gameObject_->ActiveInHierarchy();
}

void Component::StartRoutine(Routine routine) {
    Runtime::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    Runtime::Current().StopRoutines(*this);
}

void Component::AddMessageReceiver(std::string name, std::function<void()> receiver) {
    receivers_.push_back({std::move(name), std::move(receiver)});
}

}  // namespace tarnvale::engine
