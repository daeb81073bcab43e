/*
 * Builds the received copy by taking over the order's fields, so a changed amount stays with the
 * copy, while the effect list and property table it points to remain common to both.
 */
#include "combat/DamageInfo.h"

#include <string>

#include "combat/Damage.h"
#include "foundation/tools/ActionExtension.h"

namespace tarnvale {

DamageInfo::DamageInfo(const Damage& damage)
    : aggressor_(damage.aggressor_),
      target_(damage.target_),
      type_(damage.type_),
      amount_(damage.amount_),
      effects_(damage.effects_),
      properties_(damage.properties_),
      positiveCallback_(damage.positiveCallback_),
      negativeCallback_(damage.negativeCallback_) {}

DamageInfo::DamageInfo(const DamageInfo& other, float amount) : DamageInfo(other) { amount_ = amount; }

bool DamageInfo::HasProperty(const char* key) const {
    // A null table counts as holding no keys; otherwise the hash of the text is looked up, and the
    // value stored under it plays no part.
    return properties_ && properties_->contains(Helper::HashValue(std::string(key)));
}

void DamageInfo::Successful(float actualAmount) const {
    ActionExtension::SafeInvoke(positiveCallback_, *this, actualAmount);
}

void DamageInfo::Failed() const { ActionExtension::SafeInvoke(negativeCallback_, *this, 0.0f); }

}  // namespace tarnvale
