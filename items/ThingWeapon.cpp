/*
 * Adds a weapon's extra damage to the attack passed in and shows the same number on the first line
 * of its short info, ahead of the base class's parameter lines.
 */
#include "items/ThingWeapon.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "abilities/Parameters.h"
#include "combat/Damage.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/ComponentRegistry.h"
#include "profile/LocalizationExtentions.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(ThingWeapon);

std::string ThingWeapon::ShortInfo() const {
    std::string text;
    const float damage = AdditionDamage();
    if (damage != 0) {
        text += LocalizationExtentions::Localized(LOCALIZATION_KEY_DAMAGE);
        text += ": ";
        text += damage > 0 ? Parameters::POSITIVE_PARAMETER_COLOR_HEX : Parameters::NEGATIVE_PARAMETER_COLOR_HEX;
        text += damage > 0 ? "+" : "-";
        // The sign is already in the text, so the number goes in without it; -5 becomes "-" and 5.
        text += TextFormat::FloatText(std::fabs(damage));
        text += "[-]\n";
    }
    return text + ParamatersInfo();
}

void ThingWeapon::Attack(tarnvale::Damage& damage) { damage.SetAmount(damage.Amount() + AdditionDamage()); }

}  // namespace tarnvale
