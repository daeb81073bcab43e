#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "abilities/IInfo.h"
#include "combat/HeroType.h"
#include "combat/StatDeltas.h"
#include "foundation/tools/CsvRow.h"
#include "items/InventoryType.h"
#include "items/ThingClassType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class Damage;
class Hero;

// A thing a hero carries: its identity, who may carry it, its stat bonuses
// (from the "things" table) and the bonuses that hold only while another
// thing is carried with it (from "things_references"). Templates sit under
// the things manager; heroes carry copies of them.
class ThingBase : public engine::Component, public StatDeltas, public IInfo {
public:
    enum class CalculateType : std::int32_t { Addition = 0, Multiply = 1 };

    // The stats a thing's table row can change, in column order.
    enum class ParameterType : std::int32_t {
        Strength = 0,
        Agility = 1,
        Intelligence = 2,
        HealthRegeneration = 3,
        MaxHealth = 4,
        ManaRegeneration = 5,
        MaxMana = 6,
        Damage = 7,
        PhysicsResist = 8,
        MagicResist = 9,
        AttackSpeed = 10,
        MoveSpeed = 11,
        DodgeChance = 12,
        CriticalChance = 13,
        CriticalDamageChance = 14,
        AttackRange = 15,
        AdditionalDamage = 16,
    };
    static constexpr int kTableParameterCount = 16;

    static constexpr const char* LOCALIZATION_KEY_STRENGTH = "things_parameters_Strength";
    static constexpr const char* LOCALIZATION_KEY_AGILITY = "things_parameters_Agility";
    static constexpr const char* LOCALIZATION_KEY_INTELLIGENCE = "things_parameters_Intelligence";
    static constexpr const char* LOCALIZATION_KEY_HEALTH_REGENERATION = "things_parameters_HealthRegeneration";
    static constexpr const char* LOCALIZATION_KEY_HEALTH = "things_parameters_Health";
    static constexpr const char* LOCALIZATION_KEY_MANA_REGENERATION = "things_parameters_ManaRegeneration";
    static constexpr const char* LOCALIZATION_KEY_MANA = "things_parameters_Mana";
    static constexpr const char* LOCALIZATION_KEY_DAMAGE = "things_parameters_Damage";
    static constexpr const char* LOCALIZATION_KEY_PHYSICAL_RESIST = "things_parameters_PhysicalResist";
    static constexpr const char* LOCALIZATION_KEY_MAGIC_RESIST = "things_parameters_MagicResist";
    static constexpr const char* LOCALIZATION_KEY_ATTACK_SPEED = "things_parameters_AttackSpeed";
    static constexpr const char* LOCALIZATION_KEY_SPEED = "things_parameters_Speed";
    static constexpr const char* LOCALIZATION_KEY_DODGE_CHANCE = "things_parameters_DodgeChance";
    static constexpr const char* LOCALIZATION_KEY_CRITICAL_CHANCE = "things_parameters_CriticalChance";
    static constexpr const char* LOCALIZATION_KEY_CRITICAL_DAMAGE = "things_parameters_CriticalDamage";
    static constexpr const char* LOCALIZATION_KEY_ATTACK_RANGE = "things_parameters_AttackRange";
    static constexpr const char* LOCALIZATION_KEY_ADDITIONAL_DAMAGE = "things_parameters_AdditionalDamage";
    static constexpr const char* LOCALIZATION_KEY_ARMOR = "things_parameters_Armor";

    // One stat bonus of the "things" table.
    class ThingParameter {
    public:
        explicit ThingParameter(ParameterType type) : parameterType(type) {}
        ThingParameter(ParameterType type, float v) : value(v), parameterType(type) {}
        ThingParameter(ParameterType type, float v, CalculateType calculation)
            : value(v), parameterType(type), calculateType(calculation) {}

        ParameterType GetParameterType() const { return parameterType; }
        // Addition: value + additional; Multiply: (value + additional) x base;
        // any other calculation adds nothing.
        float CalculateValue(float baseValue, float additional) const;

        float value = 0;
        ParameterType parameterType;
        CalculateType calculateType = CalculateType::Addition;
    };

    // A bonus of "things_references": it counts while requredThingID is carried.
    class ConditionalParameter {
    public:
        ConditionalParameter(ParameterType type, float v, std::string thingId)
            : value(v), parameterType(type), requredThingID(std::move(thingId)) {}
        float Value() const { return value; }
        ParameterType GetParameterType() const { return parameterType; }
        const std::string& RequredThingID() const { return requredThingID; }

