#include "items/ThingsManager.h"

#include <algorithm>
#include <charconv>
#include <climits>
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

namespace {

// One entry's count: a missing, unreadable or non-positive one counts 1, and
// digits past the int range count as many as an int holds.
int StoredThingCount(std::string_view digits) {
    int parsed = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, parsed);
    if (end != last || digits.empty() || digits.front() == '-') return 1;
    if (error == std::errc::result_out_of_range) return INT_MAX;
    return error == std::errc{} && parsed > 0 ? parsed : 1;
}

}  // namespace

ThingsManager::StoredThings ThingsManager::CountThings(std::string_view text) {
    StoredThings stored;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string_view entry =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (!entry.empty()) {
            const std::size_t semicolon = entry.find(';');
            const std::string_view id = entry.substr(0, semicolon);
            const int count = semicolon == std::string_view::npos ? 1 : StoredThingCount(entry.substr(semicolon + 1));
            if (!id.empty()) {
                int& held = stored.counts[std::string(id)];
                held = static_cast<int>(std::min<long long>(static_cast<long long>(held) + count, INT_MAX));
                stored.total =
                    static_cast<int>(std::min<long long>(static_cast<long long>(stored.total) + count, INT_MAX));
            }
        }
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return stored;
}

std::map<std::string, int> ThingsManager::ParseThings(std::string_view text) {
    StoredThings stored = CountThings(text);
    const int capacity = Hero::ThingsCapacity();
    if (stored.total <= capacity) return std::move(stored.counts);
    // More than any inventory holds: kept in identifier order while they fit.
    int room = capacity;
    for (auto& [id, count] : stored.counts) {
        count = std::min(count, room);
        room -= count;
    }
    std::erase_if(stored.counts, [](const auto& entry) { return entry.second == 0; });
    Console::Error("ThingsManager", "ParseThings()", "stored things hold", stored.total, "things, an inventory",
                   capacity, ": the rest is left out");
    return std::move(stored.counts);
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
