#pragma once

#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Routine.h"
#include "platform/engine/TemplateRef.h"
#include "platform/engine/Transform.h"
#include "units/GamePerson.h"

namespace tarnvale {

class PercentLimitsParticleSystemControl;

// The building the player defends, as a unit: enemies attack it, it never
// moves, and in the eyes of other units it never dies, so they keep hitting
// it after its fall. Its own destruction flag tells the fall apart.
class AltarHero final : public GamePerson {
public:
    struct Settings : GamePerson::Settings {
        // The class template of its stats (maximum health, resists, armour).
        engine::TemplateRef altarParametersTemplate;
        // Further points of its model that count for distances.
        std::vector<engine::Ref<engine::Transform>> bones;
        // Plays fires by the fraction of health left.
        engine::Ref<PercentLimitsParticleSystemControl> destroyedFire;
        engine::Ref<engine::Renderer> buildRenderer;
        // What the model shows once destroyed.
        engine::Material destroyedBuildMaterial;
    };
    void Configure(const Settings& settings) {
        GamePerson::Configure(settings);
        settings_ = settings;
    }

    // Seconds from the fall to the level's end panel.
    static constexpr float kEndPanelDelay = 3.0f;
    // How fast the camera follows the fallen altar.
    static constexpr float kCameraMoveFactor = 0.05f;

    engine::Event<void(AltarHero&)> OnAltarDestroyed;
    // Every hit that did damage, with the amount taken.
    engine::Event<void(AltarHero&, float)> OnAltarHitted;
    engine::Event<void(AltarHero&, int, int)> OnAltarHealthChanged;

    tarnvale::PersonType PersonType() const override { return PersonType::Altar; }
    // Never dead to other units; IsDestroyed is the altar's own state.
    bool IsDeath() const override { return false; }
    [[nodiscard]] bool IsDestroyed() const { return destroyed_; }

    GamePerson* GetMovementTarget(const Targets& /*targets*/) override { return nullptr; }
    void SetHealth(int value) override;
    float TakeDamage(const DamageInfo& damageInfo) override;
    void ShowInfo(const std::string& /*text*/, const DamageProperties& /*properties*/) override {}
    void Spawn() override;
    void DestroySelf() override {}
    void Death() override;
    void Restore() { Spawn(); }

    // The smallest squared distance from the position to the altar or any of its bones.
    float SqrDistanceTo(const engine::Vector3& position) const;

protected:
    void PersonStart() override;

private:
    engine::Routine ShowEndPanelLater();

    Settings settings_;
    bool destroyed_ = false;
    // The model's own material, put back when the altar rises again.
    engine::Material builtMaterial_;
};

}  // namespace tarnvale
