/*
 * Runs the one use path that consumables share, and reads row cells and localised texts for them.
 */
#include "items/ThingWithCooldown.h"

#include "foundation/tools/Helper.h"
#include "foundation/tools/TextFormat.h"
#include "profile/LocalizationExtentions.h"
#include "units/Hero.h"

namespace tarnvale {

bool ThingWithCooldown::UseOn(Hero& hero) {
    if (hero.IsDeath() || IsDestroyed()) return false;
    const bool spent = Apply(hero);
    // Apply may leave the hero dead; the use then goes unannounced, yet a spent thing is still
    // removed below.
    if (!hero.IsDeath()) {
        AnnounceUse();
        ThingBase::Run(hero);
    }
    if (spent) (void)hero.RemoveThing(*this);
    return spent;
}

float ThingWithCooldown::RowNumber(const CsvRow& row, std::size_t column) {
    return column < row.size() ? Helper::ConvertToFloat(row[column]) : 0.0f;
}

std::string ThingWithCooldown::LocalizedFormat(const std::string& key, const std::vector<std::string>& args) {
    return TextFormat::Format(LocalizationExtentions::Localized(key), args);
}

}  // namespace tarnvale
