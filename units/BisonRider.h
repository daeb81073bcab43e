#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "units/Enemy.h"
#include "units/EnemyType.h"

namespace tarnvale {

// An enemy that throws its spear: the spear it carries hides while the thrown one flies off.
class BisonRider final : public Enemy {
public:
    struct Settings : Enemy::Settings {
        engine::Ref<engine::GameObject> spearObj;
    };
    void Configure(const Settings& settings) {
        Enemy::Configure(settings);
        spearObj_ = settings.spearObj;
    }

    static constexpr float kSpearHiddenTime = 0.15f;

    std::string Type() const override { return ToString(EnemyType::BisonRider); }
    void ShotActivate() override;

protected:
    void EnemyDestroy() override;

private:
    engine::Routine HideSpear();

    engine::Ref<engine::GameObject> spearObj_;
};

}  // namespace tarnvale
