/*
 * Holds a thing's data, fills it from table rows and turns it into stat deltas, info text and
 * lifecycle events. Init reads the main row, with InitValidHeroes for the carrier columns, and
 * AddConditionalParameter adds bonuses tied to another carried thing. The stat getters pass
 * through Delta, which joins both kinds of bonus using the ids in the inventory. Added, Run, Stop
 * and Destroy update the last owner before they raise their event, so handlers see the new state.
 */
#include "items/ThingBase.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "abilities/Parameters.h"
#include "foundation/tools/ActionExtension.h"
#include "foundation/tools/Console.h"
#include "foundation/tools/Helper.h"
#include "foundation/tools/TextFormat.h"
#include "items/ThingsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "profile/LocalizationExtentions.h"
#include "units/Hero.h"

namespace tarnvale {

// The parameter names are fixed by the library: its field macros expand to code that uses
// nlohmann_json_j and nlohmann_json_t.
void to_json(nlohmann::json& nlohmann_json_j, const ThingBase::Settings& nlohmann_json_t) {
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, TARNVALE_THING_FIELDS))
}

// A field absent from the JSON takes its value from the default object, whose name the macro also
// expects. Without validHeroes, for example, the mask becomes 15.
void from_json(const nlohmann::json& nlohmann_json_j, ThingBase::Settings& nlohmann_json_t) {
    const ThingBase::Settings nlohmann_json_default_obj;
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, TARNVALE_THING_FIELDS))
}

TARNVALE_REGISTER_COMPONENT(ThingBase);

namespace {

// Lets short rows be read like full ones: a column past the end reads as empty. The empty string
// is static because the function returns a reference.
const std::string& ThingBaseCell(const CsvRow& row, std::size_t column) {
    static const std::string kEmpty;
    return column < row.size() ? row[column] : kEmpty;
}

// These stats are stored as fractions and shown multiplied by 100 with a percent sign.
bool ThingBaseIsPercent(ThingBase::ParameterType type) {
    using P = ThingBase::ParameterType;
    return type == P::HealthRegeneration || type == P::ManaRegeneration || type == P::AttackSpeed ||
           type == P::DodgeChance || type == P::CriticalChance || type == P::CriticalDamageChance;
}

bool ThingBaseIsMain(ThingBase::ParameterType type) {
    using P = ThingBase::ParameterType;
    return type == P::Strength || type == P::Agility || type == P::Intelligence;
}

}  // namespace

float ThingBase::ThingParameter::CalculateValue(float baseValue, float additional) const {
    switch (calculateType) {
        case CalculateType::Addition: return value + additional;
        case CalculateType::Multiply: return (value + additional) * baseValue;
    }
    return 0;
}

std::string ThingBase::Name() const { return LocalizationExtentions::Localized(settings_.thingName); }

std::string ThingBase::Description() const { return LocalizationExtentions::Localized(settings_.description); }

std::string ThingBase::ShortInfo() const { return LocalizationExtentions::Localized(settings_.shortInfo); }

std::optional<ThingBase::ThingParameter> ThingBase::GetParameter(ParameterType type) const {
    for (const ThingParameter& parameter : parameters_) {
        if (parameter.GetParameterType() == type) return parameter;
    }
    return std::nullopt;
}

engine::Color ThingBase::BacklightColor() const {
    const ThingsManager* manager = ThingsManager::ExistingInstance();
    return manager != nullptr ? manager->GetColorByThingClass(ThingClass()) : engine::Color{0, 0, 0, 0};
}

void ThingBase::SetLastOwner(Hero* owner) { lastOwner_ = owner; }

// Ids are only tested for presence, so carrying the required thing twice counts a bonus once.
// Separate bonuses of the same type add up.
float ThingBase::ConditionalSum(ParameterType type, const std::vector<std::string>& ids) const {
    float sum = 0;
    for (const ConditionalParameter& conditional : conditionalParameters_) {
        if (conditional.GetParameterType() != type) continue;
        if (std::find(ids.begin(), ids.end(), conditional.RequredThingID()) != ids.end()) sum += conditional.Value();
    }
    return sum;
}

// The conditional sum goes inside the calculation, so a Multiply bonus scales it by the base as
// well. When the thing has no table bonus of this type, the sum is returned as a flat amount.
float ThingBase::Delta(ParameterType type, float baseValue, const std::vector<std::string>& ids) const {
    const float conditional = ConditionalSum(type, ids);
    for (const ThingParameter& parameter : parameters_) {
        if (parameter.GetParameterType() == type) return parameter.CalculateValue(baseValue, conditional);
    }
    return conditional;
}

