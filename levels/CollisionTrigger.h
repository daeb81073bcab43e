#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

// An area on a level that reports the objects of chosen layers coming in,
// staying and going out; the trigger collider on its object gives the touches.
class CollisionTrigger final : public engine::Component {
public:
    struct Settings {
        // Bit n set: objects on layer n are reported.
        std::int32_t detectByMask = 0;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void(engine::GameObject&)> OnEnter;
    engine::Event<void(engine::GameObject&)> OnStay;
    engine::Event<void(engine::GameObject&)> OnExit;

    std::int32_t DetectByMask() const { return settings_.detectByMask; }

    // Switch the trigger's own object on and off.
    void Activate();
    void Deactivate();
    // Forgets everyone listening, so a finished quest hears no more.
    void Reset();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Report(engine::Event<void(engine::GameObject&)>& event, engine::Collider& other);

    Settings settings_;
};

}  // namespace tarnvale
