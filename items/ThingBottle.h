#pragma once

#include <string>

#include "items/ThingWithCooldown.h"
#include "platform/engine/Event.h"

namespace tarnvale {

// A bottle: drunk by a living hero, it gives its kind's effect, leaves the
// inventory and is announced. The plain bottle gives and spends nothing.
class ThingBottle : public ThingWithCooldown {
public:
    static inline engine::StaticEvent<void(ThingBottle&)> OnUseThingBottle;

    void Run(Hero& hero) final;
    void Init(const CsvRow& row) final;

protected:
    void AnnounceUse() final;
    // After the bottle left the inventory.
    virtual void AfterUse(Hero& /*hero*/) {}
    // The kind's own columns of its row.
    virtual void InitKind(const CsvRow& /*row*/) {}
};

// Health by a share of the maximum.
class ThingBottleLife final : public ThingBottle {
public:
    struct Settings : ThingWithCooldown::Settings {
        float percentage = 0;
    };
    void Configure(const Settings& settings) {
        ThingWithCooldown::Configure(settings);
        percentage_ = settings.percentage;
    }
    std::string Description() const override;
    std::string ShortInfo() const override;
    float Percentage() const { return percentage_; }

protected:
    bool Apply(Hero& hero) override;
    void AfterUse(Hero& hero) override;
    void InitKind(const CsvRow& row) override;

private:
    float percentage_ = 0;
};

// Mana by a share of the maximum.
class ThingBottleMana final : public ThingBottle {
public:
    struct Settings : ThingWithCooldown::Settings {
        float percentage = 0;
    };
    void Configure(const Settings& settings) {
        ThingWithCooldown::Configure(settings);
        percentage_ = settings.percentage;
    }
    std::string Description() const override;
    std::string ShortInfo() const override;
    float Percentage() const { return percentage_; }

protected:
    bool Apply(Hero& hero) override;
    void InitKind(const CsvRow& row) override;

private:
    float percentage_ = 0;
};

// The fields of the timed bottles.
struct ThingBottleTimedSettings : ThingWithCooldown::Settings {
    float duration = 0;
    float percentage = 0;
};

// Health and mana back over time, the share spread over the duration.
class ThingBottleRegeneration final : public ThingBottle {
public:
    using Settings = ThingBottleTimedSettings;
    void Configure(const Settings& settings);
    std::string Description() const override;
    std::string ShortInfo() const override;
    float Duration() const { return duration_; }
    float Percentage() const { return percentage_; }

protected:
    bool Apply(Hero& hero) override;
    void InitKind(const CsvRow& row) override;

private:
    float duration_ = 0;
    float percentage_ = 0;
};

// Both resists up by a share for a while.
class ThingBottleIncreaseResist final : public ThingBottle {
public:
    struct Settings : ThingBottleTimedSettings {};
    void Configure(const Settings& settings);
    std::string Description() const override;
    std::string ShortInfo() const override;

protected:
    bool Apply(Hero& hero) override;
    void InitKind(const CsvRow& row) override;

private:
    float duration_ = 0;
    float percentage_ = 0;
};

// Nothing hurts the hero for a while.
class ThingBottleImmortality final : public ThingBottle {
public:
    struct Settings : ThingWithCooldown::Settings {
        float duration = 10;
    };
    void Configure(const Settings& settings) {
        ThingWithCooldown::Configure(settings);
        duration_ = settings.duration;
    }
    std::string Description() const override;
    std::string ShortInfo() const override;

protected:
    bool Apply(Hero& hero) override;
    void InitKind(const CsvRow& row) override;

private:
    float duration_ = 10;
};

// Damage up by a share for a while; its numbers come from the template only.
class ThingBottleIncreaseAttack final : public ThingBottle {
public:
    struct Settings : ThingBottleTimedSettings {};
    void Configure(const Settings& settings);

protected:
    bool Apply(Hero& hero) override;

private:
    float duration_ = 0;
    float percentage_ = 0;
};

// Faster for a while; its numbers come from the template only.
class ThingBottleAcceleration final : public ThingBottle {
public:
    struct Settings : ThingWithCooldown::Settings {
        float duration = 15;
        float percentage = 0.5f;
    };
    void Configure(const Settings& settings);
    float Duration() const { return duration_; }
    float Percentage() const { return percentage_; }

protected:
    bool Apply(Hero& hero) override;

private:
    float duration_ = 15;
    float percentage_ = 0.5f;
};

}  // namespace tarnvale
