/*
 * Connects the showroom's buttons to the animations on display. A step button asks the
 * DemonstrationManager for another unit; the manager's CurrentPersonChanged event comes back to
 * Init, which puts the unit on the pivot and remembers its DemoAnimation. The command buttons then
 * gather the models through Animations() and drive them one after another. OnStart has to
 * subscribe before it asks for the first unit.
 */
#include "adventure/DemonstrationUIControl.h"

#include <nlohmann/json.hpp>

#include "adventure/DemoAnimation.h"
#include "adventure/DemonstrationManager.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace tarnvale {

// The field names double as the JSON keys, so renaming one cuts it off from saved settings. An
// absent key takes its value from a default-constructed Settings.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DemonstrationUIControl::Settings, firstAbilityBtn, secondAbilityBtn,
                                                thirdAbilityBtn, attackBtn, nextPersonBtn, previousPersonBtn, idleBtn,
                                                walkBtn, deathBtn, stoneBtn, menuBtn, pivotPlace, currentPersons)
TARNVALE_REGISTER_COMPONENT(DemonstrationUIControl);

void DemonstrationUIControl::OnStart() {
    DemonstrationManager* manager = DemonstrationManager::ExistingInstance();
    // Without a manager no button is wired, so their own click lists stay as they were.
    if (manager == nullptr) {
        Console::Error("DemonstrationUIControl", "OnStart()", "no showroom manager in the scene; nothing to show");
        return;
    }
    Listen(manager->CurrentPersonChanged, [this](engine::Transform& person) { Init(person); });
    Wire(settings_.firstAbilityBtn, &DemonstrationUIControl::FirstAbilityClick);
    Wire(settings_.secondAbilityBtn, &DemonstrationUIControl::SecondAbilityClick);
    Wire(settings_.thirdAbilityBtn, &DemonstrationUIControl::ThirdAbilityClick);
    Wire(settings_.attackBtn, &DemonstrationUIControl::AttackClick);
    Wire(settings_.nextPersonBtn, &DemonstrationUIControl::NextPersonClick);
    Wire(settings_.previousPersonBtn, &DemonstrationUIControl::PreviousClick);
    Wire(settings_.idleBtn, &DemonstrationUIControl::IdleClick);
    Wire(settings_.walkBtn, &DemonstrationUIControl::WalkClick);
    Wire(settings_.deathBtn, &DemonstrationUIControl::DeathClick);
    Wire(settings_.stoneBtn, &DemonstrationUIControl::StoneClick);
    // Brings up the first unit; it comes last so that the listener above is already in place for
    // the change it causes.
    NextPersonClick();
}

// An unset button is skipped, so a scene may leave out the ones it does not need.
void DemonstrationUIControl::Wire(const engine::Ref<ui::Button>& button, void (DemonstrationUIControl::*handler)()) {
    ui::Button* target = button.Get();
    if (target == nullptr) return;
    // The button's own click list is replaced: the showroom decides what it does.
    target->OnClick().Clear();
    Listen(target->OnClick(), [this, handler] { (this->*handler)(); });
}

void DemonstrationUIControl::Init(engine::Transform& person) {
    if (const engine::Transform* pivot = settings_.pivotPlace.Get()) person.SetPosition(pivot->Position());
    currentPerson_ = person.GetGameObject().GetComponent<DemoAnimation>();
    // The reference has been overwritten even when nothing was found, so the previous unit gets no
    // more commands; the extras still do.
    if (!currentPerson_) {
        Console::Error("DemonstrationUIControl", "Init()", person.GetGameObject().Name(), "has no showroom animation");
    }
}

// Rebuilt for each command, so references that have gone empty since the last click drop out.
std::vector<DemoAnimation*> DemonstrationUIControl::Animations() const {
    std::vector<DemoAnimation*> animations;
    if (DemoAnimation* pedestal = currentPerson_.Get()) animations.push_back(pedestal);
    for (const engine::Ref<DemoAnimation>& extra : settings_.currentPersons) {
        if (DemoAnimation* mirror = extra.Get()) animations.push_back(mirror);
    }
    return animations;
}

// The type picks the attack; the command text is just a label for the log.
void DemonstrationUIControl::ResetAndAttack(AttackTypeEnum type, const char* command) {
    for (DemoAnimation* animation : Animations()) {
        Console::Log("DemonstrationUIControl", command, animation->GetGameObject().Name());
        animation->Reset();
        (void)animation->Attack(type);
    }
}

// The new unit is not returned here: it arrives through CurrentPersonChanged and Init.
void DemonstrationUIControl::NextPersonClick() {
    if (DemonstrationManager* manager = DemonstrationManager::ExistingInstance()) manager->NextPerson();
}

void DemonstrationUIControl::PreviousClick() {
    if (DemonstrationManager* manager = DemonstrationManager::ExistingInstance()) manager->PreviousPerson();
}

void DemonstrationUIControl::FirstAbilityClick() { ResetAndAttack(AttackTypeEnum::First, "first ability of"); }

void DemonstrationUIControl::SecondAbilityClick() { ResetAndAttack(AttackTypeEnum::Second, "second ability of"); }

void DemonstrationUIControl::ThirdAbilityClick() { ResetAndAttack(AttackTypeEnum::Third, "third ability of"); }

void DemonstrationUIControl::AttackClick() { ResetAndAttack(AttackTypeEnum::Default, "attack of"); }

// Idle and walk differ just in the speed set after the reset: 0 here, the pedestal unit's maximum
// in WalkClick.
void DemonstrationUIControl::IdleClick() {
    for (DemoAnimation* animation : Animations()) {
        animation->Reset();
        animation->SetCurrentSpeed(0);
    }
}

void DemonstrationUIControl::WalkClick() {
    const DemoAnimation* pedestal = currentPerson_.Get();
    if (pedestal == nullptr) {
        // The extras walk at the pedestal unit's pace; without one there is none to take.
        Console::Error("DemonstrationUIControl", "WalkClick()", "no unit on the pedestal");
        return;
    }
    // Read once before the loop, so extras with another maximum still keep the same pace: a
    // pedestal maximum of 3 gives 3 to each model.
    const float speed = pedestal->MaxSpeed();
    for (DemoAnimation* animation : Animations()) {
        animation->Reset();
        animation->SetCurrentSpeed(speed);
    }
}

void DemonstrationUIControl::DeathClick() {
    for (DemoAnimation* animation : Animations()) {
        Console::Log("DemonstrationUIControl", "death of", animation->GetGameObject().Name());
        animation->Reset();
        animation->Death();
    }
}

void DemonstrationUIControl::StoneClick() {
    // Stun is applied without a Reset first, unlike the other commands, so it lands on whatever
    // the models are doing.
    for (DemoAnimation* animation : Animations()) animation->Stun();
}

}  // namespace tarnvale
