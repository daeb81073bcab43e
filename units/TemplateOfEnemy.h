#pragma once

#include <string>

#include "foundation/tools/CachedComponent.h"
#include "platform/engine/TemplateRef.h"

namespace tarnvale {

// Sits on the root of an enemy template: the stats the enemy is made with
// and the chest id of the latest pick. Enemies in play do not carry it.
class TemplateOfEnemy final : public CachedComponent {
public:
    struct Settings {
        std::string chestId;
        // The character class template of the enemy.
        engine::TemplateRef preferences;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    const std::string& ChestId() const { return settings_.chestId; }
    void SetChestId(std::string chestId) { settings_.chestId = std::move(chestId); }
    const engine::TemplateRef& Preferences() const { return settings_.preferences; }

protected:
    void OnStart() override;

private:
    Settings settings_;
};

}  // namespace tarnvale