// Truncates toward zero, so 2.7 gives 2 and -2.7 gives -2. The cut falls on the table and
// conditional bonuses together, before the getters add the kind's own delta.
int ThingBase::WholeDelta(ParameterType type, int baseValue, const std::vector<std::string>& ids) const {
    return static_cast<int>(std::trunc(Delta(type, static_cast<float>(baseValue), ids)));
}

float ThingBase::GetAdditionalDamage(const std::vector<std::string>& ids) const {
    return settings_.additionDamage + ConditionalSum(ParameterType::AdditionalDamage, ids);
}

// Columns 1 and 2 hold availability and rarity, 3 to 6 the carriers, 7 to 9 rank, level and
// additional damage. From column 10 on, each stat takes two cells, value then calculation.
void ThingBase::Init(const CsvRow& row) {
    settings_.availableForUse = Helper::ConvertToInt(ThingBaseCell(row, 1)) != 0;
    const int thingClass = Helper::ConvertToInt(ThingBaseCell(row, 2));
    if (thingClass >= static_cast<int>(ThingClassType::Base) &&
        thingClass <= static_cast<int>(ThingClassType::Artifact)) {
        settings_.thingClass = static_cast<ThingClassType>(thingClass);
    } else {
        Console::Error("ThingBase", "Init()", "thing", settings_.thingId, "has no rarity", thingClass, "; it stays",
                       static_cast<int>(settings_.thingClass));
    }
    InitValidHeroes(row);
    settings_.rank = Helper::ConvertToFloat(ThingBaseCell(row, 7));
    settings_.minHeroLevel = Helper::ConvertToInt(ThingBaseCell(row, 8));
    // Starting empty lets Init run again without doubling the table bonuses; conditional ones stay
    // as they are.
    parameters_.clear();
    settings_.additionDamage = Helper::ConvertToFloat(ThingBaseCell(row, 9));
    // The pair's position gives the stat: column 14 is (14 - 10) / 2 = 2, Intelligence, with its
    // calculation in column 15. The count limit keeps the cast within the 16 table stats, so later
    // columns are ignored.
    for (std::size_t i = 10; i < row.size() && (i - 10) / 2 < static_cast<std::size_t>(kTableParameterCount); i += 2) {
        if (row[i].empty()) continue;
        // A value without its calculation cell adds.
        const int calculation = Helper::ConvertToInt(ThingBaseCell(row, i + 1));
        parameters_.emplace_back(static_cast<ParameterType>((i - 10) / 2), Helper::ConvertToFloat(row[i]),
                                 static_cast<CalculateType>(calculation));
    }
}

// Column 3 has two meanings. Above 1 it names a single hero as its number minus 2, so 5 means hero
// type 3, and columns 4 to 6 are not read. Otherwise columns 3 to 6 are flags for mask bits 1, 2,
// 4 and 8, so 1, 0, 1, 0 gives 5. Both fields are reset first, so an unknown hero type leaves a
// thing nobody can carry.
void ThingBase::InitValidHeroes(const CsvRow& row) {
    settings_.validHeroes = 0;
    settings_.requiredHeroType = HeroType::None;
    const int hero = Helper::ConvertToInt(ThingBaseCell(row, 3));
    if (hero > 1) {
        if (hero - 2 > static_cast<int>(HeroType::Spider)) {
            Console::Error("ThingBase", "InitValidHeroes()", "thing", settings_.thingId, "names no hero type", hero - 2,
                           "; no hero may carry it");
            return;
        }
        settings_.requiredHeroType = static_cast<HeroType>(hero - 2);
        return;
    }
    if (hero != 0) settings_.validHeroes |= 1;
    if (Helper::ConvertToInt(ThingBaseCell(row, 4)) != 0) settings_.validHeroes |= 2;
    if (Helper::ConvertToInt(ThingBaseCell(row, 5)) != 0) settings_.validHeroes |= 4;
    if (Helper::ConvertToInt(ThingBaseCell(row, 6)) != 0) settings_.validHeroes |= 8;
}

// Column 1 names the thing that must be carried too, and a row without it adds nothing. Column 2
// is additional damage and the stats start at column 3, one cell each, so column 5 is
// Intelligence. Rows accumulate, which lets one thing have bonuses with several others.
void ThingBase::AddConditionalParameter(const CsvRow& row) {
    const std::string& required = ThingBaseCell(row, 1);
    if (required.empty()) return;
    for (std::size_t k = 2; k < row.size() && k < 3 + static_cast<std::size_t>(kTableParameterCount); ++k) {
        if (row[k].empty()) continue;
        const ParameterType type = k == 2 ? ParameterType::AdditionalDamage : static_cast<ParameterType>(k - 3);
        conditionalParameters_.emplace_back(type, Helper::ConvertToFloat(row[k]), required);
    }
}

