/*
 * Loads boost templates by identifier, keeps them under an inactive child and makes a live copy
 * for a hero on request. Lookups go through BoostTemplates(), which takes in the configured
 * identifiers once, and TakeTemplate() then adds an identifier outside that list. GetBoost() uses
 * the kept template as proof that the identifier is usable, builds a new object from the same
 * resource and tracks it until its OnDestroyInstance event. Separately, the choice for the next
 * level lives as one joined string in PlayersManager, and OnStart() prunes it against what the
 * player holds.
 */
#include "abilities/BoostsManager.h"

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "abilities/BoostBase.h"
#include "foundation/tools/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "profile/PlayersManager.h"
#include "units/Hero.h"

namespace tarnvale {

// A settings object without a boosts key reads as an empty list instead of failing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BoostsManager::Settings, boosts)
TARNVALE_REGISTER_COMPONENT(BoostsManager);

namespace {

constexpr const char* kClass = "BoostsManager";

// Empty text gives no identifiers rather than a single empty one, but empty pieces inside a text
// are kept: "a||b" gives "a", "" and "b".
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> ids;
    if (text.empty()) return ids;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(BoostsManager::kSeparator, start);
        // For "ab|c" the first pass finds the separator at 2 and takes two characters from 0; the
        // next starts at 3, finds none and takes the rest, "c".
        ids.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return ids;
}

std::shared_ptr<const engine::Template> LoadTemplate(std::string_view id) {
    const std::string path = std::string(BoostsManager::kBoostsFolder) + std::string(id);
    // The empty identifier is tested on its own because the path would then be just the folder.
    if (id.empty() || !engine::Resources::IsValidPath(path)) {
        Console::Error(kClass, "GetBoost()", "boost id", std::string(id), "is not a valid identifier");
        return nullptr;
    }
    std::shared_ptr<const engine::Template> templ = engine::Resources::LoadTemplate(path);
    if (!templ) Console::Error(kClass, "GetBoost()", "no boost template", path);
    return templ;
}

}  // namespace

const std::vector<std::pair<std::string, engine::Ref<BoostBase>>>& BoostsManager::BoostTemplates() {
    if (!templatesTaken_) {
        // Identifiers that fail to load are not tried again by this loop; only a direct request
        // through TakeTemplate() retries them.
        templatesTaken_ = true;
        for (const std::string& id : settings_.boosts) (void)TakeTemplate(id);
    }
    return boostTemplates_;
}

BoostBase* BoostsManager::TakeTemplate(const std::string& id) {
    for (const auto& [known, boost] : boostTemplates_) {
        // A known identifier ends the search even when its template object is gone: the result is
        // then nullptr and the file is not loaded again.
        if (known == id) return boost.Get();
    }
    const std::shared_ptr<const engine::Template> templ = LoadTemplate(id);
    if (!templ) return nullptr;
    if (!templatesRoot_) {
        // Switched off first, so the kept templates never run as boosts.
        engine::GameObject& root = engine::GameObject::Create("BoostTemplates", &GetGameObject().GetTransform());
        root.SetActive(false);
        templatesRoot_ = &root;
    }
    engine::GameObject& copy = engine::Instantiate(*templ, {}, {1, 0, 0, 0}, &templatesRoot_->GetTransform());
    auto* boost = copy.GetComponent<BoostBase>();
    if (boost == nullptr) {
        Console::Error(kClass, "GetBoost()", "template", std::string(kBoostsFolder) + id, "holds no boost");
        engine::DestroyNow(&copy);
        return nullptr;
    }
    // A template with a blank identifier takes the one it was requested by. One that names a
    // different boost is refused below, so the key in boostTemplates_ and Id() agree when the
    // entry is added.
    if (boost->Id().empty()) boost->SetId(id);
    if (boost->Id() != id) {
        Console::Error(kClass, "GetBoost()", "template", std::string(kBoostsFolder) + id, "names the boost",
                       boost->Id());
        engine::DestroyNow(&copy);
        return nullptr;
    }
    boostTemplates_.emplace_back(id, engine::Ref<BoostBase>(boost));
    return boost;
}

std::vector<BoostBase*> BoostsManager::Boosts() {
    std::vector<BoostBase*> boosts;
    for (const auto& [id, boost] : BoostTemplates()) {
        if (BoostBase* alive = boost.Get()) boosts.push_back(alive);
    }
    return boosts;
}

