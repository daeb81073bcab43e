#include "items/ThingsManager.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "foundation/tools/Console.h"
#include "items/ThingBase.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "profile/PlayersManager.h"
#include "units/Hero.h"

namespace tarnvale {

TARNVALE_REGISTER_COMPONENT(ThingsManager);

ThingBase* ThingsManager::GetThing(std::string_view id, Hero* owner) {
    const std::string path = std::string(kThingsFolder) + std::string(id);
    if (id.empty() || !engine::Resources::IsValidPath(path)) {
        Console::Error("ThingsManager", "GetThing()", "thing id", std::string(id), "is not a valid identifier");
        return nullptr;
    }
    const std::shared_ptr<const engine::Template> templ = engine::Resources::LoadTemplate(path);
    if (!templ) {
        Console::Error("ThingsManager", "GetThing()", "no thing template", path);
        return nullptr;
    }
    engine::GameObject& copy = engine::Instantiate(*templ, {0, 0, 0}, {1, 0, 0, 0}, &GetGameObject().GetTransform());
    copy.SetName(templ->name + "_instance");
    auto* thing = copy.GetComponent<ThingBase>();
    if (thing == nullptr || thing->Id() != id) {
        Console::Error("ThingsManager", "GetThing()", "template", path, "holds no thing with id", std::string(id));
        engine::Destroy(&copy);
        return nullptr;
    }
    thing->SetLastOwner(owner);
    return thing;
}

std::map<std::string, int> ThingsManager::ParseThings(std::string_view text) {
    std::map<std::string, int> things;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string_view entry =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (!entry.empty()) {
            const std::size_t semicolon = entry.find(';');
            const std::string_view id = entry.substr(0, semicolon);
            int count = 1;
            if (semicolon != std::string_view::npos) {
                const std::string_view digits = entry.substr(semicolon + 1);
                int parsed = 0;
                const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
                if (error == std::errc{} && end == digits.data() + digits.size() && parsed > 0) count = parsed;
            }
            if (!id.empty()) things[std::string(id)] += count;
        }
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return things;
}

std::string ThingsManager::FormatThings(const std::vector<ThingBase*>& things) {
    // Kept in the order the things were first met.
    std::vector<std::pair<std::string, int>> counts;
    for (const ThingBase* thing : things) {
        auto found =
            std::find_if(counts.begin(), counts.end(), [&](const auto& entry) { return entry.first == thing->Id(); });
        if (found == counts.end()) {
            counts.emplace_back(thing->Id(), 1);
        } else {
            ++found->second;
        }
    }
    std::string text;
    for (const auto& [id, count] : counts) {
        if (!text.empty()) text += ',';
        text += id + ';' + std::to_string(count);
    }
    return text;
}

std::map<std::string, int> ThingsManager::GetHeroThings(HeroType heroType) {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    return players != nullptr ? ParseThings(players->GetHeroThings(heroType)) : std::map<std::string, int>{};
}

void ThingsManager::SetHeroThings(HeroType heroType, const std::vector<ThingBase*>& things) {
    if (PlayersManager* players = PlayersManager::ExistingInstance())
        players->SetHeroThings(heroType, FormatThings(things));
}

}  // namespace tarnvale