    private:
        float value;
        ParameterType parameterType;
        std::string requredThingID;
    };

    // What the template's data sets; the table fills the numbers later.
    struct Settings {
        std::string thingName;
        InventoryType thingType = InventoryType::Weapons;
        std::string iconName;
        bool availableForUse = false;
        std::string thingId;
        ThingClassType thingClass = ThingClassType::Base;
        std::string description;
        std::string shortInfo;
        int minHeroLevel = 0;
        float additionDamage = 0;
        float rank = 0;
        // Classes that may carry the thing, as a class mask; a table row
        // replaces it, and a thing of no class and no hero fits nobody.
        int validHeroes = 15;
        // The one hero that alone may carry it; None lets the classes decide.
        HeroType requiredHeroType = HeroType::None;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void(ThingBase&)> OnThingAdded;
    engine::Event<void(ThingBase&)> OnThingActivated;
    engine::Event<void(ThingBase&)> OnThingDeactivated;
    engine::Event<void(ThingBase&)> OnDestroyInstance;

    virtual const std::string& Id() const { return settings_.thingId; }
    std::string Name() const override;
    std::string Description() const override;
    std::string ShortInfo() const override;
    std::string IconName() const override { return settings_.iconName; }
    virtual int MinHeroLevel() const { return settings_.minHeroLevel; }
    virtual InventoryType Type() const { return settings_.thingType; }
    virtual ThingClassType ThingClass() const { return settings_.thingClass; }
    bool AvailableForUse() const { return settings_.availableForUse; }
    float Rank() const { return settings_.rank; }
    int ValidHeroes() const { return settings_.validHeroes; }
    int ValidHeroesClass() const { return settings_.validHeroes; }
    HeroType RequiredHeroType() const { return settings_.requiredHeroType; }
    HeroType RequiredHero() const { return settings_.requiredHeroType; }
    float AdditionDamage() const { return settings_.additionDamage; }
    const std::vector<ThingParameter>& ThingParameters() const { return parameters_; }
    const std::vector<ConditionalParameter>& ConditionalParameters() const { return conditionalParameters_; }
    const Settings& GetSettings() const { return settings_; }
    // The first bonus of that type.
    std::optional<ThingParameter> GetParameter(ParameterType type) const;
    // The rarity's colour from the things manager; transparent without one.
    engine::Color BacklightColor() const;

    Hero* LastOwner() const { return lastOwner_.Get(); }
    void SetLastOwner(Hero* owner);
    void SetOwner(Hero* owner) { SetLastOwner(owner); }

