/*
 * Gives a hero the effect of the bottle it drinks and fills the bottle kinds from settings and
 * table rows. Configure takes over the template's values; Init overwrites rank, minimum level and
 * cooldown from the row and lets InitKind read the numbers of the kinds that have columns of their
 * own. Run goes through UseOn, which calls the kind's Apply, and AfterUse follows once a bottle
 * was spent. Life and mana act at once by a share of the maximum, while the timed kinds hand the
 * hero effect objects. Shares are fractions, so 0.25 is shown as 25.
 */
#include "items/ThingBottle.h"

#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "abilities/ControlEffects.h"
#include "abilities/Parameters.h"
#include "abilities/RegenerationEffects.h"
#include "abilities/StatChangingEffects.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/Helper.h"
#include "foundation/tools/TextFormat.h"
#include "platform/engine/ComponentRegistry.h"
#include "presentation/GamePlayEffectsManager.h"
#include "profile/LocalizationExtentions.h"
#include "units/Hero.h"

namespace tarnvale {

// The macro reads just the fields named in it, so inherited ones such as cooldown are listed again
// for each kind, and a new field must be added here to be loaded. A key absent from the JSON takes
// its value from a default-built Settings: immortality then lasts 10, acceleration 15 with a share
// of 0.5.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ThingWithCooldown::Settings, TARNVALE_THING_FIELDS, cooldown)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ThingBottleLife::Settings, TARNVALE_THING_FIELDS, cooldown, percentage)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ThingBottleMana::Settings, TARNVALE_THING_FIELDS, cooldown, percentage)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ThingBottleTimedSettings, TARNVALE_THING_FIELDS, cooldown, duration,
                                                percentage)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ThingBottleIncreaseResist::Settings, TARNVALE_THING_FIELDS, cooldown,
                                                duration, percentage)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ThingBottleImmortality::Settings, TARNVALE_THING_FIELDS, cooldown,
                                                duration)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ThingBottleIncreaseAttack::Settings, TARNVALE_THING_FIELDS, cooldown,
                                                duration, percentage)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ThingBottleAcceleration::Settings, TARNVALE_THING_FIELDS, cooldown,
                                                duration, percentage)

TARNVALE_REGISTER_COMPONENT(ThingBottle);
TARNVALE_REGISTER_COMPONENT(ThingBottleLife);
TARNVALE_REGISTER_COMPONENT(ThingBottleMana);
TARNVALE_REGISTER_COMPONENT(ThingBottleRegeneration);
TARNVALE_REGISTER_COMPONENT(ThingBottleIncreaseResist);
TARNVALE_REGISTER_COMPONENT(ThingBottleImmortality);
TARNVALE_REGISTER_COMPONENT(ThingBottleIncreaseAttack);
TARNVALE_REGISTER_COMPONENT(ThingBottleAcceleration);

namespace {

std::string ThingBottlePercent(float share) { return TextFormat::FloatText(share * 100); }

// "<key>: [E6E600]<share>%[-]", the line of the instant bottles.
std::string ThingBottleShareLine(std::string_view key, float share) {
    return LocalizationExtentions::Localized(key) + ": " + Parameters::ADDITIONAL_PARAMATER_COLOR_HEX +
           ThingBottlePercent(share) + "%[-]";
}

}  // namespace

void ThingBottle::Run(Hero& hero) {
    // UseOn is false for a dead hero, a destroyed bottle and the plain bottle, whose Apply spends
    // nothing; none of them gets the after-use step.
    if (UseOn(hero)) AfterUse(hero);
}

void ThingBottle::AnnounceUse() { (void)ActionExtension::SafeInvoke(OnUseThingBottle, *this); }

// Reads the shared columns up to 9 and leaves those from 10 on to InitKind. A cell past the row's
// end reads as 0 and still replaces the template's value: a row of 9 cells has no column 9, so the
// cooldown becomes 0.
void ThingBottle::Init(const CsvRow& row) {
    InitValidHeroes(row);
    ThingBase::Settings& settings = MutableSettings();
    settings.rank = RowNumber(row, 7);
    settings.minHeroLevel = row.size() > 8 ? Helper::ConvertToInt(row[8]) : 0;
    SetCooldown(RowNumber(row, 9));
    InitKind(row);
}

// ---- life and mana ----

bool ThingBottleLife::Apply(Hero& hero) {
    // The heal is cut to whole points, not rounded: a maximum of 250 with a share of 0.25 gives
    // 62.5 and heals 62.
    const int amount = static_cast<int>(std::trunc(static_cast<float>(hero.MaxHealth()) * percentage_));
    hero.AddHealth(amount);
    Console::Log("ThingBottleLife", "Apply()", Id(), "heals", hero.GetGameObject().Name(), "by", amount, "to",
                 hero.Health(), "of", hero.MaxHealth());
    return true;
}

void ThingBottleLife::AfterUse(Hero& hero) {
    // The visual effect is optional: with no effects manager the hero is healed all the same.
    if (GamePlayEffectsManager* effects = GamePlayEffectsManager::ExistingInstance())
        (void)effects->PlayEffect({0, 0, 0}, GamePlayEffectType::HpPotion, hero.TitleBarPivot(), 0, nullptr);
}

void ThingBottleLife::InitKind(const CsvRow& row) { percentage_ = RowNumber(row, 10); }

