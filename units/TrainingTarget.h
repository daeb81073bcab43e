#pragma once

#include "platform/engine/TemplateRef.h"
#include "units/GamePerson.h"

namespace tarnvale {

// A person to practise on: it stands where the level puts it, counts as an
// enemy in play from its spawn to its death, credits its killer and goes a
// moment after it falls. Training levels hold it until real enemies do.
class TrainingTarget final : public GamePerson {
public:
    struct Settings : GamePerson::Settings {
        // The class template its stats come from.
        engine::TemplateRef parameters;
    };
    void Configure(const Settings& settings) {
        GamePerson::Configure(settings);
        parameters_ = settings.parameters;
    }

    tarnvale::PersonType PersonType() const override { return PersonType::Enemy; }
    void Spawn() override;
    void Death() override;
    float TakeDamage(const DamageInfo& damageInfo) override;

protected:
    void PersonStart() override;
    void PersonDestroy() override;

private:
    void LeaveGame();

    engine::TemplateRef parameters_;
    engine::Ref<GamePerson> lastAggressor_;
};

}  // namespace tarnvale
