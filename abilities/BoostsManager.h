#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/tools/SingletonComponent.h"
#include "platform/engine/Ref.h"

namespace tarnvale {

class BoostBase;
class Hero;

// The boosts' templates, the live copies handed to the hero, and the choice
// of boosts for the next level kept in the profile.
class BoostsManager final : public SingletonComponent<BoostsManager> {
public:
    // Boost templates are files under this resource folder, named by identifier.
    static constexpr std::string_view kBoostsFolder = "Boosts/";
    static constexpr char kSeparator = '|';

    struct Settings {
        // The identifiers of the boosts on offer, in the shop's order.
        std::vector<std::string> boosts;
    };
    void Configure(const Settings& settings) { settings_ = settings; }

    // Identifier to template, in the order they were taken in. Filled on
    // first use: each template is kept as an inactive child of the manager.
    const std::vector<std::pair<std::string, engine::Ref<BoostBase>>>& BoostTemplates();
    std::vector<BoostBase*> Boosts();
    // The template; one not on offer is looked up in the folder and kept too.
    BoostBase* GetBoostById(std::string_view id);
    std::optional<std::string> GetBoostIconName(std::string_view id);
    // A live copy of the template under the manager, carried by the owner;
    // nullptr (logged) when no template has that identifier.
    BoostBase* GetBoost(std::string_view id, Hero& owner);
    // The copies handed out and not yet destroyed.
    std::vector<BoostBase*> BoostInstances();

    // The boosts chosen for the next level, as the profile keeps them.
    static std::vector<std::string> BoostsForGame();
    static void SetBoostsForGame(const std::vector<std::string>& ids);

protected:
    void OnStart() override;

private:
    BoostBase* TakeTemplate(const std::string& id);
    void InstanceDestroyed(BoostBase& boost);

    Settings settings_;
    bool templatesTaken_ = false;
    engine::Ref<engine::GameObject> templatesRoot_;
    std::vector<std::pair<std::string, engine::Ref<BoostBase>>> boostTemplates_;
    std::vector<engine::Ref<BoostBase>> boostInstances_;
};

}  // namespace tarnvale
