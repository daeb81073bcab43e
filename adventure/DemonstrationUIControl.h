#pragma once

#include <vector>

#include "combat/AttackTypeEnum.h"
#include "foundation/tools/CachedComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"

namespace tarnvale {

class DemoAnimation;

// The showroom's buttons: each command goes to the unit on the pedestal and
// to every extra model that mirrors it; next and previous change the unit.
class DemonstrationUIControl final : public CachedComponent {
public:
    struct Settings {
        engine::Ref<ui::Button> firstAbilityBtn;
        engine::Ref<ui::Button> secondAbilityBtn;
        engine::Ref<ui::Button> thirdAbilityBtn;
        engine::Ref<ui::Button> attackBtn;
        engine::Ref<ui::Button> nextPersonBtn;
        engine::Ref<ui::Button> previousPersonBtn;
        engine::Ref<ui::Button> idleBtn;
        engine::Ref<ui::Button> walkBtn;
        engine::Ref<ui::Button> deathBtn;
        engine::Ref<ui::Button> stoneBtn;
        engine::Ref<ui::Button> menuBtn;
        engine::Ref<engine::Transform> pivotPlace;
        std::vector<engine::Ref<DemoAnimation>> currentPersons;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    void Init(engine::Transform& person);
    void NextPersonClick();
    void PreviousClick();
    void FirstAbilityClick();
    void SecondAbilityClick();
    void ThirdAbilityClick();
    void AttackClick();
    void IdleClick();
    void WalkClick();
    void DeathClick();
    void StoneClick();

    DemoAnimation* CurrentPerson() const { return currentPerson_.Get(); }

protected:
    void OnStart() override;

private:
    void Wire(const engine::Ref<ui::Button>& button, void (DemonstrationUIControl::*handler)());
    // The pedestal unit first, then the extra models.
    std::vector<DemoAnimation*> Animations() const;
    void ResetAndAttack(AttackTypeEnum type, const char* command);

    Settings settings_;
    engine::Ref<DemoAnimation> currentPerson_;
};

}  // namespace tarnvale