std::string ThingBottleLife::Description() const {
    return LocalizedFormat(GetSettings().description, {ThingBottlePercent(percentage_)});
}

std::string ThingBottleLife::ShortInfo() const { return ThingBottleShareLine(LOCALIZATION_KEY_HEALTH, percentage_); }

bool ThingBottleMana::Apply(Hero& hero) {
    // Cut to whole points like the health bottle: 90 mana at 0.25 gives 22.
    hero.AddMana(static_cast<int>(std::trunc(static_cast<float>(hero.MaxMana()) * percentage_)));
    return true;
}

void ThingBottleMana::InitKind(const CsvRow& row) { percentage_ = RowNumber(row, 10); }

std::string ThingBottleMana::Description() const {
    return LocalizedFormat(GetSettings().description, {ThingBottlePercent(percentage_)});
}

std::string ThingBottleMana::ShortInfo() const { return ThingBottleShareLine(LOCALIZATION_KEY_MANA, percentage_); }

// ---- timed bottles ----

void ThingBottleRegeneration::Configure(const Settings& settings) {
    ThingWithCooldown::Configure(settings);
    duration_ = settings.duration;
    percentage_ = settings.percentage;
}

bool ThingBottleRegeneration::Apply(Hero& hero) {
    // The share is spread over the duration: none to spread over is a data fault.
    if (duration_ <= 0) {
        Console::Error("ThingBottleRegeneration", "Run()", "bottle", Id(), "has a duration of", duration_,
                       "; it gives no regeneration");
    } else {
        // The same rate feeds both effects: a share of 0.5 over 10 seconds gives 0.05 per second
        // for mana and 0.05 for health. The check above keeps the division away from zero.
        const float perSecond = percentage_ / duration_;
        hero.AddEffect(std::make_shared<EffectManaRegeneration>(duration_, perSecond));
        hero.AddEffect(std::make_shared<EffectHealthRegeneration>(duration_, perSecond));
    }
    // True on both paths, so a bottle without a duration is used up too.
    return true;
}

// Timed kinds have the duration in column 10 and the share in 11, while the life and mana bottles
// have their share in 10.
void ThingBottleRegeneration::InitKind(const CsvRow& row) {
    duration_ = RowNumber(row, 10);
    percentage_ = RowNumber(row, 11);
}

std::string ThingBottleRegeneration::Description() const {
    // The argument order is part of the contract with the localised text: first the percentage,
    // then the duration.
    return LocalizedFormat(GetSettings().description,
                           {ThingBottlePercent(percentage_), TextFormat::FloatText(duration_)});
}

std::string ThingBottleRegeneration::ShortInfo() const {
    return LocalizedFormat(GetSettings().shortInfo, {ThingBottlePercent(percentage_)});
}

void ThingBottleIncreaseResist::Configure(const Settings& settings) {
    ThingWithCooldown::Configure(settings);
    duration_ = settings.duration;
    percentage_ = settings.percentage;
}

bool ThingBottleIncreaseResist::Apply(Hero& hero) {
    hero.AddEffect(std::make_shared<EffectIncreaseResist>(duration_, percentage_));
    return true;
}

void ThingBottleIncreaseResist::InitKind(const CsvRow& row) {
    duration_ = RowNumber(row, 10);
    percentage_ = RowNumber(row, 11);
}

std::string ThingBottleIncreaseResist::Description() const {
    return LocalizedFormat(GetSettings().description,
                           {ThingBottlePercent(percentage_), TextFormat::FloatText(duration_)});
}

std::string ThingBottleIncreaseResist::ShortInfo() const {
    return LocalizedFormat(GetSettings().shortInfo,
                           {ThingBottlePercent(percentage_), TextFormat::FloatText(duration_)});
}

bool ThingBottleImmortality::Apply(Hero& hero) {
    hero.AddEffect(std::make_shared<EffectImmortality>(duration_));
    return true;
}

// The default duration of 10 holds until a row is read; a row that ends before column 10 sets it
// to 0.
void ThingBottleImmortality::InitKind(const CsvRow& row) { duration_ = RowNumber(row, 10); }

std::string ThingBottleImmortality::Description() const {
    return LocalizedFormat(GetSettings().description, {TextFormat::FloatText(duration_)});
}

std::string ThingBottleImmortality::ShortInfo() const {
    return LocalizedFormat(GetSettings().shortInfo, {TextFormat::FloatText(duration_)});
}

// This kind does not override InitKind, so a table row can change its cooldown but leaves the
// duration and share set here.
void ThingBottleIncreaseAttack::Configure(const Settings& settings) {
    ThingWithCooldown::Configure(settings);
    duration_ = settings.duration;
    percentage_ = settings.percentage;
}

bool ThingBottleIncreaseAttack::Apply(Hero& hero) {
    hero.AddEffect(std::make_shared<EffectIncreaseAttack>(duration_, percentage_));
    return true;
}

void ThingBottleAcceleration::Configure(const Settings& settings) {
    ThingWithCooldown::Configure(settings);
    duration_ = settings.duration;
    percentage_ = settings.percentage;
}

// Like the attack bottle, it works with the configured numbers, as no row column reaches them.
bool ThingBottleAcceleration::Apply(Hero& hero) {
    hero.AddEffect(std::make_shared<EffectAcceleration>(duration_, percentage_));
    return true;
}

}  // namespace tarnvale
