#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "items/ThingBase.h"

namespace tarnvale {

// A consumable: used once, then its id stays locked for its cooldown.
class ThingWithCooldown : public ThingBase {
public:
    struct Settings : ThingBase::Settings {
        float cooldown = 10;
    };
    void Configure(const Settings& settings) {
        ThingBase::Configure(settings);
        cooldown_ = settings.cooldown;
    }

    float Cooldown() const { return cooldown_; }

protected:
    void SetCooldown(float cooldown) { cooldown_ = cooldown; }

    // The kind's effect on the hero; false for a thing that is not spent.
    virtual bool Apply(Hero& /*hero*/) { return false; }
    // Raises the kind's own use event.
    virtual void AnnounceUse() {}
    // A living hero uses the thing: its effect, then the announcement while
    // it is still carried (the hero counts the use through the thing's own
    // event, which goes with the thing once it is removed), then a spent
    // thing leaves the hero. A dead hero or a spent thing does nothing.
    // True when the thing was spent.
    bool UseOn(Hero& hero);

    // A number cell of the thing's row; 0 past the row's end.
    static float RowNumber(const CsvRow& row, std::size_t column);
    // The localised text of a key with its arguments put in.
    static std::string LocalizedFormat(const std::string& key, const std::vector<std::string>& args);

private:
    float cooldown_ = 10;
};

}  // namespace tarnvale
