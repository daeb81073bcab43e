#pragma once

#include <string>

#include "combat/HeroType.h"
#include "combat/StatDeltas.h"
#include "items/InventoryType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class Damage;
class Hero;

// A thing a hero carries: its identity, who may carry it and its stat
// deltas. The base changes no stat; the kinds (and the tables behind them)
// say what a thing gives.
class ThingBase : public engine::Component, public StatDeltas {
public:
    struct Settings {
        std::string thingId;
        InventoryType thingType = InventoryType::Weapons;
        int minHeroLevel = 0;
        // Classes that may carry the thing, as a class mask; 0 lets every class.
        int validHeroes = 0;
        // The one hero that alone may carry it; None lets every hero.
        HeroType requiredHeroType = HeroType::None;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    engine::Event<void(ThingBase&)> OnThingAdded;
    engine::Event<void(ThingBase&)> OnThingActivated;
    engine::Event<void(ThingBase&)> OnThingDeactivated;
    engine::Event<void(ThingBase&)> OnDestroyInstance;

    virtual const std::string& Id() const { return settings_.thingId; }
    virtual InventoryType Type() const { return settings_.thingType; }
    virtual int MinHeroLevel() const { return settings_.minHeroLevel; }
    int ValidHeroes() const { return settings_.validHeroes; }
    HeroType RequiredHeroType() const { return settings_.requiredHeroType; }
    Hero* LastOwner() const { return lastOwner_.Get(); }
    void SetLastOwner(Hero* owner);

    // Taken into an owner's inventory.
    virtual void Added(Hero& owner);
    // Each outgoing order of the owner passes by; a weapon adds to it.
    virtual void Attack(tarnvale::Damage& /*damage*/) {}
    // Used (a bottle drunk, a scroll read).
    virtual void Run(Hero& owner);
    virtual void Stop();
    // The thing goes, with its object.
    virtual void Destroy();

private:
    Settings settings_;
    engine::Ref<Hero> lastOwner_;
    bool destroyed_ = false;
};

}  // namespace tarnvale