// The configured boosts are taken in first, so an extra one lands behind them: with "a" and "b"
// configured, a first request for "c" leaves the order a, b, c.
BoostBase* BoostsManager::GetBoostById(std::string_view id) {
    (void)BoostTemplates();
    return TakeTemplate(std::string(id));
}

std::optional<std::string> BoostsManager::GetBoostIconName(std::string_view id) {
    const BoostBase* boost = GetBoostById(id);
    if (boost == nullptr) return std::nullopt;
    return boost->IconName();
}

BoostBase* BoostsManager::GetBoost(std::string_view id, Hero& owner) {
    const BoostBase* templ = GetBoostById(id);
    if (templ == nullptr) return nullptr;
    // The copy comes from the resource and not from the kept object, which sits under the inactive
    // root.
    const std::shared_ptr<const engine::Template> source = LoadTemplate(id);
    if (!source) return nullptr;
    engine::GameObject& copy = engine::Instantiate(*source, {}, {1, 0, 0, 0}, &GetGameObject().GetTransform());
    copy.SetName(templ->GetGameObject().Name() + "_instance");
    copy.GetTransform().SetLocalPosition({0, 0, 0});
    copy.GetTransform().SetLocalRotation({1, 0, 0, 0});
    copy.GetTransform().SetLocalScale({1, 1, 1});
    auto* boost = copy.GetComponent<BoostBase>();
    if (boost == nullptr) {
        engine::Destroy(&copy);
        return nullptr;
    }
    // An identifier filled in on the kept template is not in the resource, so a blank one has to
    // be filled in again on each copy.
    if (boost->Id().empty()) boost->SetId(std::string(id));
    // Heard once per copy: its handle goes with it.
    auto destroyed = std::make_shared<engine::ListenHandle>();
    *destroyed = Listen(boost->OnDestroyInstance, [this, destroyed](BoostBase& gone) {
        // The handle is shared because the lambda is built before Listen() returns the value it
        // must drop; it is filled in by the time the event is raised.
        Drop(*destroyed);
        InstanceDestroyed(gone);
    });
    boost->SetOwner(owner);
    boostInstances_.emplace_back(boost);
    return boost;
}

void BoostsManager::InstanceDestroyed(BoostBase& boost) {
    // Compares objects, not identifiers, so other copies of the same boost stay listed.
    std::erase_if(boostInstances_, [&boost](const engine::Ref<BoostBase>& held) { return held.Get() == &boost; });
}

std::vector<BoostBase*> BoostsManager::BoostInstances() {
    // A copy destroyed without its own Destroy still leaves the list.
    std::erase_if(boostInstances_, [](const engine::Ref<BoostBase>& held) { return !held; });
    std::vector<BoostBase*> live;
    for (const engine::Ref<BoostBase>& held : boostInstances_) live.push_back(held.Get());
    return live;
}

std::vector<std::string> BoostsManager::BoostsForGame() {
    const PlayersManager* players = PlayersManager::ExistingInstance();
    return players == nullptr ? std::vector<std::string>{} : Split(players->BoostsForGame());
}

void BoostsManager::SetBoostsForGame(const std::vector<std::string>& ids) {
    PlayersManager* players = PlayersManager::ExistingInstance();
    if (players == nullptr) {
        Console::Error(kClass, "BoostsForGame", "no players manager; the choice is not kept");
        return;
    }
    // Each identifier is followed by a separator and the last one is cut off: "a" and "b" become
    // "a|b|", then "a|b". An empty list stores empty text, which Split() reads back as no boosts.
    // An identifier must not contain the separator, or it would come back as two.
    std::string text;
    for (const std::string& id : ids) {
        text += id;
        text += kSeparator;
    }
    if (!text.empty()) text.pop_back();
    players->SetBoostsForGame(text);
}

void BoostsManager::OnStart() {
    // A chosen boost the player no longer holds leaves the choice.
    const PlayersManager* players = PlayersManager::ExistingInstance();
    // Leaving here also avoids the error SetBoostsForGame() would log without a players manager.
    if (players == nullptr) return;
    std::vector<std::string> kept;
    for (const std::string& id : BoostsForGame()) {
        if (players->HowManyBoostsIHave(id) >= 1) kept.push_back(id);
    }
    SetBoostsForGame(kept);
}

}  // namespace tarnvale
