#pragma once

#include <string>

#include "items/ThingWithCooldown.h"
#include "platform/engine/Event.h"

namespace tarnvale {

// A scroll: read by a living hero, it gives its kind's effect around the
// hero or on it, leaves the inventory and is announced. The plain scroll
// gives and spends nothing.
class ThingScroll : public ThingWithCooldown {
public:
    static inline engine::StaticEvent<void(ThingScroll&)> OnUseThingScroll;

    struct Settings : ThingWithCooldown::Settings {
        float duration = 15;
        float range = 4;
    };
    void Configure(const Settings& settings) {
        ThingWithCooldown::Configure(settings);
        duration_ = settings.duration;
        range_ = settings.range;
    }

    float Duration() const { return duration_; }
    float Range() const { return range_; }

    void Run(Hero& hero) final;
    void Init(const CsvRow& row) final;

protected:
    void AnnounceUse() final;
    // Column 12, the kind's own value.
    virtual void InitKind(const CsvRow& /*row*/) {}

private:
    float duration_ = 15;
    float range_ = 4;
};

// Every living enemy in range takes magic poison damage over the duration.
class ThingScrollPoisoning final : public ThingScroll {
public:
    struct Settings : ThingScroll::Settings {
        int fullDamage = 1000;
    };
    void Configure(const Settings& settings) {
        ThingScroll::Configure(settings);
        fullDamage_ = settings.fullDamage;
    }
    std::string Description() const override;
    std::string ShortInfo() const override;
    int FullDamage() const { return fullDamage_; }

protected:
    bool Apply(Hero& hero) override;
    void InitKind(const CsvRow& row) override;

private:
    int fullDamage_ = 1000;
};

// Named for a damage reduction, it has always quickened the hero's attacks.
class ThingScrollDamageReduction final : public ThingScroll {
public:
    struct Settings : ThingScroll::Settings {
        float percentage = 0;
    };
    void Configure(const Settings& settings) {
        ThingScroll::Configure(settings);
        percentage_ = settings.percentage;
    }
    std::string Description() const override;
    std::string ShortInfo() const override;

protected:
    bool Apply(Hero& hero) override;
    void InitKind(const CsvRow& row) override;

private:
    float percentage_ = 0;
};

// Named for a slowdown, it has always sped the hero itself up.
class ThingScrollSlowdown final : public ThingScroll {
public:
    struct Settings : ThingScroll::Settings {
        float percentage = 0;
    };
    void Configure(const Settings& settings) {
        ThingScroll::Configure(settings);
        percentage_ = settings.percentage;
    }
    std::string Description() const override;
    std::string ShortInfo() const override;

protected:
    bool Apply(Hero& hero) override;
    void InitKind(const CsvRow& row) override;

private:
    float percentage_ = 0;
};

}  // namespace tarnvale
