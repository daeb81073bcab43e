#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "combat/StatDeltas.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class Hero;

// A pre-level boost carried by the hero for the whole level. The base
// changes nothing and counts all the time; the kinds override what they touch.
class BoostBase : public engine::Component, public StatDeltas {
public:
    struct Settings {
        std::string boostName;
        std::string boostDescription;
        std::string iconName;
        std::string id;
    };
    void Configure(const Settings& settings) { boost_ = settings; }

    // Raised by Destroy before the object goes.
    engine::Event<void(BoostBase&)> OnDestroyInstance;

    // Localisation keys, not localised.
    virtual std::string Name() const { return boost_.boostName; }
    virtual std::string Description() const { return boost_.boostDescription; }
    virtual std::string IconName() const { return boost_.iconName; }
    [[nodiscard]] virtual bool IsActive() { return true; }
    // True for a boost that brings its hero back itself after the next death.
    [[nodiscard]] virtual bool WillRevive() const { return false; }
    virtual void SetOwner(Hero& hero);
    // Forgets the owner, announces the end and destroys the boost's object.
    virtual void Destroy();

    const std::string& Id() const { return boost_.id; }
    // A template without an id of its own takes the one it is filed under.
    void SetId(const std::string& id) { boost_.id = id; }
    Hero* LastOwner() const { return lastOwner_.Get(); }

protected:
    engine::Ref<Hero> lastOwner_;

private:
    Settings boost_;
};

// Shared by every boost kind's settings.
void from_json(const nlohmann::json& j, BoostBase::Settings& s);
void to_json(nlohmann::json& j, const BoostBase::Settings& s);

}  // namespace tarnvale
