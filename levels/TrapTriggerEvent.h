#pragma once

#include "combat/PersonType.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

// The one-shot area that arms a trap: the first unit of the chosen kind to
// walk in is reported, and the area switches itself off until it is
// switched on again.
class TrapTriggerEvent final : public engine::Component {
public:
    struct Settings {
        // The one kind that fires it, compared for equality (not as flags).
        PersonType personTypeMask = PersonType::Hero;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void(PersonType)> OnPersonEnter;

    // Switch its collider on and off.
    void Activate();
    void Deactivate();
    PersonType PersonTypeMask() const { return settings_.personTypeMask; }

protected:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    Settings settings_;
    engine::Ref<engine::Collider> collider_;
};

}  // namespace tarnvale
