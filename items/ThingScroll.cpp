/*
 * Gives the effect of a scroll to the enemies around its reader or to the reader itself. Run
 * passes to UseOn, which calls the kind's Apply and then announces and removes the scroll. Init
 * reads the shared columns up to 11, duration and range among them, before InitKind takes the
 * kind's own value from column 12. Poisoning works on enemies in range; the other two kinds put an
 * effect on the hero and leave the range unused.
 */
#include "items/ThingScroll.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "abilities/EffectDamagePerSecond.h"
#include "abilities/StatChangingEffects.h"
#include "combat/DamageInfo.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Helper.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/ComponentRegistry.h"
#include "profile/LocalizationExtentions.h"
#include "units/EnemyManager.h"
#include "units/Hero.h"

namespace tarnvale {

// Fields inherited from the base settings are named again for each kind, because the macro reads
// no others; absent keys keep the defaults, such as a duration of 15 and a range of 4.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ThingScroll::Settings, TARNVALE_THING_FIELDS, cooldown, duration, range)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ThingScrollPoisoning::Settings, TARNVALE_THING_FIELDS, cooldown,
                                                duration, range, fullDamage)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ThingScrollDamageReduction::Settings, TARNVALE_THING_FIELDS, cooldown,
                                                duration, range, percentage)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ThingScrollSlowdown::Settings, TARNVALE_THING_FIELDS, cooldown,
                                                duration, range, percentage)

TARNVALE_REGISTER_COMPONENT(ThingScroll);
TARNVALE_REGISTER_COMPONENT(ThingScrollPoisoning);
TARNVALE_REGISTER_COMPONENT(ThingScrollDamageReduction);
TARNVALE_REGISTER_COMPONENT(ThingScrollSlowdown);

namespace {}  // namespace

void ThingScroll::Run(Hero& hero) { (void)UseOn(hero); }

void ThingScroll::AnnounceUse() { (void)ActionExtension::SafeInvoke(OnUseThingScroll, *this); }

// Cells past the row's end become 0 and replace the configured values, so a row of 11 cells leaves
// the range at 0.
void ThingScroll::Init(const CsvRow& row) {
    InitValidHeroes(row);
    ThingBase::Settings& settings = MutableSettings();
    settings.rank = RowNumber(row, 7);
    settings.minHeroLevel = row.size() > 8 ? Helper::ConvertToInt(row[8]) : 0;
    SetCooldown(RowNumber(row, 9));
    duration_ = RowNumber(row, 10);
    range_ = RowNumber(row, 11);
    InitKind(row);
}

bool ThingScrollPoisoning::Apply(Hero& hero) {
    const EnemyManager* enemies = EnemyManager::ExistingInstance();
    // The scroll counts as spent even with no enemy manager, just as it does when nobody stands in
    // range.
    if (enemies == nullptr) return true;
    for (const engine::Ref<GamePerson>& found : enemies->GetEnemiesInRange(hero.Position(), Range())) {
        GamePerson* enemy = found.Get();
        // An enemy may be gone or dead by its turn in the list; it gets no poison.
        if (enemy == nullptr || enemy->IsDeath()) continue;
        // Built anew per enemy, since the pointer is moved into that enemy's effect.
        auto properties = std::make_shared<DamageProperties>();
        (*properties)[std::string("DamageClass")] = std::string("Poison");
        // Takes the full damage together with the duration, not a rate per second as the
        // regeneration bottle computes for its effects.
        auto poison = EffectDamagePerSecond::Create(Duration(), static_cast<float>(fullDamage_), &hero,
                                                    std::move(properties), DamageTypeEnum::Magic);
        if (poison) enemy->AddEffect(std::move(poison));
    }
    return true;
}

void ThingScrollPoisoning::InitKind(const CsvRow& row) {
    fullDamage_ = row.size() > 12 ? Helper::ConvertToInt(row[12]) : 0;
}

std::string ThingScrollPoisoning::Description() const {
    return LocalizedFormat(GetSettings().description, {std::to_string(fullDamage_), TextFormat::FloatText(Duration())});
}

std::string ThingScrollPoisoning::ShortInfo() const {
    return LocalizedFormat(GetSettings().shortInfo, {std::to_string(fullDamage_), TextFormat::FloatText(Duration())});
}

bool ThingScrollDamageReduction::Apply(Hero& hero) {
    hero.AddEffect(std::make_shared<EffectIncreaseAttackSpeed>(Duration(), percentage_));
    return true;
}

void ThingScrollDamageReduction::InitKind(const CsvRow& row) { percentage_ = RowNumber(row, 12); }

// The text gets the share as a percentage first and the duration second: 0.2 is passed as 20.
std::string ThingScrollDamageReduction::Description() const {
    return LocalizedFormat(GetSettings().description,
                           {TextFormat::FloatText(percentage_ * 100), TextFormat::FloatText(Duration())});
}

std::string ThingScrollDamageReduction::ShortInfo() const {
    return LocalizedFormat(GetSettings().shortInfo,
                           {TextFormat::FloatText(percentage_ * 100), TextFormat::FloatText(Duration())});
}

bool ThingScrollSlowdown::Apply(Hero& hero) {
    hero.AddEffect(std::make_shared<EffectAcceleration>(Duration(), percentage_));
    return true;
}

void ThingScrollSlowdown::InitKind(const CsvRow& row) { percentage_ = RowNumber(row, 12); }

std::string ThingScrollSlowdown::Description() const {
    return LocalizedFormat(GetSettings().description,
                           {TextFormat::FloatText(percentage_ * 100), TextFormat::FloatText(Duration())});
}

std::string ThingScrollSlowdown::ShortInfo() const {
    return LocalizedFormat(GetSettings().shortInfo,
                           {TextFormat::FloatText(percentage_ * 100), TextFormat::FloatText(Duration())});
}

}  // namespace tarnvale
