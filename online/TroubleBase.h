#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace tarnvale {

// A hindrance one player sends the other in the player-against-player mode.
// It counts its uses; the kinds of trouble and what they do come with the
// troubles' own work.
class TroubleBase : public engine::Component {
public:
    struct Settings {
        std::string troubleName;
        std::string troubleDescription;
        std::string iconName;
        std::string id;
        std::string group = "base";
        int maxUseTimes = 0;
        float delayBetweenUse = 0;
        std::string storeItemId;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // Raised after every use, with the trouble itself.
    engine::Event<void(TroubleBase&)> OnTroubleActivated;

    virtual std::string Name() const { return settings_.troubleName; }
    virtual std::string Description() const { return settings_.troubleDescription; }
    virtual std::string IconName() const { return settings_.iconName; }
    // Uses left in this game.
    [[nodiscard]] virtual bool IsAvailableToUse() const { return useCount_ < settings_.maxUseTimes; }
    [[nodiscard]] virtual bool IsActive() const { return true; }
    // The plain trouble is used at once, without a check.
    [[nodiscard]] virtual bool TryUse();

    const std::string& Id() const { return settings_.id; }
    const std::string& StoreItemId() const { return settings_.storeItemId; }
    const std::string& Group() const { return settings_.group; }
    int UseCount() const { return useCount_; }
    int MaxUseTimes() const { return settings_.maxUseTimes; }
    float DelayBetweenUse() const { return settings_.delayBetweenUse; }

protected:
    void Use();

private:
    Settings settings_;
    int useCount_ = 0;
};

}  // namespace tarnvale
