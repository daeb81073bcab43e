#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "abilities/ParameterEnum.h"
#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class IAbility;
class Timer;

// The particle-system value a setting drives.
enum class ParticleSystemParameter : std::int32_t {
    Shape_Radius = 0,
    StartSize = 1,
    StartLifetime = 2,
    StartSpeed = 3,
};

// A visual effect of an ability whose look grows with the ability's talent
// level: each setting maps the progress of one ability parameter onto one
// value of a particle system. The owner looks the ability up by AbilityID,
// sets the effect up from it, then plays or stops it.
class AbilitiesParticleSystem : public CachedComponent {
public:
    // One value mapping: progress 0 gives minValue, progress 1 maxValue.
    struct ParticleSystemSettings {
        ParameterEnum abilitiesParameter = ParameterEnum::TIME;
        ParticleSystemParameter particlesParameter = ParticleSystemParameter::Shape_Radius;
        float minValue = 0;
        float maxValue = 0;
        engine::Ref<engine::ParticleEmitter> system;
        // Ready-made variants, one per radius step.
        std::vector<engine::Ref<engine::GameObject>> optionsForRadius;

        virtual ~ParticleSystemSettings() = default;
        // The system's object name, "NONE" without a system.
        virtual std::string Name() const;
        virtual void SettingUp(IAbility& ability);
        virtual void SetValue(ParticleSystemParameter parameter, float value);
        // The index is clamped to the options; that one is switched on, the others off.
        virtual void SwitchOptions(int index);
    };

    struct Settings {
        engine::Ref<engine::ParticleEmitter> parentSystem;
        std::string abilityID;
        std::vector<ParticleSystemSettings> settings;
        float autoDestroyTime = 0;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // Raised just before the component destroys its object.
    engine::Event<void(AbilitiesParticleSystem&)> OnDestroySystem;

    virtual engine::ParticleEmitter* ParentSystem() { return settings_.parentSystem.Get(); }
    virtual const std::string& AbilityID() const { return settings_.abilityID; }
    virtual void SettingUPSystem(IAbility& ability);
    virtual void Play();
    // Plays, and destroys the effect after autoDestroyTime; 0 makes that the
    // parent system's current playback time plus 0.1 s.
    virtual void Play(float destroyTime);
    virtual void Stop();

    // A game-time timer on this object, made on first use and kept.
    tarnvale::Timer* Timer();
    void DestroySelf(tarnvale::Timer& timer);

    const std::vector<ParticleSystemSettings>& SettingsList() const { return settings_.settings; }
    float AutoDestroyTime() const { return settings_.autoDestroyTime; }

private:
    Settings settings_;
    engine::Ref<tarnvale::Timer> timer_;
    engine::ListenHandle autoDestroy_;
};

// Shared with the projector, which reads the same fields.
void from_json(const nlohmann::json& j, AbilitiesParticleSystem::Settings& s);
void to_json(nlohmann::json& j, const AbilitiesParticleSystem::Settings& s);

}  // namespace tarnvale