std::string_view ThingBase::ParameterKey(ParameterType type) {
    switch (type) {
        case ParameterType::Strength: return LOCALIZATION_KEY_STRENGTH;
        case ParameterType::Agility: return LOCALIZATION_KEY_AGILITY;
        case ParameterType::Intelligence: return LOCALIZATION_KEY_INTELLIGENCE;
        case ParameterType::HealthRegeneration: return LOCALIZATION_KEY_HEALTH_REGENERATION;
        case ParameterType::MaxHealth: return LOCALIZATION_KEY_HEALTH;
        case ParameterType::ManaRegeneration: return LOCALIZATION_KEY_MANA_REGENERATION;
        case ParameterType::MaxMana: return LOCALIZATION_KEY_MANA;
        case ParameterType::Damage: return LOCALIZATION_KEY_DAMAGE;
        case ParameterType::PhysicsResist: return LOCALIZATION_KEY_PHYSICAL_RESIST;
        case ParameterType::MagicResist: return LOCALIZATION_KEY_MAGIC_RESIST;
        case ParameterType::AttackSpeed: return LOCALIZATION_KEY_ATTACK_SPEED;
        case ParameterType::MoveSpeed: return LOCALIZATION_KEY_SPEED;
        case ParameterType::DodgeChance: return LOCALIZATION_KEY_DODGE_CHANCE;
        case ParameterType::CriticalChance: return LOCALIZATION_KEY_CRITICAL_CHANCE;
        case ParameterType::CriticalDamageChance: return LOCALIZATION_KEY_CRITICAL_DAMAGE;
        case ParameterType::AttackRange: return LOCALIZATION_KEY_ATTACK_RANGE;
        case ParameterType::AdditionalDamage: break;
    }
    return {};
}

// The text comes from the table bonuses alone; conditional ones are not listed.
std::string ThingBase::ParamatersInfo() const {
    std::string text;
    for (const ThingParameter& parameter : parameters_) {
        if (parameter.value == 0) continue;
        const ParameterType type = parameter.GetParameterType();
        if (type == ParameterType::AdditionalDamage) {
            text += "[-]\n";
            continue;
        }
        text += LocalizationExtentions::Localized(ParameterKey(type));
        text += ": ";
        // Main stats keep one colour whatever their sign; the others are coloured by gain or loss.
        if (ThingBaseIsMain(type)) {
            text += Parameters::MAIN_PARAMATER_COLOR_HEX;
        } else {
            text += parameter.value > 0 ? Parameters::POSITIVE_PARAMETER_COLOR_HEX
                                        : Parameters::NEGATIVE_PARAMETER_COLOR_HEX;
        }
        text += parameter.value > 0 ? "+" : "-";
        // The sign is already written, so only the size follows: a dodge chance of -0.05 becomes a
        // minus, then 5 and a percent sign.
        const float magnitude = std::fabs(parameter.value);
        if (ThingBaseIsPercent(type)) {
            text += TextFormat::FloatText(magnitude * 100) + "%";
        } else {
            text += TextFormat::FloatText(magnitude);
        }
        text += "[-]\n";
    }
    // Drops the last line break. The check is needed because pop_back on an empty string is
    // undefined.
    if (!text.empty()) text.pop_back();
    return text;
}

void ThingBase::Added(Hero* owner) {
    lastOwner_ = owner;
    ActionExtension::SafeInvoke(OnThingAdded, *this);
}

void ThingBase::Run(Hero& owner) {
    lastOwner_ = &owner;
    ActionExtension::SafeInvoke(OnThingActivated, *this);
}

// The owner is cleared before the event, so a handler that asks for LastOwner gets nullptr.
void ThingBase::Stop() {
    lastOwner_ = nullptr;
    ActionExtension::SafeInvoke(OnThingDeactivated, *this);
}

void ThingBase::Destroy() {
    // A refused thing may be destroyed by more than one hand; it goes once.
    if (destroyed_) return;
    // Set before the event, so a handler that calls Destroy again returns at once. The object is
    // destroyed last, after the handlers have had their reference to the thing.
    destroyed_ = true;
    lastOwner_ = nullptr;
    ActionExtension::SafeInvoke(OnDestroyInstance, *this);
    engine::Destroy(&GetGameObject());
}

}  // namespace tarnvale