    // The deltas a carried thing gives against a base, given the ids of every
    // thing in the same inventory (one entry per thing). A kind's own delta
    // (StatDeltas) adds to the table's.
    using StatDeltas::GetAgility;
    using StatDeltas::GetAttackRange;
    using StatDeltas::GetAttackSpeed;
    using StatDeltas::GetCriticalChance;
    using StatDeltas::GetCriticalDamageChance;
    using StatDeltas::GetDamage;
    using StatDeltas::GetDodgeChance;
    using StatDeltas::GetHealthRegeneration;
    using StatDeltas::GetIntelligence;
    using StatDeltas::GetMagicResist;
    using StatDeltas::GetManaRegeneration;
    using StatDeltas::GetMaxHealth;
    using StatDeltas::GetMaxMana;
    using StatDeltas::GetMoveSpeed;
    using StatDeltas::GetPhysicsResist;
    using StatDeltas::GetStrength;
    using StatDeltas::GetVisualRange;
    float GetStrength(float b, const std::vector<std::string>& ids) {
        return Delta(ParameterType::Strength, b, ids) + GetStrength(b);
    }
    float GetAgility(float b, const std::vector<std::string>& ids) {
        return Delta(ParameterType::Agility, b, ids) + GetAgility(b);
    }
    float GetIntelligence(float b, const std::vector<std::string>& ids) {
        return Delta(ParameterType::Intelligence, b, ids) + GetIntelligence(b);
    }
    float GetHealthRegeneration(float b, const std::vector<std::string>& ids) {
        return Delta(ParameterType::HealthRegeneration, b, ids) + GetHealthRegeneration(b);
    }
    int GetMaxHealth(int b, const std::vector<std::string>& ids) {
        return WholeDelta(ParameterType::MaxHealth, b, ids) + GetMaxHealth(b);
    }
    float GetManaRegeneration(float b, const std::vector<std::string>& ids) {
        return Delta(ParameterType::ManaRegeneration, b, ids) + GetManaRegeneration(b);
    }
    int GetMaxMana(int b, const std::vector<std::string>& ids) {
        return WholeDelta(ParameterType::MaxMana, b, ids) + GetMaxMana(b);
    }
    float GetDamage(float b, const std::vector<std::string>& ids) {
        return Delta(ParameterType::Damage, b, ids) + GetDamage(b);
    }
    float GetPhysicsResist(float b, const std::vector<std::string>& ids) {
        return Delta(ParameterType::PhysicsResist, b, ids) + GetPhysicsResist(b);
    }
    float GetMagicResist(float b, const std::vector<std::string>& ids) {
        return Delta(ParameterType::MagicResist, b, ids) + GetMagicResist(b);
    }
    float GetAttackSpeed(float b, const std::vector<std::string>& ids) {
        return Delta(ParameterType::AttackSpeed, b, ids) + GetAttackSpeed(b);
    }
    float GetMoveSpeed(float b, const std::vector<std::string>& ids) {
        return Delta(ParameterType::MoveSpeed, b, ids) + GetMoveSpeed(b);
    }
    float GetDodgeChance(float b, const std::vector<std::string>& ids) {
        return Delta(ParameterType::DodgeChance, b, ids) + GetDodgeChance(b);
    }
    float GetCriticalChance(float b, const std::vector<std::string>& ids) {
        return Delta(ParameterType::CriticalChance, b, ids) + GetCriticalChance(b);
    }
    float GetCriticalDamageChance(float b, const std::vector<std::string>& ids) {
        return Delta(ParameterType::CriticalDamageChance, b, ids) + GetCriticalDamageChance(b);
    }
    int GetAttackRange(int b, const std::vector<std::string>& ids) {
        return WholeDelta(ParameterType::AttackRange, b, ids) + GetAttackRange(b);
    }
    // Things see no further; only a kind's own delta counts.
    float GetVisualRange(float b, const std::vector<std::string>& /*ids*/) { return GetVisualRange(b); }
    // The damage added to each attack, conditional bonuses included.
    float GetAdditionalDamage(const std::vector<std::string>& ids) const;

    // Filled from the tables by the things manager.
    virtual void Init(const CsvRow& row);
    virtual void InitValidHeroes(const CsvRow& row);
    void AddConditionalParameter(const CsvRow& row);

    // Taken into an owner's inventory.
    virtual void Added(Hero* owner);
    // Each outgoing order of the owner passes by; a weapon adds to it.
    virtual void Attack(tarnvale::Damage& /*damage*/) {}
    // Used (a bottle drunk, a scroll read).
    virtual void Run(Hero& owner);
    virtual void Stop();
    // The thing goes, with its object at the end of the frame.
    virtual void Destroy();
    // Destroy has run: the thing is on its way out.
    bool IsDestroyed() const { return destroyed_; }

    // The parameter lines of the short info: a line per non-zero bonus.
    std::string ParamatersInfo() const;
    // The key of a parameter's name; empty for AdditionalDamage.
    static std::string_view ParameterKey(ParameterType type);

protected:
    Settings& MutableSettings() { return settings_; }

private:
    float ConditionalSum(ParameterType type, const std::vector<std::string>& ids) const;
    float Delta(ParameterType type, float baseValue, const std::vector<std::string>& ids) const;
    int WholeDelta(ParameterType type, int baseValue, const std::vector<std::string>& ids) const;

    Settings settings_;
    std::vector<ThingParameter> parameters_;
    std::vector<ConditionalParameter> conditionalParameters_;
    engine::Ref<Hero> lastOwner_;
    bool destroyed_ = false;
};

void from_json(const nlohmann::json& j, ThingBase::Settings& s);
void to_json(nlohmann::json& j, const ThingBase::Settings& s);

// The authored fields of every thing, for the kinds' settings readers.
#define TARNVALE_THING_FIELDS                                                                                   \
    thingName, thingType, iconName, availableForUse, thingId, thingClass, description, shortInfo, minHeroLevel, \
        additionDamage, rank, validHeroes, requiredHeroType

}  // namespace tarnvale
