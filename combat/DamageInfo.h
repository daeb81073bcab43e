#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "combat/CombatPerson.h"
#include "combat/DamageTypeEnum.h"
#include "foundation/tools/Helper.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class DamageInfo;
class EffectBase;
class GamePerson;

// Told how a hit ended: the received copy and the amount actually taken.
using DamageCallback = std::function<void(const DamageInfo&, float)>;
// Status effects handed over with a hit; the order and its copies share one list.
using DamageEffects = std::vector<std::shared_ptr<EffectBase>>;
// Markers on a hit ("forced", "Critical", "DamageClass" ...), text keys to any value.
using DamageProperties = Helper::Hashtable;

class Damage;

// The received copy of a damage order, handed to the target's intake. It
// shares the effects, the properties and the callbacks with its order.
class DamageInfo {
public:
    explicit DamageInfo(const Damage& damage);
    // Everything but the amount; effects hand a reduced hit on this way.
    DamageInfo(const DamageInfo& other, float amount);

    GamePerson* Aggressor() const { return AsGamePerson(aggressor_.Get()); }
    GamePerson* Target() const { return AsGamePerson(target_.Get()); }
    DamageTypeEnum Type() const { return type_; }
    float Amount() const { return amount_; }
    const std::shared_ptr<DamageEffects>& Effects() const { return effects_; }
    const std::shared_ptr<DamageProperties>& Properties() const { return properties_; }
    const DamageCallback& PositiveCallback() const { return positiveCallback_; }
    const DamageCallback& NegativeCallback() const { return negativeCallback_; }

    // Whether the property table holds the key (presence is the marker).
    [[nodiscard]] bool HasProperty(const char* key) const;

    // The hit landed: the positive callback, when there is one.
    void Successful(float actualAmount) const;
    // The hit failed: the negative callback, when there is one, with 0.
    void Failed() const;

private:
    engine::Ref<CombatPerson> aggressor_;
    engine::Ref<CombatPerson> target_;
    DamageTypeEnum type_ = DamageTypeEnum::None;
    float amount_ = 0;
    std::shared_ptr<DamageEffects> effects_;
    std::shared_ptr<DamageProperties> properties_;
    DamageCallback positiveCallback_;
    DamageCallback negativeCallback_;
};

}  // namespace tarnvale
